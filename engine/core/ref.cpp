/*
 * Manages the counted state through which a Lifeline learns that its Trackable is gone.
 */
#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace qv {

Lifeline::~Lifeline() {
  if (state && --state->holders == 0) delete state;
}

const Lifeline& Trackable::Life() const {
  // Allocated only once somebody asks.
  if (!lifeline.state) lifeline.state = new Lifeline::State;
  return lifeline;
}

void Trackable::CutLifeline() {
  if (!lifeline.state) return;
  // Other holders share this state and see the change; a later Life() starts a new one.
  lifeline.state->alive = false;
  lifeline = {};
}

void ThrowEmptyReference(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  // Drops the pointer's star.
  name.pop_back();
  throw std::logic_error("used an empty reference to " + name);
}

}  // namespace qv
