/*
 * Simulates waves on a grid of heights and turns their slopes into texture coordinates for a
 * triangle strip. A touch adds a dent to source_; a step computes the next heights into
 * destination_, bends the coordinates by them and swaps the two maps. A touch sets dirty_ and a
 * step that changes nothing clears it, after which further steps return at once. A model that is
 * not initialised ignores touches and steps.
 */
#include "SharedClasses/Menus/RippleModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "extern/PerResolution.h"

namespace {

constexpr std::size_t kMaxVertices = 65536;
constexpr float kHalfDepth = 256;
constexpr float kSlopeDivisor = 1048;
constexpr float kMaxShift = 0.5f;

// The share of its power-of-two texture that the background picture fills.
constexpr PerResolution<float> kTextureScaleS{0.9375f, 0, 0.9375f, 0, 0.625f};
constexpr PerResolution<float> kTextureScaleT{0.625f, 0, 0.625f, 0, 0.78125f};

float shift(float slope) {
    return std::clamp(slope / kSlopeDivisor, -kMaxShift, kMaxShift);
}

/// Keeps a bent coordinate on the picture.
float fold(float coordinate) {
    if (coordinate <= 0) return 0;
    // Mirrors at the far edge: 1.2 becomes 0.8.
    return coordinate >= 1 ? 2 - coordinate : coordinate;
}

}  // namespace

bool RippleModel::initWithScreenWidth(unsigned screenWidth, unsigned screenHeight, unsigned meshFactor,
                                      unsigned touchRadius, unsigned textureWidth, unsigned textureHeight) {
    // Freed first, so that refused sizes leave an empty model rather than the old one.
    freeBuffers();
    if (screenWidth == 0 || screenHeight == 0 || meshFactor == 0 || touchRadius == 0) return false;

    const std::size_t columns = textureWidth / meshFactor;
    const std::size_t rows = textureHeight / meshFactor;
    // Two columns and two rows are the least, because later divisions use the count less one. A
    // 960 by 640 texture with factor 32 gives 30 by 20, or 600 vertices.
    if (columns < 2 || rows < 2 || columns * rows > kMaxVertices) return false;

    columns_ = int(columns);
    rows_ = int(rows);
    touchRadius_ = int(touchRadius);
    textureWidth_ = float(textureWidth);
    textureHeight_ = float(textureHeight);
    aspect_ = float(screenWidth) / float(screenHeight);

    const bool wide = float(screenHeight) / float(screenWidth) < textureWidth_ / textureHeight_;
    factorS_ = wide ? textureHeight_ / textureWidth_ : 1;
    factorT_ = wide ? 1 : textureWidth_ / textureHeight_;

    initRippleMap();
    initRippleCoeff();
    initMesh();
    return true;
}

void RippleModel::setRippleStrength(bool dampingOff, float strength) {
    dampingOff_ = dampingOff;
    strength_ = strength;
}

void RippleModel::initRippleMap() {
    // The extra border stays 0, so a grid cell can read its four neighbours unchecked and waves
    // bounce at the edge.
    source_.assign(std::size_t(columns_ + 2) * (rows_ + 2), 0);
    destination_ = source_;
}

// Fills a square of 2r + 1 cells a side, row by row, with a cosine dent: for radius 4, -512 in the
// middle, -256 at distance 2 and 0 from distance 4 outward.
void RippleModel::initRippleCoeff() {
    const float radius = float(touchRadius_);
    coefficients_.clear();
    for (int dy = -touchRadius_; dy <= touchRadius_; ++dy) {
        for (int dx = -touchRadius_; dx <= touchRadius_; ++dx) {
            const float distance = std::sqrt(float(dx * dx + dy * dy));
            const float depth = (std::cos(distance / radius * std::numbers::pi_v<float>) + 1) * kHalfDepth;
            coefficients_.push_back(distance <= radius ? -depth : 0);
        }
    }
}

void RippleModel::initMesh() {
    resetMesh();
    // The first step replaces the flat texture coordinates.
    dirty_ = true;
}

void RippleModel::resetMesh() {
    vertices_.clear();
    texCoords_.clear();
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < columns_; ++x) {
            const float s = float(x) / float(columns_ - 1);
            const float t = float(y) / float(rows_ - 1);
            vertices_.insert(vertices_.end(), {s * textureWidth_, t * textureHeight_});
            texCoords_.insert(texCoords_.end(), {s, t});
        }
    }
    initIndices();
}

// With 3 columns and 2 rows the strip is 0, 0, 3, 1, 4, 2, 5, 5.
void RippleModel::initIndices() {
    indices_.clear();
    const auto emit = [this](int row, int column) { indices_.push_back(std::uint16_t(row * columns_ + column)); };
    for (int y = 0; y + 1 < rows_; ++y) {
        const int first = y % 2 == 0 ? y : y + 1;
        const int second = y % 2 == 0 ? y + 1 : y;
        // The doubled vertices at both ends make empty triangles that join this band to its neighbours.
        emit(first, 0);
        for (int x = 0; x < columns_; ++x) {
            emit(first, x);
            emit(second, x);
        }
        emit(second, columns_ - 1);
    }
}

void RippleModel::freeBuffers() {
    columns_ = rows_ = 0;
    coefficients_ = source_ = destination_ = vertices_ = texCoords_ = {};
    indices_ = {};
}

void RippleModel::initiateRippleAtLocation(engine::Point location) {
    if (source_.empty()) return;
    dirty_ = true;

    // The upper limit only keeps a far point within an int; such a ripple misses the grid either way.
    const auto toCell = [](float cells) { return int(std::clamp(cells, 0.f, float(2 * kMaxVertices))); };
    const int centreRow = toCell(location.y / textureHeight_ * float(rows_));
    const int centreColumn = toCell(location.x / textureWidth_ * float(columns_));

    auto coefficient = coefficients_.begin();
    for (int y = centreRow - touchRadius_; y <= centreRow + touchRadius_; ++y) {
        // The coefficient advances for cells off the grid too, which keeps it in step with the
        // square. Overlapping dents add up.
        for (int x = centreColumn - touchRadius_; x <= centreColumn + touchRadius_; ++x, ++coefficient) {
            if (x >= 0 && x < columns_ && y >= 0 && y < rows_) source_[cell(y, x)] += *coefficient;
        }
    }
}

void RippleModel::runSimulation() {
    if (!dirty_ || source_.empty()) return;
    propagateWaves();
    bendTexCoords();
    // Swapped last: the bending reads the new heights from destination_, and the next step needs
    // them as its source, with the older ones in the map it overwrites.
    source_.swap(destination_);
}

void RippleModel::propagateWaves() {
    // Heights this small move no pixel, and left alone they would sink into slow denormal numbers.
    constexpr float kLevel = 1e-6f;
    // With damping on, strength must not be 0. Strength 8 gives 0.4375, while 1 gives 0 and
    // flattens the water in one step.
    const float damping = dampingOff_ ? 0.5f : 0.5f - 0.5f / strength_;
    const int stride = columns_ + 2;

    bool changed = false;
    for (int y = 0; y < rows_; ++y) {
        const float* from = &source_[cell(y, 0)];
        float* to = &destination_[cell(y, 0)];
        for (int x = 0; x < columns_; ++x) {
            const float neighbours = from[x - stride] + from[x + stride] + from[x - 1] + from[x + 1];
            // Here to[x] still holds the height of two steps ago. With factor 0.4375, a lone -512
            // in flat water gives 0 in its own cell and -224 in each of its four neighbours.
            float height = damping * (neighbours - 2 * to[x]);
            if (height < kLevel && height > -kLevel) height = 0;
            changed |= height != to[x];
            to[x] = height;
        }
    }
    dirty_ = changed;
}

void RippleModel::bendTexCoords() {
    const float scaleS = kTextureScaleS.get();
    const float scaleT = kTextureScaleT.get();
    const int stride = columns_ + 2;

    // Columns are divided by the row count and rows by the column count; the two factors and the aspect make up
    // for it, so that the picture spans the mesh, upright.
    float* out = texCoords_.data();
    for (int y = 0; y < rows_; ++y) {
        const float* height = &destination_[cell(y, 0)];
        const float rowT = float(y) / float(columns_ - 1) * factorT_;
        for (int x = 0; x < columns_; ++x) {
            const float s = float(x) / float(rows_ - 1) * factorS_ + shift(height[x + stride] - height[x - stride]);
            // The slope across rows shifts s, the slope along a row shifts t. For 30 by 20
            // vertices on a 960 by 640 screen and texture, still water gives t = 0.667 * 1.5 = 1
            // in the bottom row and about 0.02 in the top one.
            const float t = (factorS_ - (shift(height[x - 1] - height[x + 1]) + rowT)) * aspect_;
            *out++ = fold(s) * scaleS;
            *out++ = fold(t) * scaleT;
        }
    }
}
