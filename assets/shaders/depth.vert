#include "surface_vertex.glsl"

out float vNearness;

void main() {
  placeVertex();
  vNearness = 1.0 - gl_Position.w / farClip;
}
