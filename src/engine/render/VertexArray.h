#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

/// Interleaved vertices and their triangles on the GPU. Needs a GL context.
class VertexArray {
public:
    /// A UnitByte reaches the shader as 0 to 1, a Byte as 0 to 255.
    enum Type { Float, UnitByte, Byte };
    enum class Usage { Once, EveryFrame };

    struct Attribute {
        int size;
        Type type;
        size_t offset;
    };

    /// An attribute's place in the list is its location in the shader.
    VertexArray(size_t stride, std::initializer_list<Attribute> attributes);
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;
    ~VertexArray();

    void bind() const;
    /// Leaves it bound.
    void fill(std::span<const std::byte> vertices, std::span<const unsigned> indices, Usage usage) const;
    /// Draws from the one that is bound, and counts the call in RenderStats.
    static void draw(size_t firstIndex, size_t indexCount, int instances = 1);

private:
    unsigned array_ = 0;
    unsigned vertices_ = 0;
    unsigned indices_ = 0;
};
