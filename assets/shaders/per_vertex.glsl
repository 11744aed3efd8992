// Hands on a colour that is complete at the vertex. Where nothing comes between, the fog is folded into it.
#include "surface_vertex.glsl"

out vec3 vShown;
#if TEXTURED || BLENDED
out vec3 vHaze;
#endif

void show(Point point, vec3 shade) {
  vec4 haze = hazeAt(point);
  vShown = shade * haze.w;
#if TEXTURED || BLENDED
  vHaze = haze.rgb * (1.0 - haze.w);
#else
  vShown += haze.rgb * (1.0 - haze.w);
#endif
}
