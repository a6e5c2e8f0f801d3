/*
 * Checks the binary track records, the dictionary form they are built from, and the clock that
 * releases the fish of a wave. Records made from dictionaries are serialized to a temporary file
 * and read back through a TrackCursor, whose ok() and remaining() tell whether the bytes were
 * exactly enough. A shipped track serves as the sound sample that is then cut short or altered.
 * The wave clock needs no fixture and is advanced by hand in fixed steps.
 */
#include <cstdio>

#include "SharedClasses/Fish/FishFactoryManager.h"
#include "SharedClasses/Fish/TrackLists.h"
#include "engine/Engine.h"
#include "tests/support/HostFixture.h"

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

/// On this screen a track's points are screen points, so records read back exactly as they were written.
class TrackFile : public HostFixture {
protected:
    // The constructor runs before SetUp, so the device is already described when the host and the
    // screen are set up.
    TrackFile() { options.device = {.width = 960, .height = 640, .panelInches = 4}; }

    void SetUp() override {
        HostFixture::SetUp();
        setUpScreen();
    }

    static Bytes shipped(const char* name) {
        const std::string text = files::read(name).value();
        return {text.begin(), text.end()};
    }

    static Bytes written(const std::function<void(std::FILE*)>& write) {
        std::FILE* file = std::tmpfile();
        write(file);
        // The write position is the size of the record, so it has to be taken before the rewind.
        // The temporary file vanishes when it is closed.
        Bytes bytes(std::ftell(file));
        std::rewind(file);
        EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
        std::fclose(file);
        return bytes;
    }

    static Value dictionary(std::initializer_list<std::pair<const char*, Value>> entries) {
        Value result;
        for (const auto& [key, value] : entries) {
            result.set(key, value);
        }
        return result;
    }
};

TEST_F(TrackFile, EveryKindOfRecordHasItsSizeAndReadsBack) {
    // The sizes belong to the file format. Type 9 stores no move data even though some is given,
    // which shows the 20 bytes common to these records; a straight move adds 28 and makes 48.
    const Value straight =
        dictionary({{"type", 0}, {"speed", 7}, {"startPosition", "{1,2}"}, {"endPosition", "{3,4}"}});
    const std::tuple<int, Value, std::size_t> cases[] = {
        {0, straight, 48},
        {1, dictionary({{"type", 1}, {"Radius", Value::Array{"{1,2}", "{30,40}"}}, {"beRightDir", 1}}), 42},
        {2, dictionary({{"type", 2}, {"radius", 5}, {"initDir", 3}, {"straightDistance", 9}, {"clockwise", 1}}), 48},
        {3, dictionary({{"type", 3}, {"originalSpeed", 2}, {"acceleration", 3}, {"speedUpFrameEnd", 4}}), 72},
        {4, dictionary({{"type", 4}, {"endPosition", "{5,6}"}, {"controlPoint3", "{7,8}"}, {"time", 2}}), 80},
        {5, dictionary({{"type", 5}, {"paths", Value::Array{dictionary({{"moveData", straight}})}}}), 72},
        {9, straight, 20},
    };
    for (const auto& [type, moveData, size] : cases) {
        SCOPED_TRACE(type);
        const auto record = makeRef<ActorTrackData>();
        record->initWithDictionary(dictionary({{"type", type}, {"actorName", 3}, {"moveData", moveData}}));
        const Bytes bytes = written([&](std::FILE* file) { record->serialize(file); });
        EXPECT_EQ(bytes.size(), size);

        TrackCursor cursor(bytes);
        const auto copy = makeRef<ActorTrackData>();
        copy->deSerialize(cursor);
        EXPECT_TRUE(cursor.ok() && cursor.remaining() == 0);
        // Comparing the second serialization with the first covers all stored fields without
        // naming them.
        EXPECT_EQ(written([&](std::FILE* file) { copy->serialize(file); }), bytes);
    }
}

TEST_F(TrackFile, ADamagedFileIsRefusedWhereverItBreaksOff) {
    const Bytes whole = shipped("track5110.track");
    TrackData track;
    // Tries each length from no bytes to one short of the whole. The same track is reused
    // throughout, so the check after the loop also shows that no refused attempt left ship tracks
    // in it.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        TrackCursor cursor({whole.data(), size});
        ASSERT_FALSE(FishFactoryManager::deSerialize(cursor, track)) << size;
    }
    EXPECT_TRUE(track.getShipTrack().empty());

    // Offset of a four-byte count whose highest byte comes last, at offset 36. With 0x7f there the
    // count is far larger than the file can hold, and with 0xff it is negative when read as
    // signed.
    constexpr std::size_t kFirstScreenCount = 33;
    for (const std::uint8_t highByte : {0x7f, 0xff}) {
        Bytes bytes = whole;
        bytes[kFirstScreenCount + 3] = highByte;
        TrackCursor cursor(bytes);
        EXPECT_FALSE(FishFactoryManager::deSerialize(cursor, track));
    }

    // The shortest complete track: the count at offset 33 takes the last four of the 37 bytes, and
    // as it is zero no further data has to follow.
    const Bytes emptyTrack(37);
    TrackCursor cursor(emptyTrack);
    EXPECT_TRUE(FishFactoryManager::deSerialize(cursor, track));
    EXPECT_EQ(cursor.remaining(), 0u);
}

TEST_F(TrackFile, TheDictionaryFormScalesByTheFractionOfTheRatio) {
    // The screen is 960 by 640, so the ratios are 1.5 and 2. Only the fraction is added: x becomes
    // 100 + 100 * 0.5 = 150, while 2 has no fraction and y stays 100.
    MoveDataBase::setPlistResolution({640, 320});
    const auto data = makeRef<MoveDataStraight>();
    data->initWithDictionary(dictionary({{"endPosition", "{100,100}"}}));
    EXPECT_EQ(data->endPosition, Point(150, 100));
}

TEST(WaveClock, PlaysItsFishSinglyOrTogetherAsOftenAsItLoopsButAtLeastOnce) {
    struct Case {
        bool single;
        int fish, loops;
        std::vector<std::size_t> emitted;
    };
    // The lists hold the number of fish released at each step. Three single fish in two loops take
    // six steps of one, and together two steps of three. Zero loops still play once, and a wave
    // without fish still runs to its end.
    const Case cases[] = {
        {true, 3, 2, {0, 1, 1, 1, 1, 1, 1}}, {false, 3, 2, {0, 3, 3}}, {false, 2, 0, {0, 2}}, {true, 0, 2, {0, 0, 0}}};
    for (const Case& each : cases) {
        const auto wave = makeRef<ShipPerWaveData>();
        wave->isSingle = each.single;
        wave->loopCount = each.loops;
        wave->delay = 0.5f;
        // The same record fills all places, since only the number of released fish is compared.
        wave->shipArray.assign(each.fish, makeRef<ActorTrackData>());
        WaveClock clock;
        clock.start(wave, 1);
        std::vector<std::size_t> emitted;
        while (!clock.isFinished()) {
            emitted.push_back(clock.advance(0.5f).size());
        }
        EXPECT_EQ(emitted, each.emitted);
    }
}

}  // namespace
