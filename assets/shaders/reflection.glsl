// 1 inside a band of this half width about 0, fading over `blur`; a blurred band is fainter.
float band(float offset, float halfWidth, float blur) {
  return clamp((halfWidth - abs(offset)) / blur + 0.5, 0.0, 1.0) * halfWidth / (halfWidth + blur);
}

// The light that arrives along a mirrored ray: dark ground, a skyline, the sky, and a showroom's soft boxes.
vec3 surroundings(vec3 ray, float blur) {
  float low = 1.0 - clamp(ray.y, 0.0, 1.0);
  low *= low;
  vec3 sky = mix(zenith, horizon, low * low);
  float skyline = 0.02 + 0.16 * ray.x * ray.x * abs(ray.z);
  vec3 light = mix(groundLight * 0.22, sky * sky * 1.5, clamp((ray.y - skyline) / blur + 0.5, 0.0, 1.0));

  float strips = band(abs(ray.x * 0.9 + ray.z * 0.3) - 0.42, 0.085, blur) * clamp(ray.y * 5.0 - 1.7, 0.0, 1.0);
  float wall = band(ray.y - 0.2, 0.11, blur) * (0.35 + 3.2 * max(ray.y, 0.0));
  return light + studioLights * (vec3(7.0, 6.9, 6.6) * strips + vec3(1.5, 1.7, 2.1) * wall);
}

// Paint is a clear coat over a base that is part pigment, part metal flake. `finish` is gloss and metal. The result is
// the light they mirror, and in w the share that the coat keeps from the base.
vec4 mirrored(vec3 place, vec3 normal, vec3 albedo, vec2 finish) {
  vec3 sight = normalize(place);
  float facing = dot(sight, normal);
  vec3 ray = sight - 2.0 * facing * normal;
  float grazing = 1.0 - abs(facing);
  float squared = grazing * grazing;
  float gloss = finish.x;
  float rough = (1.0 - gloss) * (1.0 - gloss);
  float coat = gloss * (0.012 + gloss * (0.04 + 0.55 * squared * squared * grazing));

  vec3 around = surroundings(ray, 0.035 + rough * 1.1);
  float offSun = 1.0 - dot(ray, towardsSun);
  float glint = gloss * gloss / (1.0 + offSun / (0.0007 + rough * 0.12));
  float flake = 1.0 / (1.0 + offSun * 3.5);
  vec3 metal = (around * 0.55 + sunLight * (flake * flake * 1.9) + skyLight * 0.12) * (1.0 - 0.6 * grazing);
  vec3 base = metal * finish.y + around * (0.09 * gloss);
  return vec4(around * coat + albedo * base + sunLight * (glint * glint * (3.5 - 3.0 * sqrt(rough))), coat);
}
