#include "view.glsl"
#include "lighting.glsl"
#include "surface_pixel.glsl"

in vec3 vLight;
in vec4 vHaze;
#if LAMPS > 0
in vec3 vPlace;
in vec3 vAlbedo;
#endif

void main() {
  vec4 texel = pattern();
#if LAMPS > 0
  vec3 shade = develop(vLight + vAlbedo * lamplight(vPlace, vec3(0.0, 1.0, 0.0)));
#else
  vec3 shade = vLight;
#endif
  float clear = clarity(vHaze.w);
  writePixel(shade * texel.rgb * clear, vHaze.rgb * (1.0 - clear), texel.a);
}
