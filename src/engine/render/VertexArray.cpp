/*
 * Owns one vertex array object with its vertex and index buffers, from construction to
 * destruction. The constructor records the attribute layout once, `fill` replaces the contents of
 * both buffers, and the static `draw` reads whichever array is bound, so `bind` or `fill` has to
 * come first.
 */
#include "engine/render/VertexArray.h"

#include <GLES3/gl3.h>

#include "engine/render/RenderStats.h"

VertexArray::VertexArray(size_t stride, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The index buffer binding is stored in the vertex array, so it is made while that is bound;
    // afterwards `bind` alone brings the indices back.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    for (GLuint location = 0; const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.size, attribute.type == Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              attribute.type == UnitByte, static_cast<GLsizei>(stride),
                              // GL takes an offset into the bound buffer in the place of a pointer.
                              reinterpret_cast<const void*>(attribute.offset));  // NOLINT(performance-no-int-to-ptr)
    }
}

VertexArray::~VertexArray() {
    glDeleteVertexArrays(1, &array_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

void VertexArray::bind() const {
    glBindVertexArray(array_);
}

void VertexArray::fill(std::span<const std::byte> vertices, std::span<const unsigned> indices, Usage usage) const {
    const GLenum hint = usage == Usage::Once ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    bind();
    // The vertex array does not store this binding, so it is made again here, while the index
    // buffer came with `bind`.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), hint);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), hint);
}

void VertexArray::draw(size_t firstIndex, size_t indexCount, int instances) {
    const size_t offset = firstIndex * sizeof(unsigned);
    // GL takes an offset into the bound index buffer in the place of a pointer.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(offset), instances);  // NOLINT(performance-no-int-to-ptr)
    // Three indices make a triangle: 36 indices in 2 instances count as 24.
    RenderStats::current().countDraw(static_cast<int>(indexCount / 3) * instances);
}
