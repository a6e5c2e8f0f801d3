#pragma once

#include <array>

class RippleModel;

/// A ripple model's mesh on the graphics card. The buffers are made when they are first drawn, and again in every
/// new GL context.
class RippleBuffers {
public:
    RippleBuffers() = default;
    RippleBuffers(const RippleBuffers&) = delete;
    RippleBuffers& operator=(const RippleBuffers&) = delete;
    ~RippleBuffers() { drop(); }

    void drop();
    /// Binds the buffers and uploads the model's texture coordinates.
    void upload(const RippleModel& model);
    /// Draws what was uploaded with the bound texture, and unbinds the buffers.
    void draw(const RippleModel& model);

private:
    enum Buffer { kIndices, kPositions, kTexCoords, kBufferCount };

    bool exist() const;
    void create(const RippleModel& model);
    void endBuffers();

    std::array<unsigned, kBufferCount> names_{};
    unsigned contextId_ = 0;
};
