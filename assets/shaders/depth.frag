#include "surface_pixel.glsl"

in float vNearness;

void main() {
  pattern();  // for what it cuts out
  pixel = vec4(vec3(vNearness), 1.0);
}
