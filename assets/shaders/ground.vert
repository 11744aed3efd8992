#include "surface_vertex.glsl"
#include "lighting.glsl"

out vec3 vLight;  // developed here unless lamps are still to be added
out vec4 vHaze;   // its colour, and the depth it is to be taken at
#if LAMPS > 0
out vec3 vPlace;
out vec3 vAlbedo;
#endif

void main() {
  Point point = placeVertex();
  vLight = point.albedo * daylight(point.normal) + point.ownLight;
  vHaze = vec4(hazeAt(point).rgb, gl_Position.w * fogged);
#if LAMPS > 0
  vPlace = point.place;
  vAlbedo = point.albedo;
#else
  vLight = develop(vLight);
#endif
}
