/*
 * Keeps enabled environments in a roster; the one at its back is current, or null if there is
 * none.
 */
#include "engine/render/environment.h"

#include "engine/render/roster.h"

namespace qv {

Environment* Environment::Current() {
  const auto enabled = Roster<Environment>::Members();
  return enabled.empty() ? nullptr : enabled.back();
}

void Environment::OnEnable() { Roster<Environment>::Join(*this); }

void Environment::OnDisable() { Roster<Environment>::Leave(*this); }

}  // namespace qv
