#include "surface_pixel.glsl"

in vec3 vShown;
#if TEXTURED || BLENDED
in vec3 vHaze;
#else
const vec3 vHaze = vec3(0.0);
#endif

void main() {
  vec4 texel = pattern();
  writePixel(vShown * texel.rgb, vHaze, texel.a);
}
