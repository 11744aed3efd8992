// The view and its atmosphere. Places are relative to the eye, along the world's axes. What is named "light" is linear;
// other colours are as the screen shows them.
layout(std140) uniform View {
  mat4 viewProjection;
  vec3 towardsSun;
  float fogDensity;
  vec3 sunLight;
  float farClip;
  vec3 skyLight;
  float dissolveRate;
  vec3 groundLight;
  float backdropDepth;
  vec3 zenith;
  float studioLights;
  vec3 horizon;
  float clouds;
  vec3 sunColor;
  float stars;
  float cloudDrift;
  float pixelsPerUnit;
  float hazeHeight;
};

// The sky without its sun, clouds and stars. It is also the colour of the fog that way.
vec3 skyColor(vec3 direction) {
  float low = 1.0 - clamp(direction.y, 0.0, 1.0);
  low *= low;
  float hazy = low * (0.5 + 0.5 * low);
  low *= low;
  float sunward = max(dot(direction, towardsSun), 0.0);
  sunward *= sunward;
  sunward *= sunward;
  vec3 clear = mix(zenith, horizon, mix(low * low, hazy, hazeHeight));
  return clear + sqrt(sunLight) * (sunward * sunward * (0.08 + 0.16 * low));
}

// The share of a thing that shows through the fog.
float clarity(float distance) {
  float thickness = distance * fogDensity;
  return 1.0 / (1.0 + thickness * (thickness + 0.3));
}

// 1 or more up to the last stretch before the far plane, and 0 at it.
float presence(float depth) { return (farClip - depth) * dissolveRate; }

// Where a direction lies on the screen, just in front of all that has begun to dissolve.
vec4 onBackdrop(vec3 direction) {
  vec4 clip = viewProjection * vec4(direction, 0.0);
  return vec4(clip.xy, backdropDepth * clip.w, clip.w);
}

// From light to the screen: dark and middle tones stay as they are, and bright ones roll off towards white.
vec3 develop(vec3 light) {
  light += max(dot(light, vec3(0.03, 0.06, 0.02)) - 0.09, 0.0);
  return min(sqrt(light * inversesqrt(1.0 + 0.55 * light * light)), 1.0);
}
