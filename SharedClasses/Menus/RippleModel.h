#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

/// The water of the main menu: a height field in which ripples spread, bounce off the borders and die out, and
/// a grid mesh whose texture coordinates are bent by the field's slopes. The node that draws the mesh owns it.
class RippleModel : public engine::Object {
public:
    /// False when the sizes give no grid, or one too large for 16-bit indices.
    bool initWithScreenWidth(unsigned screenWidth, unsigned screenHeight, unsigned meshFactor, unsigned touchRadius,
                             unsigned textureWidth, unsigned textureHeight);

    /// With damping, a wave loses 1/strength of its height in every step.
    void setRippleStrength(bool dampingOff, float strength);

    /// Advances the water by one step. Costs nothing once the water is still.
    void runSimulation();
    void initiateRippleAtLocation(engine::Point location);

    /// Pairs of floats, row by row from the bottom.
    const float* getVertices() const { return vertices_.data(); }
    const float* getTexCoords() const { return texCoords_.data(); }
    /// One triangle strip over the whole grid.
    const std::uint16_t* getIndices() const { return indices_.data(); }

    /// In bytes; the texture coordinates take the same.
    std::size_t getVertexSize() const { return vertices_.size() * sizeof(float); }
    std::size_t getIndexSize() const { return indices_.size() * sizeof(std::uint16_t); }
    std::size_t getIndexCount() const { return indices_.size(); }

    void initRippleMap();
    void initRippleCoeff();
    void initMesh();
    /// Lays the whole texture flat over the mesh.
    void resetMesh();
    void freeBuffers();

private:
    void initIndices();
    void propagateWaves();
    void bendTexCoords();

    /// The height maps have a border of one cell that stays level.
    std::size_t cell(int row, int column) const { return std::size_t(row + 1) * (columns_ + 2) + column + 1; }

    int columns_ = 0;
    int rows_ = 0;
    int touchRadius_ = 0;
    float textureWidth_ = 0;
    float textureHeight_ = 0;
    float aspect_ = 1;
    float factorS_ = 1;
    float factorT_ = 1;
    bool dampingOff_ = false;
    float strength_ = 1;
    bool dirty_ = true;

    std::vector<float> coefficients_;
    std::vector<float> source_;
    std::vector<float> destination_;
    std::vector<float> vertices_;
    std::vector<float> texCoords_;
    std::vector<std::uint16_t> indices_;
};
