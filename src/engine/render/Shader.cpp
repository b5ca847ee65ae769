/*
 * Builds GL programs from shader files and sets their uniforms. A request looks in a table by name
 * and switches, and on a miss reads the file, puts the macros before it, compiles it once for each
 * stage and links the two. Uniform locations are looked up once and remembered with the program.
 * The setters act on the program in use, so `use` comes before them.
 */
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"

namespace {

using ReadLog = void (*)(GLuint, GLsizei, GLsizei*, GLchar*);

[[noreturn]] void failWithLog(const std::string& file, GLuint object, ReadLog read) {
    // Zeroed, so the text ends properly even if GL writes no log.
    std::array<char, 512> log{};
    read(object, log.size(), nullptr, log.data());
    fail("{}: {}", file, split(log.data(), '\n').front());
}

void attachStage(GLuint program, GLenum stage, const std::string& file, const std::string& body) {
    // The version line must come first. For the vertex stage the inserted text also ends the
    // `varying` line and defines VERTEX on the next.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n#define varying {}\n{}",
                                           stage == GL_VERTEX_SHADER ? "out\n#define VERTEX" : "in", body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) failWithLog(file, shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // GL keeps an attached shader until its program lets go of it, so only the name is given up
    // here.
    glDeleteShader(shader);
}

GLuint build(const std::string& name, const std::string& switches) {
    const std::string file = "Shaders/" + name + ".glsl";
    const std::optional<std::string> source = Resources::read(file);
    if (!source) fail("cannot read {}", Resources::file(file).string());
    std::string body;
    for (const std::string& macro : words(switches)) body += "#define " + macro + "\n";
    // Restarts the line count after the added macros, so that errors point at lines of the file.
    body += "#line 1\n" + *source;

    const GLuint program = glCreateProgram();
    attachStage(program, GL_VERTEX_SHADER, file, body);
    attachStage(program, GL_FRAGMENT_SHADER, file, body);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) failWithLog(file, program, glGetProgramInfoLog);
    return program;
}

}  // namespace

namespace {

int compiled = 0;

}  // namespace

const Shader& Shader::get(const std::string& name, const std::string& switches) {
    static std::map<std::pair<std::string, std::string>, Shader> shaders;
    // The key is the plain text: "A B" and "B A" make two programs. Map entries do not move, so
    // references handed out stay good.
    Shader& shader = shaders[{name, switches}];
    // A failed build leaves the program at 0, so the next request tries again.
    if (!shader.program_) {
        shader.program_ = build(name, switches);
        ++compiled;
    }
    return shader;
}

int Shader::compiledCount() {
    return compiled;
}

void Shader::use() const {
    glUseProgram(program_);
}

void Shader::set(const char* uniform, int value) const {
    glUniform1i(location(uniform), value);
}

void Shader::set(const char* uniform, float value) const {
    glUniform1f(location(uniform), value);
}

void Shader::set(const char* uniform, Vec2 value) const {
    glUniform2f(location(uniform), value.x, value.y);
}

void Shader::set(const char* uniform, std::span<const Vec4> values) const {
    // Needs at least one value, because `front` is taken.
    glUniform4fv(location(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Shader::set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(location(uniform), 1, GL_FALSE, &value[0].x);
}

int Shader::location(const char* uniform) const {
    auto found = locations_.find(uniform);
    // The -1 for a missing uniform is remembered too; GL ignores a value set there.
    if (found == locations_.end()) found = locations_.emplace(uniform, glGetUniformLocation(program_, uniform)).first;
    return found->second;
}
