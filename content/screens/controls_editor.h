#pragma once

#include "content/ui/screens.h"

namespace qv {

class InputControlsCustomizationManager;

// Lets the player rearrange the driving controls in `controls`: a veil goes under them, and a tool panel over them.
InputControlsCustomizationManager& AddControlsEditor(const Widget& controls, UIScreen& pauseScreen);

}  // namespace qv
