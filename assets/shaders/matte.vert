#include "per_vertex.glsl"
#include "lighting.glsl"

void main() {
  Point point = placeVertex();
  show(point, develop(point.albedo * (daylight(point.normal) + lamplight(point.place, point.normal)) + point.ownLight));
}
