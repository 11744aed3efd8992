/*
 * Joins or leaves the roster only when the flag changes, so repeated calls do nothing.
 */
#include "engine/render/drawable.h"

#include "engine/render/roster.h"

namespace qv {

void Drawable::SetInWorld(bool value) {
  if (std::exchange(inWorld, value) != value) (value ? Roster<Drawable>::Join : Roster<Drawable>::Leave)(*this);
}

}  // namespace qv
