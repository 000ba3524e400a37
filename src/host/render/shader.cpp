/*
 * Builds a GL program from one fixed vertex stage and a fragment body that the caller supplies.
 * The constructor compiles and attaches both stages, fixes the attribute slots and links, and a
 * refusal at any of these checks is thrown with the driver's log. Uniforms are then looked up by
 * name.
 */
#include "host/render/shader.h"

#include <array>

#include <GLES2/gl2.h>

#include "engine/base/fatal_error.h"

namespace host {
namespace {

constexpr const char* VertexSource = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_Position = vec4(aPosition, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
})";

// With a sampler of the default, low precision, software GL leaves its fast path and takes four times as long.
constexpr const char* FragmentHead = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
varying vec2 vUv;
varying vec4 vColor;
uniform sampler2D uTexture;
)";

// Shaders and programs share this check, because GL's status and log getters have the same
// signatures for both. The log is cut to what fits the zeroed array.
void Require(GLuint object, GLenum status, decltype(glGetShaderiv) get, decltype(glGetShaderInfoLog) getLog) {
    GLint succeeded = GL_FALSE;
    get(object, status, &succeeded);
    if (succeeded == GL_TRUE) return;
    std::array<char, 512> log{};
    getLog(object, log.size(), nullptr, log.data());
    throw engine::FatalError(std::string("The graphics driver refuses a shader (") + log.data() + ").");
}

}  // namespace

Shader::Shader(std::string_view fragmentSource) : _Program(glCreateProgram()) {
    Attach(GL_VERTEX_SHADER, VertexSource);
    // The head goes first so that the body can use its varyings and texture; a body therefore
    // cannot carry a `#version` line, which GLSL wants at the very start.
    Attach(GL_FRAGMENT_SHADER, FragmentHead + std::string(fragmentSource));
    // GL applies these bindings when it links, so they must come before `glLinkProgram`.
    glBindAttribLocation(_Program, Position, "aPosition");
    glBindAttribLocation(_Program, Uv, "aUv");
    glBindAttribLocation(_Program, Color, "aColor");
    glLinkProgram(_Program);
    Require(_Program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

Shader::~Shader() {
    glDeleteProgram(_Program);
}

void Shader::Attach(unsigned stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(_Program, shader);
    // It lives on for as long as the program does.
    glDeleteShader(shader);
    Require(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

void Shader::Use() const {
    glUseProgram(_Program);
}

int Shader::Locate(const char* uniform) const {
    return glGetUniformLocation(_Program, uniform);
}

}  // namespace host
