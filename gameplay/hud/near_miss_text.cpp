#include "gameplay/hud/near_miss_text.h"

#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace qv {

void NearMissText::ShowScore(int score, int combo, Vec2 place) {
  moveTween.Complete();
  Owner().SetActive(true);
  scoreText->text = '+' + std::to_string(score);
  comboView->SetActive(combo >= 2);
  comboText->text = "×" + std::to_string(combo);

  UiRect& rectTransform = *Owner().Get<UiRect>();
  rectTransform.anchoredPosition = place;
  moveTween = Tweens::AnchoredPosition(rectTransform, place + outPosition - inPosition, animDuration);
  moveTween.With(easeType).InRealTime().OnComplete(*this, [this] { Owner().SetActive(false); });
}

}  // namespace qv
