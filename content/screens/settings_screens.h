#pragma once

#include "content/ui/screens.h"

namespace qv {

class InputControlsCustomizationManager;

// The pages of the settings and the drawer that leads to them. Returns what opens the drawer.
Action AddSettings(const Screens& screens);

// The same in a run, where the controls on `gamePlayScreen` can also be laid out.
Action AddSettings(const Screens& screens, UIScreen& gamePlayScreen, InputControlsCustomizationManager& editor);

}  // namespace qv
