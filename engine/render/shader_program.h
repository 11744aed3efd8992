#pragma once

#include <string_view>

#include "engine/render/gpu/gl_object.h"

namespace qv {

// A GL program from assets/shaders/<name>.vert and .frag, for the engine's own passes. The version line is supplied,
// then `defines`; `#include "file.glsl"` is resolved. A failure is logged once with the file's name.
class ShaderProgram {
 public:
  explicit ShaderProgram(std::string_view name, std::string_view defines = {});
  ShaderProgram(const ShaderProgram&) = delete;

  // False if it could not be made: draw nothing.
  bool Use() const;
  int Uniform(const char* name) const;

 private:
  GlObject program;
};

}  // namespace qv
