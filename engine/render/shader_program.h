#pragma once

#include <string_view>

namespace qv {

// A GL program from assets/shaders/<name>.vert and .frag, for the engine's own passes. The version line is supplied,
// then `defines`; `#include "file.glsl"` is resolved. A failure is logged once with the file's name.
class ShaderProgram {
 public:
  explicit ShaderProgram(std::string_view name, std::string_view defines = {});
  ShaderProgram(const ShaderProgram&) = delete;
  ~ShaderProgram();

  // False if it could not be made: draw nothing.
  bool Use() const;
  int Uniform(const char* name) const;

 private:
  unsigned program = 0;
};

}  // namespace qv
