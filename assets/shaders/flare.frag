in vec2 vUv;
in vec4 vColor;
out vec4 pixel;

// A white-hot core in a halo, crossed by a level streak.
void main() {
  vec2 offset = vUv * 2.0 - 1.0;
  float squared = dot(offset, offset);
  float inside = max(1.0 - squared, 0.0);
  float core = 1.0 / (1.0 + 45.0 * squared);
  float streak = 0.3 / (1.0 + 350.0 * offset.y * offset.y);
  pixel = vec4((vColor.rgb * (core + streak + 0.2 * inside) + 0.35 * core * core) * (inside * inside * vColor.a), 0.0);
}
