/*
 * Keeps a ripple mesh in three GL buffers and draws it. A frame calls upload and then draw: upload
 * makes the buffers if the current context has none, and draw relies on the bindings that upload
 * leaves.
 */
#include "SharedClasses/Menus/RippleBuffers.h"

#include <GLES/gl.h>

#include "SharedClasses/Menus/RippleModel.h"
#include "engine/render/Renderer.h"

using engine::Renderer;

bool RippleBuffers::exist() const {
    return contextId_ == Renderer::shared().getContextId();
}

void RippleBuffers::drop() {
    // The names of a lost context may belong to somebody else in the new one.
    if (exist() && Renderer::hasContext()) glDeleteBuffers(kBufferCount, names_.data());
    contextId_ = 0;
}

// Indices and positions are sent only here, so a model with a new grid needs drop() before the
// next upload.
void RippleBuffers::create(const RippleModel& model) {
    contextId_ = Renderer::shared().getContextId();
    glGenBuffers(kBufferCount, names_.data());
    const auto vertexSize = static_cast<GLsizeiptr>(model.getVertexSize());

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, names_[kIndices]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(model.getIndexSize()), model.getIndices(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, names_[kPositions]);
    glBufferData(GL_ARRAY_BUFFER, vertexSize, model.getVertices(), GL_STATIC_DRAW);
}

void RippleBuffers::upload(const RippleModel& model) {
    if (!exist()) create(model);

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, names_[kIndices]);
    glBindBuffer(GL_ARRAY_BUFFER, names_[kPositions]);
    // The pointer call takes the buffer bound at that moment, and null is an offset of 0 into it.
    glVertexPointer(2, GL_FLOAT, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, names_[kTexCoords]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(model.getVertexSize()), model.getTexCoords(),
                 GL_DYNAMIC_DRAW);
    glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
}

void RippleBuffers::draw(const RippleModel& model) {
    glDrawElements(GL_TRIANGLE_STRIP, static_cast<GLsizei>(model.getIndexCount()), GL_UNSIGNED_SHORT, nullptr);
    endBuffers();
}

void RippleBuffers::endBuffers() {
    // A buffer left bound would make later drawing from client memory read its pointers as
    // offsets.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}
