// What the fragment shaders of all shadings end with. Pixels leave in premultiplied alpha.
uniform sampler2D _MainTex;
uniform float _Cutoff;
uniform float covers;  // 0 for light that only adds to what is behind it

in float vPresence;
#if TEXTURED
in vec2 vUv;
#endif
#if BLENDED || CUTOUT
in float vAlpha;
#endif
out vec4 pixel;

// The texture's colour here, and the opacity of the whole.
vec4 pattern() {
  vec4 texel = vec4(1.0);
#if TEXTURED
  texel = texture(_MainTex, vUv);
#endif
#if BLENDED || CUTOUT
  texel.a *= vAlpha;
#endif
#if CUTOUT
  if (texel.a < _Cutoff) discard;
#endif
  return texel;
}

// `haze` is the fog's share of the colour, and `shown` the surface's own.
void writePixel(vec3 shown, vec3 haze, float opacity) {
  float present = clamp(vPresence, 0.0, 1.0);
#if BLENDED
  pixel = vec4(shown + haze * covers, covers) * (opacity * present);
#else
  pixel = vec4(shown + haze, 1.0) * present;
#endif
}
