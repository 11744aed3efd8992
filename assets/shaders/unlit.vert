#include "per_vertex.glsl"

void main() {
  Point point = placeVertex();
  show(point, sqrt(point.albedo + point.ownLight));
}
