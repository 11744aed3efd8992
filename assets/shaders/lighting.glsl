// Light from the sky, the ground and the sun on a surface that faces this way.
vec3 daylight(vec3 normal) {
  return mix(groundLight, skyLight, normal.y * 0.5 + 0.5) + sunLight * max(dot(normal, towardsSun), 0.0);
}

#if LAMPS > 0
uniform vec4 lamps[LAMPS * 3];  // each: its place and 1 / range², its light, its cone

// Some light reaches a surface however it is turned, or headlights would hardly show on the road they graze.
vec3 lamplight(vec3 place, vec3 normal) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < LAMPS * 3; i += 3) {
    vec3 away = place - lamps[i].xyz;
    float squared = dot(away, away) + 1e-4;
    away *= inversesqrt(squared);
    float beam = clamp(dot(away, lamps[i + 2].xyz) + lamps[i + 2].w, 0.0, 1.0);
    float reach = max(1.0 - squared * lamps[i].w, 0.0) * beam * beam;
    sum += lamps[i + 1].rgb * (reach * reach * clamp(0.55 - 0.6 * dot(away, normal), 0.0, 1.0));
  }
  return sum;
}
#else
vec3 lamplight(vec3 place, vec3 normal) { return vec3(0.0); }
#endif
