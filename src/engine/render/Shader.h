#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/core/Math.h"

/// A GL program made from Shaders/<name>.glsl, which holds both stages: it is compiled once with VERTEX defined and
/// once without, and `varying` stands for `out` and `in`. Setting a uniform that the program lacks does nothing.
class Shader {
public:
    /// `switches` are further macros, separated by spaces. Compiled on first use and kept; a Fault tells of an error.
    static const Shader& get(const std::string& name, const std::string& switches = {});
    /// How many programs have been compiled in this run: each is kept, so a rise shows a variant met for the first
    /// time.
    static int compiledCount();

    void use() const;
    void set(const char* uniform, int value) const;
    void set(const char* uniform, float value) const;
    void set(const char* uniform, Vec2 value) const;
    void set(const char* uniform, Vec4 value) const { set(uniform, std::span(&value, 1)); }
    void set(const char* uniform, std::span<const Vec4> values) const;
    void set(const char* uniform, const Mat4& value) const;

private:
    int location(const char* uniform) const;

    unsigned program_ = 0;
    mutable std::map<std::string, int, std::less<>> locations_;
};
