/*
 * Turns an animation file into shared, checked data. A name is looked up in the cache first; on a
 * miss the stream is read front to back as modules, frames and actions, with the scales applied on
 * the way. Short data shows up as a failed stream and bad indices in a final check, and only data
 * that passes both is cached. The scales are fixed at load time, so a changed setting reaches
 * cached data only after a purge.
 */
#include "libs/Orchelle/SpriteData.h"

#include <algorithm>
#include <map>

#include "Classes/Data/GameSetting.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"
#include "libs/Orchelle/NSDataStream.h"

using namespace engine;

namespace {

/// The files hold the coordinates of the large art.
constexpr PerResolution<float> kArtReduction{2, 1, 1, 2, 1};

/// The butterfly fish is drawn a little smaller than its pictures.
constexpr char kShrunkAnimation[] = "hudieyu";
// Applies to the scale of the parts alone; positions and collision boxes do not use it.
constexpr float kShrunkScale = 0.9f;

// The least that each record takes in the file.
constexpr std::size_t kPointBytes = 4;
constexpr std::size_t kRectBytes = 8;
// 2 for the module, 4 for the position, 12 for anchor and rotation, 5 for the colour with its
// padding, 8 for the scales and 2 for the flips.
constexpr std::size_t kPartBytes = 33;
// The count alone, since a polygon may have no points.
constexpr std::size_t kPolygonBytes = 4;
constexpr std::size_t kFrameBytes = 9;
constexpr std::size_t kStepBytes = 6;
constexpr std::size_t kActionBytes = 5;

std::map<std::string, Ref<SpriteData>> cache;

float spriteCoordinateScale() {
    return 1 / kArtReduction.get();
}

/// Reads the records of a file in order, scaling them on the way.
class RecordReader {
public:
    RecordReader(NSDataStream& stream, const SpriteData::Scales& scales) : stream_(stream), scales_(scales) {}

    template <typename Record>
    std::vector<Record> list(Record (RecordReader::*read)(), std::size_t recordBytes) {
        // The count is checked against the bytes left before the vector is sized, so a damaged one
        // cannot ask for more records than the file could hold.
        std::vector<Record> records(stream_.readCount(recordBytes));
        for (Record& record : records) {
            record = (this->*read)();
        }
        return records;
    }

    // The extent is read as a point, so the size gets the coordinate scale too.
    Rect rect() {
        const Point origin = point();
        const Point extent = point();
        return {origin, {extent.x, extent.y}};
    }

    SpriteData::Frame frame() {
        SpriteData::Frame frame;
        frame.parts = list(&RecordReader::part, kPartBytes);
        // A zero flag means that no collision record follows; reading one anyway would shift
        // everything after it.
        if (stream_.readByte() != 0) frame.collision = collision();
        frame.referencePoints = points();
        return frame;
    }

    SpriteData::Action action() {
        const bool loop = stream_.readByte() != 0;
        return {loop, list(&RecordReader::step, kStepBytes)};
    }

private:
    Point point() {
        const float x = stream_.readShort() * scales_.coordinate;
        const float y = stream_.readShort() * scales_.coordinate;
        return {x, y};
    }

    std::vector<Point> points() { return list(&RecordReader::point, kPointBytes); }

    SpriteData::Part part() {
        SpriteData::Part part;
        part.module = stream_.readShort();
        part.position = point();
        part.anchor.x = stream_.readFloat();
        part.anchor.y = stream_.readFloat();
        part.rotation = stream_.readFloat();
        part.red = stream_.readByte();
        part.green = stream_.readByte();
        part.blue = stream_.readByte();
        stream_.readByte();  // Padding.
        part.alpha = stream_.readByte();
        part.scaleX = stream_.readFloat() * scales_.part;
        part.scaleY = stream_.readFloat() * scales_.part;
        part.flipX = stream_.readByte() != 0;
        part.flipY = stream_.readByte() != 0;
        return part;
    }

    /// A collision box, resized about its centre.
    Rect box() {
        const Rect stored = rect();
        // A box of 8 by 4 at (10, 20) with a scale of 0.5 keeps its centre (14, 22) and becomes 4
        // by 2 at (12, 21).
        const Point half = stored.size.center() * scales_.boundingBox;
        return {stored.center() - half, {2 * half.x, 2 * half.y}};
    }

    SpriteData::Collision collision() {
        SpriteData::Collision collision;
        collision.bounds = rect();
        collision.boxes = list(&RecordReader::box, kRectBytes);
        collision.polygons = list(&RecordReader::points, kPolygonBytes);
        for (const Rect& box : collision.boxes) {
            // Taken from the resized box: 8 by 6 gives a radius of 5. The order is that of the
            // boxes, so one index serves both lists.
            collision.circles.push_back({box.center(), box.size.center().length()});
        }
        return collision;
    }

    SpriteData::Step step() {
        const int frame = stream_.readShort();
        return {frame, stream_.readInt()};
    }

    NSDataStream& stream_;
    SpriteData::Scales scales_;
};

}  // namespace

SpriteData* SpriteData::fromCache(const std::string& name) {
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    const auto data = makeRef<SpriteData>();
    // A failure is not cached, so the next request tries the file again.
    if (!data->initWithFile(name + ".sprite")) return nullptr;
    return cache[name] = data;
}

void purgeSpriteDataCache() {
    // Data lives on after this only while someone else holds a reference to it.
    cache.clear();
}

bool SpriteData::initWithFile(const std::string& fileName) {
    NSDataStream* stream = NSDataStream::streamWithContentsOfMappedFile(files::fullPath(fileName));
    if (!stream) return false;
    const Scales scales{.coordinate = spriteCoordinateScale(),
                        .part = fileName.find(kShrunkAnimation) != std::string::npos ? kShrunkScale : 1,
                        .boundingBox = GameSetting::sharedGameSetting()->getSpriteBoundingBoxScale()};
    if (initWithStream(*stream, scales)) return true;
    logError("%s is not a valid animation file", fileName.c_str());
    return false;
}

bool SpriteData::initWithStream(NSDataStream& stream, const Scales& scales) {
    // Only this tag is followed by a further header field.
    if (stream.readText(4) == "ANIM") stream.readInt();

    RecordReader reader(stream, scales);
    modules_ = reader.list(&RecordReader::rect, kRectBytes);
    frames_ = reader.list(&RecordReader::frame, kFrameBytes);
    actions_ = reader.list(&RecordReader::action, kActionBytes);
    // Reads after a failure yield zeros, which could still look consistent, so both tests are
    // needed.
    return !stream.hasFailed() && isConsistent();
}

bool SpriteData::isConsistent() const {
    const auto hasModule = [this](const Part& part) { return part.module >= 0 && part.module < std::ssize(modules_); };
    const auto hasFrame = [this](const Step& step) { return step.frame >= 0 && step.frame < std::ssize(frames_); };
    const auto isDrawable = [&](const Frame& frame) { return std::ranges::all_of(frame.parts, hasModule); };
    const auto isPlayable = [&](const Action& action) {
        // all_of is true for an empty list, so an action without steps needs its own test.
        return !action.steps.empty() && std::ranges::all_of(action.steps, hasFrame);
    };
    return !actions_.empty() && std::ranges::all_of(frames_, isDrawable) && std::ranges::all_of(actions_, isPlayable);
}
