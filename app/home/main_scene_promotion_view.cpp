/*
 * Shows the promoted cars as a slideshow made of two pictures and a row of dots. imageMain holds
 * the current car. For a slide, image2 takes over the outgoing picture, both move left by one
 * width, and image2 is then hidden and emptied.
 */
#include "app/home/main_scene_promotion_view.h"

#include "app/ui/ui_manager.h"
#include "engine/core/random.h"
#include "garage/screens/car_selection_menu.h"

namespace qv {
namespace {

constexpr float kSlideWidth = 455;
constexpr float kPictureY = 4.459198f;
constexpr float kDotSeconds = 0.4f;

Tween Glide(UiRect& rect, Vec2 to, float seconds) {
  // A glide still running would pull the rect towards its old target.
  Tweens::StopAll(rect);
  return Tweens::AnchoredPosition(rect, to, seconds).With(Ease::InOutCubic).InRealTime();
}

}  // namespace

// The index moves on when a slide begins, so a click during the slide opens the incoming car.
void MainScenePromotionView::PromotionClicked() {
  UIManager::Instance()->OpenScreen(carSelectionScreen);
  carSelectionMenu->ViewCarByID(promotedVehicles[currentPromotionIndex].vehicleID, 0.1f, true);
  carSelectionMenu->UpdateCarsListWithCategory(CarSelectionMenu::kExclusive);
}

void MainScenePromotionView::OnCreate() {
  instance = this;
  PlaceDots();
}

void MainScenePromotionView::OnStart() {
  // Shuffles in place, before the first sprite is set, because the index refers to the shuffled
  // list.
  for (PromotedVehicle& promoted : promotedVehicles) std::swap(promoted, Random().Pick(promotedVehicles));
  imageMain->sprite = promotedVehicles[currentPromotionIndex].sprite;
  HideOutgoing();
}

Routine MainScenePromotionView::Cycle() {
  for (;;) {
    co_await Seconds(slideViewDuration);
    Slide();
    // Real seconds, to match the glides, which run in real time as well.
    co_await RealSeconds(slideDuration);
  }
}

void MainScenePromotionView::Slide() {
  // Copied before the index moves on. image2 covers the place that imageMain leaves when it jumps
  // to the right.
  image2->sprite = promotedVehicles[currentPromotionIndex].sprite;
  image2->Owner().SetActive(true);
  // Wraps to the start: with three cars, index 2 leads to 3 % 3 = 0.
  currentPromotionIndex = (currentPromotionIndex + 1) % int(promotedVehicles.size());
  imageMain->sprite = promotedVehicles[currentPromotionIndex].sprite;
  // One picture goes from 0 to -455 while the other goes from 455 to 0. With the same time and
  // easing they stay exactly one width apart.
  SlidePicture(*image2, 0, -kSlideWidth);
  SlidePicture(*imageMain, kSlideWidth, 0).OnComplete(*this, [this] { HideOutgoing(); });
  PlaceDots();
}

Tween MainScenePromotionView::SlidePicture(const Image& picture, float fromX, float toX) const {
  UiRect& rect = *picture.Owner().Get<UiRect>();
  rect.anchoredPosition = {fromX, kPictureY};
  return Glide(rect, {toX, kPictureY}, slideDuration);
}

void MainScenePromotionView::HideOutgoing() {
  image2->Owner().SetActive(false);
  image2->sprite = {};
}

// The current dot keeps its place, and the row slides under it.
void MainScenePromotionView::PlaceDots() {
  // Counts each dot's distance from the current one. At index 2 of four dots the offsets are -2,
  // -1, 0 and 1, so the third dot is active and lands on dotActivePositionX.
  int offset = -currentPromotionIndex;
  for (const Object* dot : dotsParent->Children()) {
    dot->Get<Image>()->color = offset == 0 ? dotActiveColor : dotInActiveColor;
    // The offset is raised here, so the colour has to be chosen first.
    Glide(*dot->Get<UiRect>(), {dotActivePositionX + dotsSpacing * float(offset++), 0}, kDotSeconds);
  }
}

}  // namespace qv
