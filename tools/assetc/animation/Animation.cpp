/*
 * Packs actions into the binary form that the game plays, and draws sample strips of them.
 * Encoding writes the atlas cells first, then the frames, then the sequences, which refer to
 * frames by number. Both paths look pictures up by a piece's module number, so the atlas cells
 * must be in the same order as the pictures in Modules. Positions here have y down; the sign of y
 * changes only as it is written, while the samples draw with y down as it is.
 */
#include "tools/assetc/animation/Animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetc {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Halves go away from zero, so it makes no difference whether a sign changes before or after
// rounding.
int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

// Writes the corner with the smallest coordinates, after y is turned up, and then the size. A
// centre of (10, 20) with size (6, 4) gives 7, -22, 6, 4.
void writeBox(BinaryWriter& out, const Animation::Box& box) {
    out.int16(rounded(box.centre.x - box.size.x / 2));
    out.int16(rounded(-box.centre.y - box.size.y / 2));
    out.int16(rounded(box.size.x));
    out.int16(rounded(box.size.y));
}

// The smallest box around the actor's position, not around the boxes' own middle, that holds them
// all. One box at x = 10 that is 6 wide reaches 13, so the result is 26 wide.
Animation::Box boundsOf(const std::vector<Animation::Box>& boxes) {
    Pair reach;
    for (const auto& [centre, size] : boxes) {
        reach = {std::max(reach.x, std::abs(centre.x) + size.x / 2),
                 std::max(reach.y, std::abs(centre.y) + size.y / 2)};
    }
    return {{}, {2 * reach.x, 2 * reach.y}};
}

void writePiece(BinaryWriter& out, const Animation::Piece& piece, const Drawing& drawing) {
    // Positions are whole numbers. The anchor is not, so it takes up the rest and slow movements stay smooth.
    const Pair rest = {rounded(piece.at.x) - piece.at.x, rounded(piece.at.y) - piece.at.y};
    const double cosine = std::cos(piece.rotation * kRadiansPerDegree);
    const double sine = std::sin(piece.rotation * kRadiansPerDegree);
    // The anchor is a point of the unturned, unscaled drawing, so the rest is rotated back and
    // divided by the scale. At x = 10.3, with no rotation and scale 1, the file says 10 and the
    // anchor moves 0.3 to the left, which puts the drawing 0.3 further right.
    const Pair pivot = {drawing.origin.x + (rest.x * cosine + rest.y * sine) / piece.scale.x,
                        drawing.origin.y + (rest.y * cosine - rest.x * sine) / piece.scale.y};
    out.int16(piece.module);
    out.int16(rounded(piece.at.x));
    out.int16(-rounded(piece.at.y));
    // The pivot is measured from the drawing's middle, the anchor as a fraction from a corner with
    // y up. In a drawing of 32 by 32, a pivot of (8, 8) becomes 0.75 and 0.25.
    out.float32(0.5 + pivot.x / drawing.size.x);
    out.float32(0.5 - pivot.y / drawing.size.y);
    out.float32(piece.rotation);
    out.int32(-1);  // white
    // Clamped first, so that an opacity above 1 does not wrap around in the byte.
    out.byte(rounded(std::clamp(piece.opacity, 0.0, 1.0) * 255));
    out.float32(piece.scale.x);
    out.float32(piece.scale.y);
    out.int16(0);  // not flipped
}

void writeFrame(BinaryWriter& out, const Animation::Step& step, const Atlas& texture) {
    out.int32(std::ssize(step.pieces));
    for (const Animation::Piece& piece : step.pieces) {
        writePiece(out, piece, *texture.cells()[piece.module].picture.drawing);
    }
    // This flag tells whether bounds and boxes follow. Without boxes nothing stands in for them,
    // and the points come next.
    out.byte(!step.boxes.empty());
    if (!step.boxes.empty()) {
        writeBox(out, boundsOf(step.boxes));
        out.int32(std::ssize(step.boxes));
        for (const Animation::Box& box : step.boxes) {
            writeBox(out, box);
        }
        out.int32(0);  // polygons
    }
    out.int32(std::ssize(step.points));
    for (const Pair& point : step.points) {
        out.int16(rounded(point.x));
        out.int16(-rounded(point.y));
    }
}

/// How far the pieces of the steps reach from the actor's position.
Pair reachOf(const std::vector<const Animation::Step*>& steps, const Modules& modules) {
    constexpr double kFarthest = 400;
    // The lower limit keeps the strip from having no area when the steps have no pieces.
    Pair reach = {8, 8};
    for (const Animation::Step* step : steps) {
        for (const Animation::Piece& piece : step->pieces) {
            const Drawing& drawing = *modules.pictures()[piece.module].drawing;
            // The drawing's middle lies at the position less the scaled origin. With x = 10, an
            // origin of 4, a width of 20 and scale 1, the reach is 6 + 10 = 16.
            reach.x = std::max(reach.x, std::abs(piece.at.x - drawing.origin.x * piece.scale.x) +
                                            std::abs(drawing.size.x * piece.scale.x) / 2);
            reach.y = std::max(reach.y, std::abs(piece.at.y - drawing.origin.y * piece.scale.y) +
                                            std::abs(drawing.size.y * piece.scale.y) / 2);
        }
    }
    return {std::min(reach.x, kFarthest), std::min(reach.y, kFarthest)};
}

void drawPiece(cairo_t* cairo, const Animation::Piece& piece, const Sized& module, const Cache& cache) {
    const std::optional<Image> image = Image::fromPng(cache.get(module.png()));
    // A picture that cannot be had costs the sample this one piece, not the whole strip.
    if (!image) return;
    const Drawing& drawing = *module.drawing;
    cairo_save(cairo);
    // Cairo applies these to the picture in reverse: the offset below puts the origin at zero,
    // then come scale, rotation and the move. Another order would turn or stretch the piece about
    // the wrong point.
    cairo_translate(cairo, piece.at.x, piece.at.y);
    cairo_rotate(cairo, piece.rotation * kRadiansPerDegree);
    cairo_scale(cairo, piece.scale.x, piece.scale.y);
    cairo_set_source_surface(cairo, image->surface(), -drawing.size.x / 2 - drawing.origin.x,
                             -drawing.size.y / 2 - drawing.origin.y);
    cairo_paint_with_alpha(cairo, piece.opacity);
    cairo_restore(cairo);
}

void drawMarks(cairo_t* cairo, const Animation::Step& step) {
    constexpr double kGameBoxScale = 0.8;
    const auto circle = [&](Pair centre, double radius) {
        cairo_arc(cairo, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
        cairo_stroke(cairo);
    };
    cairo_set_line_width(cairo, 1);
    cairo_set_source_rgba(cairo, 1, 1, 1, 0.5);
    for (const Animation::Box& box : step.boxes) {
        // The circle takes half the box's diagonal, reduced by the factor: a box of 30 by 40 gives
        // 50 / 2 * 0.8 = 20.
        circle(box.centre, std::hypot(box.size.x, box.size.y) / 2 * kGameBoxScale);
    }
    cairo_set_source_rgb(cairo, 1, 0, 0);
    for (const Pair& point : step.points) {
        circle(point, 2);
    }
}

}  // namespace

int Modules::add(Drawing drawing) {
    // Sides that are multiples of 4 stay even in the small set, where the game would shift an odd piece.
    drawing.size = {std::ceil(drawing.size.x / 4) * 4, std::ceil(drawing.size.y / 4) * 4};
    // The origin is part of the key because pieces are placed by it: equal pictures with different
    // origins need separate entries.
    const std::string origin = toText(drawing.origin.x) + "," + toText(drawing.origin.y);
    const Sized picture(std::make_shared<Drawing>(std::move(drawing)), 1);
    // The size before the push is the index that a new picture gets. Indices are never reassigned,
    // so pieces can keep them.
    const auto [index, isNew] = indexOfKey_.try_emplace(picture.png().key + origin, pictures_.size());
    if (isNew) pictures_.push_back(picture);
    return index->second;
}

std::string Animation::encode(const Atlas& texture) const {
    BinaryWriter out;
    out.text("ANIM");
    out.int32(1);
    out.int32(std::ssize(texture.cells()));
    for (const Atlas::Cell& cell : texture.cells()) {
        for (const int value : {cell.x, cell.y, cell.picture.size.width, cell.picture.size.height}) {
            out.int16(value);
        }
    }

    // Frames and sequences are gathered apart in one pass, since the frame count has to be written
    // ahead of both.
    BinaryWriter frames;
    BinaryWriter sequences;
    int frameCount = 0;
    for (const Action& action : actions) {
        // The game ends an action as soon as it reaches the last step, so that step is given twice.
        sequences.byte(action.loops);
        sequences.int32(std::ssize(action.steps) + (action.loops ? 0 : 1));
        for (const Step& step : action.steps) {
            writeFrame(frames, step, texture);
            // Comparing addresses finds the last step. Three steps that do not loop give frames 0,
            // 1, 2, 2, which matches the count of 4 written above.
            for (int i = !action.loops && &step == &action.steps.back() ? 2 : 1; i > 0; --i) {
                sequences.int16(frameCount);
                sequences.int32(step.milliseconds);
            }
            // Frame numbers run on through all actions and do not start again at each.
            ++frameCount;
        }
    }
    out.int32(frameCount);
    out.text(frames.bytes());
    out.int32(std::ssize(actions));
    out.text(sequences.bytes());
    return out.bytes();
}

std::optional<Image> Animation::sample(size_t action, const Modules& modules, const Cache& cache) const {
    const std::vector<Step>& all = actions[action].steps;
    const size_t count = std::min<size_t>(all.size(), 3);
    std::vector<const Step*> steps;
    for (size_t i = 0; i < count; ++i) {
        // Spreads the choice evenly from the first step on: 24 steps give 0, 8 and 16, and two
        // steps give 0 and 1.
        steps.push_back(&all[i * all.size() / count]);
    }
    const Pair reach = reachOf(steps, modules);
    Image strip({rounded(2 * reach.x) * static_cast<int>(count), rounded(2 * reach.y)});
    const auto canvas = strip.canvas();
    cairo_translate(canvas.get(), rounded(reach.x), rounded(reach.y));
    for (const Step* step : steps) {
        for (const Piece& piece : step->pieces) {
            drawPiece(canvas.get(), piece, modules.pictures()[piece.module], cache);
        }
        if (step == steps.front()) drawMarks(canvas.get(), *step);
        // Moves on by one cell, with the same rounding as the strip's width, so that the cells
        // fill it exactly.
        cairo_translate(canvas.get(), rounded(2 * reach.x), 0);
    }
    return strip;
}

}  // namespace assetc
