in vec3 vShown;
out vec4 pixel;

void main() { pixel = vec4(vShown, 1.0); }
