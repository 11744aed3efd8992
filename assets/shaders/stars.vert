#include "view.glsl"
#include "mesh.glsl"

out vec2 vCorner;
out vec3 vColor;

void main() {
  vec3 across = normalize(cross(position, vec3(0.0, 1.0, 0.0)));
  float radius = max(0.0012 + 0.0012 * glow, 0.6 / pixelsPerUnit);
  gl_Position = onBackdrop(position + (across * uv.x + cross(across, position) * uv.y) * radius);
  vCorner = uv;
  vColor = color.rgb * (glow * stars * min(position.y * 6.0, 1.0) * 1.4);
}
