// Colours are premultiplied, and lengths in pixels.
VARYING vec4 color;

#if defined(GLYPH) || defined(PICTURE)
VARYING vec2 uv;
#endif

#ifdef SHAPE
VARYING vec3 corner;     // outwards from the centre of the corner's arc; in z, how far inside a sector's edge
flat VARYING vec3 edge;  // radius, border width, sharpness
flat VARYING vec4 borderColor;
#endif
