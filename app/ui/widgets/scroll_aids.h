#pragma once

#include "engine/ui/scroll_view.h"

namespace qv {

// Beside a scroll view: takes it back to the top whenever it is shown.
class ResetScrollviewPosition : public Component {
 public:
  void ResetScroll();

 protected:
  void OnEnable() override { ResetScroll(); }
};

// Shows an arrow, or the like, while more content waits out of sight.
class ScrollViewContentAvailableIndicator : public Component {
 public:
  Ref<ScrollView> scrollRect;
  bool verticalScroll = false;
  bool horizontalScroll = false;
  float positionAtToDisableIndicator = 0.1f;  // normalized
  Ref<Object> indicatorView;

  void ScrollToEnd();
  bool IsContentFullyVisible() const;

 protected:
  NEEDS_WIRING(scrollRect, indicatorView)
  void OnEnable() override;

 private:
  void Evaluate(Vec2 position);
};

}  // namespace qv
