#include "gameplay/hud/near_miss_text.h"

#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace qv {

void NearMissText::ShowScore(int score, int combo, std::optional<Vec2> over) {
  moveTween.Complete();
  Owner().SetActive(true);
  scoreText->text = '+' + std::to_string(score);
  comboView->SetActive(combo >= 2);
  comboText->text = "×" + std::to_string(combo);

  UiRect& rectTransform = *Owner().Get<UiRect>();
  const Vec2 place = over ? PlaceNear(*over) : inPosition;
  rectTransform.anchoredPosition = place;
  moveTween = Tweens::AnchoredPosition(rectTransform, place + outPosition - inPosition, animDuration);
  moveTween.With(easeType).InRealTime().OnComplete(*this, [this] { Owner().SetActive(false); });
}

// Sized for its new text: a wide score with a long combo keeps as clear of its neighbours as a short one. Its centre
// goes there, measured from its place between its anchors.
Vec2 NearMissText::PlaceNear(Vec2 over) const {
  const UiRect& room = *Owner().Parent()->Get<UiRect>();
  const UiRect& own = *Owner().Get<UiRect>();
  const Rect area = room.ScreenRect();
  const Vec2 pixelsPerUnit = area.Size() / glm::max(room.Size(), Vec2(1));
  const Vec2 half = glm::min(own.Size() * pixelsPerUnit, area.Size()) / 2.f;  // at full size, however it pops in
  const Vec2 between = own.anchorMin + (own.anchorMax - own.anchorMin) * own.pivot;
  return room.ScreenToLocal(glm::clamp(over, area.min + half, area.max - half)) - (between - room.pivot) * room.Size();
}

}  // namespace qv
