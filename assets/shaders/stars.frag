in vec2 vCorner;
in vec3 vColor;
out vec4 pixel;

void main() { pixel = vec4(vColor * max(1.0 - dot(vCorner, vCorner), 0.0), 0.0); }
