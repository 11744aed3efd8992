/*
 * Builds the two dialogs with which the game addresses the player: the offer of an update and the
 * request for a rating. The first is only registered, as a template under the path that
 * GameUpdateChecker names, and the second is built at once as a screen.
 */
#include "content/screens/prompts.h"

#include "engine/scene/resources.h"
#include "services/game_rating.h"
#include "services/game_update.h"

namespace qv {
namespace {

void BuildUpdateDialog(Object& root) {
  auto& screen = root.Add<GameUpdateScreen>();
  // The template starts from a bare object, so it brings a canvas of its own, at the depth of
  // dialogs.
  const Widget dialog = Dialog(AddCanvas(root, Depth::Dialogs), Term("Update available"));
  dialog.Row().Centred().Glyph(Icon::Update, Theme::kHugeText).Tinted(Theme::kGold);
  dialog.Text(Term("A new version of the game is ready.")).Centred();
  dialog.PrimaryButton(Term("Update"), Icon::None, ACTION(screen, OpenStorePage));
  screen.updateLaterButton =
      dialog.QuietButton(Term("Later"), ACTION(screen, OnUpdateLaterButtonClicked)).Shortcut(Key::Escape);
}

void AddRatingScreen(const Widget& screen, GameRatingScreen& rating) {
  rating.ratingUIScreen = screen;
  const Widget dialog = Dialog(screen, Term("Enjoying the drive?"));
  const Widget stars = dialog.Row(Theme::kTightGap).Centred();
  // The stars are a picture and cannot be pressed. The button below is what leads to the rating.
  for (int star = 0; star < 5; ++star) stars.Glyph(Icon::Star, Theme::kTouch).Tinted(Theme::kGold);
  dialog.Text(Term("A rating helps other drivers find the game.")).Centred();
  dialog.PrimaryButton(Term("Rate the game"), Icon::None, ACTION(rating, RateGameButtonClicked));
  dialog.QuietButton(Term("Later"), ACTION(rating, RateLaterButtonClicked)).Shortcut(Key::Escape);
}

}  // namespace

void RegisterUpdateDialog() {
  const char* path = GameUpdateChecker::GameUpdateScreenPrefabPath;
  Resources::Add<Template>(path, [path] { return Template{path, BuildUpdateDialog}; });
}

void AddPrompts(Scene& scene, const Screens& screens) {
  // Both components sit on this object and not on the rating screen, so hiding that screen leaves
  // them running.
  Object& prompts = scene.Add("Prompts");
  prompts.Add<GameUpdateChecker>();
  AddRatingScreen(screens.Screen("ratingUIScreen"), prompts.Add<GameRatingScreen>());
}

}  // namespace qv
