#include "view.glsl"

uniform sampler2D cloudPattern;

in vec3 vSky;
in vec3 vDirection;
out vec4 pixel;

void main() {
  float offSun = 1.0 - dot(normalize(vDirection), towardsSun);
  float sun = clamp((0.00036 - offSun) * 16000.0, 0.0, 1.0) + 0.5 / (1.0 + offSun * 700.0);
  vec3 shade = vSky + sunColor * (sun * min(dot(sunLight, vec3(4.0)), 1.0) * (1.0 - min(studioLights * 9.0, 1.0)));
#if CLOUDS
  vec2 overhead = vDirection.xz * (0.2 / (abs(vDirection.y) + 0.12));
  vec2 cloud = texture(cloudPattern, overhead + vec2(cloudDrift, 0.0)).rg;
  float cover = clamp((cloud.r - 0.78 + 0.62 * clouds) * 4.5, 0.0, 1.0);
  vec3 lit = mix(vSky, horizon, 0.6) * 0.9 + sunLight * (0.38 * cloud.g);
  shade = mix(shade, lit, cover * cover * (2.7 - 1.8 * cover) * clamp(vDirection.y * 9.0 - 0.15, 0.0, 1.0));
#endif
  // A little unevenness hides the steps of a dark gradient.
  pixel = vec4(shade + (fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5) / 255.0, 1.0);
}
