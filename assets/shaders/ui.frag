#define VARYING in
#include "ui_varyings.glsl"

uniform sampler2D image;

out vec4 pixel;

void main() {
  pixel = color;
#ifdef GLYPH
  pixel *= textureLod(image, uv, 0.0).r;
#endif
#ifdef PICTURE
  vec4 texel = texture(image, uv, -0.5);
  pixel *= vec4(texel.rgb * texel.a, texel.a);
#endif
#ifdef SHAPE
  float outside = length(max(corner.xy, 0.0)) + min(max(corner.x, corner.y), 0.0) - edge.x;
  vec4 border = borderColor * clamp(0.5 + (outside + edge.y) * edge.z, 0.0, 1.0);
  float cover = clamp(0.5 - outside * edge.z, 0.0, 1.0);
  cover = mix(cover * cover * (3.0 - 2.0 * cover), cover, edge.z);  // a wide blur eases in and out
  pixel = (border + pixel * (1.0 - border.a)) * (cover * clamp(0.5 + corner.z, 0.0, 1.0));
#endif
}
