#include "content/scenes/startup_scene.h"

#include "app/player_age.h"
#include "app/startup/age_controller.h"
#include "content/screens/home/road_pictures.h"
#include "content/screens/vignette.h"
#include "content/sounds/sounds.h"
#include "content/ui/screens.h"
#include "engine/host/application.h"
#include "services/ads/ad_tools.h"
#include "services/game_rating.h"

namespace qv {
namespace {

// A picture is taken when it is first drawn, and a screen full of new ones would stall as it opens. This draws one a
// frame behind the logo, where nothing moves, for as long as the start takes anyway, at the size of its design on this
// screen, which is about what the cards that show it take.
class Darkroom : public Component {
 protected:
  void OnStart() override { StartRoutine(Develop()); }

 private:
  Routine Develop() {
    const std::vector<Sprite> pictures = PicturesOnTheWayToARun();
    const float pixelsPerUnit = Owner().GetInParents<Canvas>()->PixelsPerUnit();
    for (const Sprite& picture : pictures) {
      co_await NextFrame();
      picture.texture->DrawnAt(Vec2(picture.texture->Size()) * pixelsPerUnit);
      Owner().Get<Image>()->sprite = picture;
    }
  }
};

Widget AddAgePanel(const Widget& parent, FirstScene& firstScene) {
  const Widget panel = parent.Panel().Named("ageContent").Padded(Theme::kMargin).Wide(760).Hidden();
  auto& controller = panel.Add<AgeController>();
  controller.firstSceneController = firstScene;
  panel.Heading(Term("How old are you?")).Centred();
  panel.Note(Term("We ask once, to keep ads right for your age.")).Centred();
  controller.inputField = panel.Field("inputField", Term("Your age"), 3);
  controller.inputField->content = InputField::Content::Integer;
  const Localization::Parameters ages{{"youngest", std::to_string(PlayerAge::kYoungest)},
                                      {"oldest", std::to_string(PlayerAge::kOldest)}};
  controller.refusalText =
      panel.Note(Term("Enter an age from {youngest} to {oldest}.", ages)).Tinted(Theme::kBad).Centred();
  controller.submitButton = panel.PrimaryButton(Term("Continue"), Icon::Next, {"SubmitButtonClicked"});
  return panel;
}

void AddAdsTestSuiteLauncher(Scene& scene) {
  const Widget canvas = AddCanvas(scene.Add("Ads Test Suite Launcher"), Depth::Notices);
  canvas.Add<AdsTestSuiteLauncher>().tapCountLabel = canvas.Text().Shadowed().At(Spot::TopLeft, Vec2(10)).Hidden();
}

void BuildStartup(Scene& scene) {
  AddUiSounds(scene);
  scene.Add("Game Services Manager").Add<GameServicesManager>();
  scene.Add("Game Rating Manager").Add<GameRatingManager>();
  AddVignette(scene);
  if (App().development) AddAdsTestSuiteLauncher(scene);

  const Widget canvas = AddCanvas(scene.Add("Canvas"), Depth::Screens);
  auto& firstScene = canvas.Add<FirstScene>();
  firstScene.appTrackingManager = canvas.Add<AppTrackingTransparencyForIOS>();
  canvas.Picture().Sized(1, 1).At(Spot::Centre).Add<Darkroom>();
  canvas.Veil(Theme::kGround);
  const Widget column = canvas.Column(Theme::kMargin).Centred().At(Spot::Centre);
  Logo(column);
  const Widget holder = column.Column().Hidden();
  firstScene.ageContentParent = holder;
  firstScene.ageContent = AddAgePanel(holder, firstScene);
}

}  // namespace

void RegisterStartupScene() { Scenes::Register(kStartupScene, "FirstScene", BuildStartup); }

}  // namespace qv
