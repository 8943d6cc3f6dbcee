/*
 * Builds a program from the shared vertex shader and a fragment shader of the caller's, and hands
 * it uniforms and vertices. All programs use the same attribute slots, so feed() is static and
 * serves whichever is in use. Call use() before set() or setSampler(), because GL writes uniforms
 * to the current program.
 */
#include "engine/graphics/Program.h"

#include <GLES2/gl2.h>

#include <array>

#include "engine/core/Log.h"

namespace velmaroth {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };

constexpr const char* kVertexShader = R"(
attribute vec2 inPosition;
attribute vec2 inUv;
attribute vec4 inColor;
uniform vec2 targetSize;
varying vec2 uv;
varying vec2 place;
varying vec4 color;
void main() {
  uv = inUv;
  color = inColor;
  place = inPosition / targetSize;
  gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
})";

// Medium precision cannot tell the pixels of a large texture apart.
constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 uv;
varying vec2 place;
varying vec4 color;
)";

void attach(GLuint program, GLenum kind, const char* prelude, const char* source) {
  const GLuint shader = glCreateShader(kind);
  const std::array sources{prelude, source};
  glShaderSource(shader, sources.size(), sources.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // GL only marks the shader here; it lives on while it is attached to the program.
  glDeleteShader(shader);
}

}  // namespace

Program::Program(const char* fragmentShader) : _name(glCreateProgram()) {
  attach(_name, GL_VERTEX_SHADER, "", kVertexShader);
  attach(_name, GL_FRAGMENT_SHADER, kFragmentPrelude, fragmentShader);
  // Slots take effect at linking, so they are bound before it.
  glBindAttribLocation(_name, kPosition, "inPosition");
  glBindAttribLocation(_name, kUv, "inUv");
  glBindAttribLocation(_name, kColor, "inColor");
  glLinkProgram(_name);
  GLint linked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    std::array<char, 1024> reason{};
    glGetProgramInfoLog(_name, reason.size(), nullptr, reason.data());
    logAssertion(format("a shader does not link: %s", reason.data()));
  }
  // `picture` is never set here: a sampler starts at 0 after linking, which is texture unit 0.
  _targetSize = glGetUniformLocation(_name, "targetSize");
  for (const GLuint attribute : {kPosition, kUv, kColor}) glEnableVertexAttribArray(attribute);
}

void Program::use(Size target) const {
  glUseProgram(_name);
  // The vertex shader divides by this size: on a target 640 wide, x = 320 becomes 0.5 in `place`
  // and 0 in clip space.
  glUniform2f(_targetSize, target.width, target.height);
}

// GL keeps these pointers and reads through them at the draw call, so the vertices must stay put
// until then. Colour bytes are normalised, so 255 arrives as 1.0.
void Program::feed(const Vertex* vertices) {
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->position);
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->uv);
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices->color);
}

void Program::set(const char* name, float value) const {
  // A name that the linked shader does not use gives location -1, which GL silently ignores.
  glUniform1f(glGetUniformLocation(_name, name), value);
}

void Program::set(const char* name, const Rect& value) const {
  glUniform4f(glGetUniformLocation(_name, name), value.origin.x, value.origin.y, value.size.width, value.size.height);
}

void Program::setSampler(const char* name, int unit) const {
  glUniform1i(glGetUniformLocation(_name, name), unit);
}

}  // namespace velmaroth
