#include "view.glsl"
#include "mesh.glsl"

uniform mat4 placement;

out vec3 vShown;

void main() {
  vec3 direction = mat3(placement) * position;
  gl_Position = onBackdrop(direction);
  vShown = mix(skyColor(normalize(direction)), color.rgb, color.a);
}
