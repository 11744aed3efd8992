layout(location = 0) in vec4 inPlace;  // position, then texture coordinates
layout(location = 1) in vec3 inCorner;
layout(location = 2) in vec3 inEdge;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec4 inBorderColor;

uniform mat4 pixelsToClip;

#define VARYING out
#include "ui_varyings.glsl"

void main() {
  gl_Position = pixelsToClip * vec4(inPlace.xy, 0.0, 1.0);
  color = inColor;
#if defined(GLYPH) || defined(PICTURE)
  uv = inPlace.zw;
#endif
#ifdef SHAPE
  corner = inCorner;
  edge = inEdge;
  borderColor = inBorderColor;
#endif
}
