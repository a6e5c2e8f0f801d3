#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Texture;

struct Vertex {
    Point position;
    Point uv;
    /// Multiplied by its alpha.
    Color4 color;
};

/// The vertex colour for a tint and an opacity.
constexpr Color4 vertexColor(Color color, std::uint8_t opacity) {
    const auto scaled = [opacity](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * opacity / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), opacity};
}

/// Collects what the nodes draw into one list and hands it to OpenGL ES 1.1. Consecutive quads with the same
/// texture and blend go out in one draw call.
class Renderer {
public:
    /// One draw call: a run of quads, or a node's own drawing.
    struct Command {
        Texture* texture = nullptr;
        Blend blend;
        /// In design points.
        std::optional<Rect> scissor;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
        std::function<void()> custom;
    };

    static Renderer& shared();

    /// Room for a quad whose corners, in world points, are bottom left, bottom right, top left and top right.
    /// Without a texture it is plain colour.
    Vertex* addQuad(Texture* texture, Blend blend);
    /// Draws `source` (pixels of the texture, y down) over `box` of a node. A negative source size flips it.
    /// A picture that lies wholly outside the target is left out.
    void drawImage(Texture& texture, const Rect& source, const Rect& box, const Transform& world, Color4 color,
                   Blend blend);
    /// A line one point wide.
    void drawLine(Point from, Point to, const Transform& world, Color4 color);

    /// Runs `draw` in its turn with `world` as the model-view matrix. It finds texturing and the vertex and
    /// texture-coordinate arrays on, the colour array off, the colour white and the normal blend; whatever it
    /// changes of these, and its buffer bindings, are put back afterwards.
    void drawCustom(const Transform& world, std::function<void()> draw);

    /// While set, it replaces the blend of every quad; batch nodes draw their sprites with it.
    std::optional<Blend> exchangeBlendOverride(std::optional<Blend> blend);

    /// Points GL at the whole frame and clears it.
    void beginFrame();
    /// Draws what was collected.
    void flush();
    /// Forgets what was collected.
    void discard();

    /// What was collected. The benchmark times building it apart from drawing it.
    const std::vector<Command>& getCommands() const { return commands_; }
    const std::vector<Vertex>& getVertices() const { return vertices_; }
    /// Since `beginFrame`.
    int getDrawCalls() const { return drawCalls_; }

    /// False where the game runs without drawing.
    static bool hasContext();
    /// Tells the engine that the GL context is a new one, in which no earlier texture or buffer exists.
    void contextWasRecreated() { ++contextId_; }
    /// Changes with each new context; GL names from under another id must not be used or deleted.
    unsigned getContextId() const { return contextId_; }

private:
    friend class ScissorScope;
    friend class RenderTexture;

    /// The design rectangle that the current target shows, and its size in pixels.
    struct Target {
        Rect area;
        Size pixels;
        bool flipped = false;
    };

    void setTarget(const Target& target);
    void applyScissor(const std::optional<Rect>& scissor) const;
    void drawQuads(const Command& command);

    std::vector<Vertex> vertices_;
    std::size_t quadCount_ = 0;
    std::vector<Command> commands_;
    std::optional<Rect> scissor_;
    std::optional<Blend> blendOverride_;
    Target target_;
    int drawCalls_ = 0;
    unsigned contextId_ = 1;
};

/// Clips what is drawn while it lives to a rectangle in world points (and to any clip around it).
/// A node clips its children by holding one in `visit`.
class ScissorScope {
public:
    explicit ScissorScope(const Rect& worldRect);
    ~ScissorScope();
    ScissorScope(const ScissorScope&) = delete;
    ScissorScope& operator=(const ScissorScope&) = delete;

private:
    std::optional<Rect> outer_;
};

}  // namespace engine
