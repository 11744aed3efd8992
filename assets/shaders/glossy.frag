#include "view.glsl"
#include "reflection.glsl"
#include "surface_pixel.glsl"

in vec3 vLight;
in vec4 vHaze;
#if PER_PIXEL
in vec3 vPlace;
in vec3 vNormal;
flat in vec3 vAlbedo;
flat in vec2 vFinish;
#else
in vec4 vMirrored;
#endif

void main() {
  vec4 texel = pattern();
  vec3 tint = texel.rgb * texel.rgb;
#if PER_PIXEL
  vec4 shine = mirrored(vPlace, normalize(vNormal), vAlbedo * tint, vFinish);
#else
  vec4 shine = vMirrored;
#endif
  vec3 light = vLight * tint * (1.0 - shine.w) + shine.rgb;
#if BLENDED
  // Clear glass still mirrors, and hides what is behind it as far as it does. Where a texture is cut away there is none.
  float glare = min(shine.w + 2.0 * dot(shine.rgb, vec3(0.33)), 1.0);
  texel.a = mix(texel.a, min(texel.a * 8.0, 1.0), glare);
#endif
  writePixel(develop(light) * vHaze.w, vHaze.rgb, texel.a);
}
