/*
 * A light is on the shared roster just while it is enabled.
 */
#include "engine/render/light.h"

#include "engine/render/roster.h"

namespace qv {

void Light::OnEnable() { Roster<Light>::Join(*this); }

void Light::OnDisable() { Roster<Light>::Leave(*this); }

}  // namespace qv
