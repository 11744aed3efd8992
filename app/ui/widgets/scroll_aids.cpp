/*
 * Moves a scroll view and judges how much of its content is in sight. The indicator is evaluated
 * once on enabling and then on every scroll, so a change of content size alone does not refresh
 * it.
 */
#include "app/ui/widgets/scroll_aids.h"

#include "packages/tween/tween.h"

namespace qv {

void ResetScrollviewPosition::ResetScroll() {
  const Ref<ScrollView> scrollRect = Owner().Get<ScrollView>();
  scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, 1});
}

void ScrollViewContentAvailableIndicator::ScrollToEnd() {
  ScrollView& view = *scrollRect;
  const Vec2 from = view.NormalizedPosition();
  // A scrolled axis is multiplied by 0 and the other by 1: vertical only, (0.3, 0.8) goes to (0.3,
  // 0).
  const Vec2 to = from * Vec2(!horizontalScroll, !verticalScroll);
  Tweens::Between(view, from, to, 0.3f, [&view](Vec2 position) { view.SetNormalizedPosition(position); });
}

bool ScrollViewContentAvailableIndicator::IsContentFullyVisible() const {
  return glm::all(glm::lessThanEqual(scrollRect->content->Size(), scrollRect->viewport->Size()));
}

void ScrollViewContentAvailableIndicator::OnEnable() {
  WhileEnabled(scrollRect->onScrolled, [this](Vec2 position) { Evaluate(position); });
  Evaluate(scrollRect->NormalizedPosition());
}

void ScrollViewContentAvailableIndicator::Evaluate(Vec2 position) {
  const UiRect& content = *scrollRect->content;
  const Vec2 inSight = scrollRect->viewport->Size() - glm::abs(content.anchoredPosition);
  // The shares of both axes are multiplied below. A 400 x 300 viewport over unscrolled 400 x 320
  // content gives 1 * 0.94, enough to hide the indicator. The floor of 1 avoids dividing by zero
  // for empty content.
  const Vec2 visible = glm::clamp(inSight / glm::max(content.Size(), 1.f), 0.f, 1.f);
  if (visible.x * visible.y >= 0.9f) {
    indicatorView->SetActive(false);
  } else if (verticalScroll || horizontalScroll) {
    indicatorView->SetActive((horizontalScroll ? position.x : position.y) > positionAtToDisableIndicator);
  }
}

}  // namespace qv
