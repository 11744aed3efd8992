#pragma once

#include "engine/render/environment.h"
#include "engine/render/gpu/gl_object.h"
#include "engine/render/view.h"

namespace qv {

// Hands a view and its atmosphere to every shader that includes assets/shaders/view.glsl.
class ViewBlock {
 public:
  void Bind(const View& view, const Atmosphere& atmosphere);

 private:
  GlObject buffer;
};

}  // namespace qv
