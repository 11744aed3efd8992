// What the vertex shaders of all shadings start from.
#include "view.glsl"
#include "mesh.glsl"

uniform mat4 placement;
uniform mat3 normalMatrix;
uniform vec4 _Color;
uniform vec3 _EmissionColor;
uniform vec4 textureFrame;  // scale, offset
uniform vec4 circuits[2];
uniform float fogged;

out float vPresence;
#if TEXTURED
out vec2 vUv;
#endif
#if BLENDED || CUTOUT
out float vAlpha;
#endif

struct Point {
  vec3 place;
  vec3 normal;
  vec3 albedo;    // linear
  vec3 ownLight;  // linear
};

Point placeVertex() {
  Point point;
  point.place = (placement * vec4(position, 1.0)).xyz;
  point.normal = normalMatrix * normal.xyz;
  point.normal *= inversesqrt(dot(point.normal, point.normal) + 1e-12);
  vec3 tint = color.rgb * mix(vec3(1.0), _Color.rgb, finish.z);
  point.albedo = tint * tint;
  vec4 circuit = vec4(floor(finish.w * 255.0 + 0.5));
  float current = dot(circuits[0], vec4(equal(circuit, vec4(0, 1, 2, 3)))) +
                  dot(circuits[1], vec4(equal(circuit, vec4(4, 5, 6, 7))));
  point.ownLight = point.albedo * (glow * current) + _EmissionColor * finish.z;

  gl_Position = viewProjection * vec4(point.place, 1.0);
  vPresence = mix(1.0, presence(gl_Position.w), fogged);
#if TEXTURED
  vUv = uv * textureFrame.xy + textureFrame.zw;
#endif
#if BLENDED || CUTOUT
  vAlpha = color.a * _Color.a;
#endif
  return point;
}

// The fog's colour, and in w how much of the point shows through it. Lights carry further than what they light.
vec4 hazeAt(Point point) {
  float distance = length(point.place) + 1e-4;
  float brightness = min(dot(point.ownLight, vec3(0.3)), 1.0);
  return vec4(skyColor(point.place / distance), clarity(distance * fogged * (1.0 - 0.6 * brightness)));
}
