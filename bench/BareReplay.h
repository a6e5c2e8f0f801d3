#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace bench {

/// The least that OpenGL has to be told to draw a frame: the yardstick for the whole game's frame.
class BareReplay {
public:
    /// Copies the list that the renderer has collected.
    explicit BareReplay(const engine::Renderer& renderer);

    /// Draws it in the state that the renderer's last frame has left.
    void draw() const;

private:
    std::vector<engine::Renderer::Command> commands_;
    std::vector<engine::Vertex> vertices_;
    std::vector<unsigned short> indices_;
};

}  // namespace bench
