#include "particle.vert"
