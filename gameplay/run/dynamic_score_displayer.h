/*
 * Defines a component that only names three sides: left, right and centre.
 */
#pragma once

#include "engine/scene/component.h"

namespace qv {

class QZ_DynamicScoreDisplayer : public Component {
 public:
  enum class Side { Left, Right, Center };
};

}  // namespace qv
