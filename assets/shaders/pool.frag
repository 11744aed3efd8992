in vec2 vUv;
in vec4 vColor;
out vec4 pixel;

// Light on the ground, thrown from the lamp at v = 0: it widens as it goes, and fades out by the far end.
void main() {
  float across = (vUv.x * 2.0 - 1.0) / (0.3 + 0.7 * vUv.y);
  float side = max(1.0 - across * across, 0.0);
  float reach = smoothstep(0.0, 0.2, vUv.y) * (1.0 - vUv.y) * (1.0 - vUv.y);
  pixel = vec4(vColor.rgb * (side * side * reach * vColor.a), 0.0);
}
