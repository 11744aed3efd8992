#include "view.glsl"
#include "mesh.glsl"

out vec3 vSky;
out vec3 vDirection;

void main() {
  gl_Position = onBackdrop(position);
  vSky = skyColor(position);
  vDirection = position;
}
