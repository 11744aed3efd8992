uniform sampler2D _MainTex;
uniform float covers;  // 0 for light that only adds to what is behind it

in vec2 vUv;
in vec4 vColor;
out vec4 pixel;

void main() {
#if TEXTURED
  vec4 color = vColor * texture(_MainTex, vUv);
#else
  vec2 offset = vUv * 2.0 - 1.0;
  float disc = max(1.0 - dot(offset, offset), 0.0);
  vec4 color = vec4(vColor.rgb, vColor.a * disc * disc);
#endif
  pixel = vec4(color.rgb, covers) * color.a;
}
