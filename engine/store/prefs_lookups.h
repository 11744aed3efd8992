#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace qv::Prefs {

// Raised with the key before every look-up. Most keys are put together at run time, so only this can tell them all.
Event<std::string_view>& OnLookUp();

}  // namespace qv::Prefs
