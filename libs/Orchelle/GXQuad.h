/*
 * Holds a frame rectangle, child cells and one attached object, and does no subdividing or
 * searching itself.
 */
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

class CCCoder;

/// A rectangular cell of the plane with an object attached.
class GXQuad : public engine::Object {
public:
    /// A new autoreleased cell.
    static GXQuad* quad() { return engine::autoreleased(new GXQuad); }

    void initWithCoder(CCCoder* coder) {}
    void encodeWithCoder(CCCoder* coder) {}

    const engine::Rect& getFrame() const { return frame_; }
    void setFrame(const engine::Rect& frame) { frame_ = frame; }
    const std::vector<engine::Ref<GXQuad>>& getChildren() const { return children_; }
    // Hands out a borrowed pointer: the cell's reference keeps the object alive until setData
    // replaces it or the cell is destroyed.
    engine::Object* getData() const { return data_.get(); }
    void setData(engine::Object* data) { data_ = data; }

private:
    engine::Rect frame_;
    std::vector<engine::Ref<GXQuad>> children_;
    engine::Ref<engine::Object> data_;
};
