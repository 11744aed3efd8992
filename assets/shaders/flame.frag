uniform float _Intensity;
uniform float _EdgePower;

in vec2 vUv;
in vec4 vColor;
out vec4 pixel;

// A tongue that is broad at its root and tapers, hotter towards its middle. It hides a little of what is behind it, or
// daylight would bleach it.
void main() {
  float along = vUv.y;
  float girth = 2.6 * sqrt(along) * (1.0 - along) + 1e-3;
  float across = (vUv.x * 2.0 - 1.0) / girth;
  float body = pow(max(1.0 - across * across, 0.0), _EdgePower) * smoothstep(0.0, 0.6, girth);
  vec3 heat = vColor.rgb + body * body * 0.3 * sqrt(vColor.rgb);
  float strength = min(body * vColor.a * _Intensity, 1.0);
  pixel = vec4(heat, 0.6) * strength;
}
