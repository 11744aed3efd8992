#include "matte.frag"
