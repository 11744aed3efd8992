/*
 * Builds a GL program from a vertex and a fragment source. Each is read with its includes spliced
 * in, headed by the version line and the defines, compiled and attached; then the two are linked.
 * A failure to read, compile or link is thrown up to the constructor, which logs it and leaves the
 * program empty. Use and Uniform test for that, so a broken shader costs its own pass and does not
 * stop the caller.
 */
#include "engine/render/shader_program.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace qv {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr std::string_view kInclude = "#include \"";
constexpr int kDeepestInclude = 8;

std::string ReadSource(const std::string& file, int depth = 0) {
  // The file first asked for is depth 0, so eight levels of includes are read and a ninth throws.
  // Without a limit, a file that includes itself would recurse until the stack ran out.
  if (depth > kDeepestInclude) throw std::runtime_error(fmt::format("shaders/{} includes itself", file));
  std::optional<std::string> source = ReadFile(AssetPath("shaders/" + file));
  if (!source) throw std::runtime_error(fmt::format("shaders/{} cannot be read", file));
  // The search starts again from the top after each splice. Included text comes back with its own
  // includes already resolved, so every round leaves one fewer.
  for (size_t start; (start = source->find(kInclude)) != std::string::npos;) {
    const size_t name = start + kInclude.size(), end = source->find('"', name);
    if (end == std::string::npos) throw std::runtime_error(fmt::format("shaders/{} has an unclosed #include", file));
    // The closing quote goes too: for `#include "a.glsl"` at 0, name is 10 and end is 16, so 17
    // characters are replaced.
    source->replace(start, end + 1 - start, ReadSource(source->substr(name, end - name), depth + 1));
  }
  return *source;
}

// What the driver holds against a shader or program, if it has not reached `status`.
std::optional<std::string> Complaint(GLuint object, GLenum status, auto getStatus, auto getLog) {
  GLint succeeded = GL_FALSE;
  getStatus(object, status, &succeeded);
  if (succeeded) return {};
  // GL cuts a longer log to fit, terminator included.
  std::array<char, 1024> text{};
  getLog(object, text.size(), nullptr, text.data());
  return text.data();
}

void AddStage(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
  // GLSL ES accepts #version only at the very start, so the preamble comes before the defines. The
  // newline keeps the last define apart from the file's first line.
  const std::string source = fmt::format("{}{}\n{}", kPreamble, defines, ReadSource(file));
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // it lasts as long as the program
  // Being attached keeps the deleted shader alive, so it can still be queried here.
  if (const auto complaint = Complaint(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog)) {
    throw std::runtime_error(fmt::format("shaders/{} does not compile: {}", file, *complaint));
  }
}

GlObject Link(const std::string& name, std::string_view defines) {
  GlObject program(GlObject::Kind::Program);
  AddStage(program.Name(), GL_VERTEX_SHADER, name + ".vert", defines);
  AddStage(program.Name(), GL_FRAGMENT_SHADER, name + ".frag", defines);
  glLinkProgram(program.Name());
  if (const auto complaint = Complaint(program.Name(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog)) {
    throw std::runtime_error(fmt::format("shaders/{0}.vert and {0}.frag do not link: {1}", name, *complaint));
  }
  return program;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::string_view defines) {
  try {
    program = Link(std::string(name), defines);
  } catch (const std::runtime_error& failure) {
    Log::Error("[ShaderProgram] {}", failure.what());
  }
}

bool ShaderProgram::Use() const {
  if (program) glUseProgram(program.Name());
  return bool(program);
}

// GL also gives -1 for a name the program does not use, and glUniform calls ignore that location.
int ShaderProgram::Uniform(const char* name) const { return program ? glGetUniformLocation(program.Name(), name) : -1; }

}  // namespace qv
