#include "gameplay/hud/near_miss_text.h"

#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace qv {

void NearMissText::ShowScore(int score) {
  moveTween.Complete();
  Owner().SetActive(true);
  scoreText->text = '+' + std::to_string(score);

  UiRect& rectTransform = *Owner().Get<UiRect>();
  rectTransform.anchoredPosition = inPosition;
  moveTween = Tweens::AnchoredPosition(rectTransform, outPosition, animDuration);
  moveTween.With(easeType).InRealTime().OnComplete(*this, [this] { Owner().SetActive(false); });
}

}  // namespace qv
