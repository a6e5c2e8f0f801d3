/*
 * Replays a renderer's command list with little more than the GL calls needed to show it. The
 * constructor copies the commands and vertices and builds one index list that the commands share;
 * `draw` then sets clip, blending, texture and vertex pointers for each command in turn. Client
 * arrays and matrices are not set up here, so they must still be in place from an earlier frame.
 */
#include "bench/BareReplay.h"

#include <GLES/gl.h>

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/render/View.h"

using namespace engine;

namespace bench {
namespace {

void clipTo(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const auto pixel = [](float distance) {
        return static_cast<GLint>(std::lround(distance * View::shared().getScale()));
    };
    const Point origin = visibleRect().origin;
    const GLint left = pixel(clip->minX() - origin.x), bottom = pixel(clip->minY() - origin.y);
    glEnable(GL_SCISSOR_TEST);
    // The size is the difference of two rounded edges, so that touching clips still touch in
    // pixels. At scale 1.5, edges 1 and 2 become 2 and 3: a width of 1, where rounding 1.5 itself
    // would give 2.
    glScissor(left, bottom, pixel(clip->maxX() - origin.x) - left, pixel(clip->maxY() - origin.y) - bottom);
}

}  // namespace

BareReplay::BareReplay(const Renderer& renderer)
    : commands_(renderer.getCommands()), vertices_(renderer.getVertices()) {
    for (const Renderer::Command& command : commands_) {
        // Only the quads beyond those already indexed are added: counts of 3 and then 5 add quads
        // 0 to 2, then 3 and 4.
        for (std::size_t quad = indices_.size() / 6; quad < command.quadCount; ++quad) {
            for (int corner : {0, 1, 2, 2, 1, 3})
                indices_.push_back(static_cast<unsigned short>(quad * 4 + corner));
        }
    }
}

void BareReplay::draw() const {
    glClear(GL_COLOR_BUFFER_BIT);
    for (const Renderer::Command& command : commands_) {
        clipTo(command.scissor);
        glBlendFunc(command.blend.source, command.blend.destination);
        (command.texture ? glEnable : glDisable)(GL_TEXTURE_2D);
        if (command.texture) glBindTexture(GL_TEXTURE_2D, command.texture->getName());
        // The pointers start at the command's own first quad, which lets the shared indices count
        // from 0 for every command.
        const Vertex& first = vertices_[command.firstQuad * 4];
        glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &first.position);
        glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &first.uv);
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &first.color);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.quadCount * 6), GL_UNSIGNED_SHORT, indices_.data());
    }
    // `glClear` obeys the scissor test, so a clip left on would limit the next clear.
    clipTo(std::nullopt);
}

}  // namespace bench
