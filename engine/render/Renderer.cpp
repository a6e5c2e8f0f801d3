/*
 * Queues quads and custom drawing as commands, then replays them to GL in the order they came.
 * Images and lines become quads in one vertex array, and a quad joins the last command only when
 * their state matches, so merging never changes the drawing order. The current target serves
 * culling, projection and scissor alike. Because scissors are converted to pixels only at the
 * flush, the queue must be flushed before the target changes.
 */
#include "engine/render/Renderer.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/render/View.h"

namespace engine {
namespace {

/// As many as 16-bit indices reach.
constexpr std::size_t kMaxQuadsPerCall = 65536 / 4;

// Each quad is two triangles sharing the edge 1-2: quad 0 gives 0, 1, 2, 2, 1, 3 and quad 1 gives
// 4, 5, 6, 6, 5, 7. The last index is 16383 * 4 + 3 = 65535.
const std::vector<GLushort>& quadIndices() {
    static const std::vector<GLushort> indices = [] {
        std::vector<GLushort> all;
        for (std::size_t quad = 0; quad < kMaxQuadsPerCall; ++quad) {
            for (int corner : {0, 1, 2, 2, 1, 3})
                all.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
        return all;
    }();
    return indices;
}

/// Pictures and vertex colours are already multiplied by their alpha.
Blend premultiplied(Blend blend) {
    // Alpha would otherwise be applied twice: white at alpha 128 would add about 64 instead of
    // 128.
    if (blend.source == Blend::kSourceAlpha) blend.source = Blend::kOne;
    return blend;
}

/// Whether the parallelogram with that centre and those sides misses `area`.
bool liesOutside(const Rect& area, Point centre, Point across, Point up) {
    // Compares twice the distance of the centres with the sum of both extents. For an area from 0
    // to 100, a quad 20 wide centred at 115 is outside (130 > 120), and one at 110 only touches
    // and is kept. The bounding box is tested, so a rotated quad near a corner may be kept
    // although it misses.
    return 2 * std::abs(centre.x - area.midX()) > area.size.width + std::abs(across.x) + std::abs(up.x) ||
           2 * std::abs(centre.y - area.midY()) > area.size.height + std::abs(across.y) + std::abs(up.y);
}

/// The state that quads are drawn in.
void applyQuadState() {
    // With a buffer still bound, GL would take the client addresses given in `drawQuads` for
    // offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_MODELVIEW);
    // Quad vertices are already in world points.
    glLoadIdentity();
}

}  // namespace

Renderer& Renderer::shared() {
    static auto* renderer = new Renderer;
    return *renderer;
}

bool Renderer::hasContext() {
    // GL returns null here when no context is current.
    return glGetString(GL_VERSION) != nullptr;
}

// The queue keeps a plain pointer to the texture, which must stay valid until the flush.
Vertex* Renderer::addQuad(Texture* texture, Blend blend) {
    blend = premultiplied(blendOverride_.value_or(blend));
    const Command* last = commands_.empty() ? nullptr : &commands_.back();
    // A custom command always ends the run, and a full one of 16384 quads starts another.
    if (!last || last->texture != texture || last->blend != blend || last->scissor != scissor_ || last->custom ||
        last->quadCount == kMaxQuadsPerCall) {
        commands_.push_back({texture, blend, scissor_, quadCount_});
    }
    ++commands_.back().quadCount;
    // The vertices are never shrunk, so a steady frame allocates and clears nothing.
    if (vertices_.size() < (quadCount_ + 1) * 4) vertices_.resize((quadCount_ + 1) * 8);
    // The pointer holds only until the next quad is added, since growing may move the array. The
    // four vertices may still carry old values, so the caller must write each of them.
    return &vertices_[4 * quadCount_++];
}

void Renderer::drawImage(Texture& texture, const Rect& source, const Rect& box, const Transform& world, Color4 color,
                         Blend blend) {
    const float du = 1.0f / static_cast<float>(texture.getPixelsWide());
    const float dv = 1.0f / static_cast<float>(texture.getPixelsHigh());
    const float left = source.minX() * du, right = source.maxX() * du;
    const float top = source.minY() * dv, bottom = source.maxY() * dv;
    const Point origin = world.apply(box.origin);
    // The origin is a point and takes the whole transform; the sides are directions and take it
    // without the translation.
    const Point across = Point(world.a, world.b) * box.size.width;
    const Point up = Point(world.c, world.d) * box.size.height;

    // Panels wait beside the screen, and each of their pictures would cost a draw call.
    if (liesOutside(target_.area, origin + (across + up) * 0.5f, across, up)) return;

    Vertex* quad = addQuad(&texture, blend);
    quad[0] = {origin, {left, bottom}, color};
    quad[1] = {origin + across, {right, bottom}, color};
    quad[2] = {origin + up, {left, top}, color};
    quad[3] = {origin + across + up, {right, top}, color};
}

void Renderer::drawLine(Point from, Point to, const Transform& world, Color4 color) {
    const Point start = world.apply(from), end = world.apply(to);
    // Half a point to either side, measured after the transform, so a scaled node does not thicken
    // its line. A line from (0, 0) to (10, 0) covers y from -0.5 to 0.5.
    const Point side = (end - start).normalized().rotated(kPi / 2) * 0.5f;
    Vertex* quad = addQuad(nullptr, kNormalBlend);
    for (Point corner : {start - side, end - side, start + side, end + side}) {
        *quad++ = {corner, {}, vertexColor(color.rgb(), color.a)};
    }
}

void Renderer::drawCustom(const Transform& world, std::function<void()> draw) {
    Command command{nullptr, kNormalBlend, scissor_};
    // Runs at the flush, not now: `world` is copied, and whatever `draw` refers to must live until
    // then.
    command.custom = [world, draw = std::move(draw)] {
        // GL reads matrices by column, so the translation fills the last four.
        const GLfloat matrix[16] = {world.a, world.b, 0, 0, world.c,  world.d,  0, 0,
                                    0,       0,       1, 0, world.tx, world.ty, 0, 1};
        glLoadMatrixf(matrix);
        glEnable(GL_TEXTURE_2D);
        glDisableClientState(GL_COLOR_ARRAY);
        glColor4ub(255, 255, 255, 255);
        draw();
        applyQuadState();
    };
    commands_.push_back(std::move(command));
}

std::optional<Blend> Renderer::exchangeBlendOverride(std::optional<Blend> blend) {
    // Returns the previous override, so that the caller can put it back.
    return std::exchange(blendOverride_, blend);
}

void Renderer::setTarget(const Target& target) {
    // Stored even without a context, because `drawImage` culls against it.
    target_ = target;
    if (!hasContext() || target.area.size.width <= 0 || target.area.size.height <= 0) return;
    const Rect& area = target.area;
    glViewport(0, 0, static_cast<GLsizei>(target.pixels.width), static_cast<GLsizei>(target.pixels.height));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Flipping swaps bottom and top: in an area 320 high, y 320 then falls on pixel row 0.
    glOrthof(area.minX(), area.maxX(), target.flipped ? area.maxY() : area.minY(),
             target.flipped ? area.minY() : area.maxY(), -1, 1);
    glMatrixMode(GL_MODELVIEW);
}

void Renderer::beginFrame() {
    // Drops whatever an earlier frame collected but never flushed.
    discard();
    drawCalls_ = 0;
    setTarget({visibleRect(), View::shared().getFrameSize()});
    if (!hasContext()) return;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::applyScissor(const std::optional<Rect>& scissor) const {
    if (!scissor) return glDisable(GL_SCISSOR_TEST);
    const Rect& area = target_.area;
    // Edges are rounded, not widths, so neighbouring clips meet on the same pixel. With 480 points
    // on 960 pixels, x 100 is column 200.
    const auto column = [&](float x) {
        return static_cast<GLint>(std::lround((x - area.minX()) * target_.pixels.width / area.size.width));
    };
    const auto row = [&](float y) {
        const float distance = target_.flipped ? area.maxY() - y : y - area.minY();
        return static_cast<GLint>(std::lround(distance * target_.pixels.height / area.size.height));
    };
    // In a flipped target the lower edge has the larger row. With 320 points on 320 pixels, y 20
    // to 120 gives rows 300 and 200, sorted to a bottom of 200 and a height of 100.
    const auto [bottom, top] = std::minmax({row(scissor->minY()), row(scissor->maxY())});
    glEnable(GL_SCISSOR_TEST);
    glScissor(column(scissor->minX()), bottom, column(scissor->maxX()) - column(scissor->minX()), top - bottom);
}

void Renderer::drawQuads(const Command& command) {
    if (command.texture) {
        glEnable(GL_TEXTURE_2D);
        command.texture->bind();
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    // The pointers move to the run's first quad, so its indices start at 0 again. Counted from the
    // start of the array, quad 20000 would need index 80000, beyond 16 bits.
    const Vertex& first = vertices_[command.firstQuad * 4];
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &first.position);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &first.uv);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &first.color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.quadCount * 6), GL_UNSIGNED_SHORT, quadIndices().data());
}

void Renderer::flush() {
    // Counted without a context too, where nothing is drawn.
    drawCalls_ += static_cast<int>(commands_.size());
    if (hasContext()) {
        applyQuadState();
        // Custom drawing must not queue anything, since this loop is walking the list.
        for (const Command& command : commands_) {
            applyScissor(command.scissor);
            glBlendFunc(command.blend.source, command.blend.destination);
            if (command.custom) {
                command.custom();
            } else {
                drawQuads(command);
            }
        }
        // `glClear` obeys the scissor test, so leaving it on would limit the next clear.
        applyScissor(std::nullopt);
    }
    discard();
}

void Renderer::discard() {
    commands_.clear();
    quadCount_ = 0;
}

ScissorScope::ScissorScope(const Rect& worldRect) : outer_(Renderer::shared().scissor_) {
    const Rect limit = outer_.value_or(worldRect);
    const Point low(std::max(worldRect.minX(), limit.minX()), std::max(worldRect.minY(), limit.minY()));
    const Point high(std::min(worldRect.maxX(), limit.maxX()), std::min(worldRect.maxY(), limit.maxY()));
    // Clips that do not overlap give an empty rectangle, not a negative one: 0 to 100 within 150
    // to 200 has low 150, high 100 and width 0.
    Renderer::shared().scissor_ = Rect(low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)});
}

ScissorScope::~ScissorScope() {
    // Nested scopes must end in reverse order. Commands already queued keep their own copy of the
    // clip.
    Renderer::shared().scissor_ = outer_;
}

}  // namespace engine
