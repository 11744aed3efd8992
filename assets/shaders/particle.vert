// Shared by every shader of a quad batch. Such a shader is also given its material's own floats.
#include "view.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform vec4 _Color;
uniform float lit;
uniform float fogged;

out vec2 vUv;  // a streak runs from v = 0 at its tail to 1 at its head
out vec4 vColor;

void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  vUv = uv;
  vColor = color * _Color;
  vColor.rgb *= mix(vec3(1.0), min(sqrt(skyLight + sunLight * 0.6), 1.0), lit);
  vColor.a *= mix(1.0, clarity(gl_Position.w * 0.5) * clamp(presence(gl_Position.w), 0.0, 1.0), fogged);
}
