#include "surface_vertex.glsl"
#include "lighting.glsl"
#include "reflection.glsl"

uniform float _Glossiness;
uniform float _Metallic;

out vec3 vLight;
out vec4 vHaze;
#if PER_PIXEL
out vec3 vPlace;
out vec3 vNormal;
flat out vec3 vAlbedo;
flat out vec2 vFinish;
#else
out vec4 vMirrored;
#endif

void main() {
  Point point = placeVertex();
  vec2 glossAndMetal = mix(finish.xy, vec2(_Glossiness, _Metallic), finish.z);
  vec3 light = daylight(point.normal) * (1.0 - 0.85 * glossAndMetal.y) + lamplight(point.place, point.normal);
  vLight = point.albedo * light + point.ownLight;
  vHaze = hazeAt(point);
  vHaze.rgb *= 1.0 - vHaze.w;
#if PER_PIXEL
  vPlace = point.place;
  vNormal = point.normal;
  vAlbedo = point.albedo;
  vFinish = glossAndMetal;
#else
  vMirrored = mirrored(point.place, point.normal, point.albedo, min(glossAndMetal, vec2(0.6, 1.0)));
#endif
}
