/*
 * Registers the data and pictures of the rewards, builds the home menu's rewards section and
 * supplies the light, outline and gauge that its screens share. RegisterRewards must run before
 * AddRewards, because the daily tasks page reads its table while it is built. AddRewards makes the
 * two pop-ups first, as the pages and level bars take references to them. The loot dialog stands
 * apart: it hangs on the HUD and is returned to the caller.
 */
#include "content/screens/rewards/rewards.h"

#include "content/props/treasure.h"
#include "content/screens/rewards/pieces.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/resources.h"
#include "engine/ui/slider.h"
#include "progression/levels/levels_data.h"
#include "progression/loot/loot_claimed_view_controller.h"
#include "progression/tasks/daily_tasks_data.h"

namespace qv {

using namespace Theme;

namespace {

// Writes the group's alpha at every update, so nothing else can usefully set it. The group is a
// plain reference; Pulsing puts both on one widget so that they last equally long.
class Pulse : public Component {
 public:
  explicit Pulse(CanvasGroup& group) : group(group) {}

 protected:
  // Swings between 0.4 and 1, one beat in 2π / 4, about 1.57 seconds. The phase comes from the
  // clock and not from the component's start, so all pulses beat together.
  void OnUpdate() override { group.alpha = 0.7f + 0.3f * float(std::sin(Clock::RealNow() * kRadiansPerSecond)); }

 private:
  static constexpr double kRadiansPerSecond = 4;

  CanvasGroup& group;
};

Widget Pulsing(const Widget& widget) {
  widget.Add<Pulse>(widget.Add<CanvasGroup>());
  return widget;
}

// Each time its widget opens; not when it comes back with the screen that a pause had hidden.
class Chime : public Component {
 public:
  Chime(AudioSource& speaker, std::shared_ptr<AudioClip> clip) : speaker(speaker), clip(std::move(clip)) {}

 protected:
  void OnEnable() override {
    // Reads the flag and clears it in one step. It starts as true, so the first opening sounds
    // too.
    if (std::exchange(closed, false)) speaker.PlayOneShot(clip);
  }

  // When only a parent is hidden, the widget itself is still active: closed stays false and the
  // return is silent. When the widget itself is hidden, closed becomes true and the next opening
  // chimes.
  void OnDisable() override { closed = !Owner().ActiveSelf(); }

 private:
  AudioSource& speaker;
  std::shared_ptr<AudioClip> clip;
  bool closed = true;
};

}  // namespace

Widget Halo(const Widget& parent, Color color, float size) {
  const Widget halo = parent.Plate(color.WithAlpha(0.3f), kRound).Named("Halo").Sized(size, size).At(Spot::Centre);
  // The blur grows with the light: 30 for a prize's halo of 90.
  halo.Get<Image>().softness = size / 3;
  return Pulsing(halo);
}

Widget Beacon(const Widget& parent, Color color, float radius) {
  const Widget beacon = parent.Outline(color).Filling(-kTightGap);
  // The outline lies kTightGap outside its parent, and the radius grows by as much, so the two
  // curves stay parallel at the corners.
  beacon.Get<Image>().cornerRadii = Vec4(radius + kTightGap);
  return Pulsing(beacon);
}

Widget ProgressSlider(const Widget& parent, float max) {
  const Widget bar = parent.Bar();
  Image& fill = bar.Get<Image>();
  fill.fillAmount = 1;
  auto& slider = bar.Add<Slider>();
  slider.maxValue = max;
  slider.fill = fill.Owner().Get<UiRect>();
  return bar;
}

void RegisterRewards() {
  Resources::AddData<PlayerExperienceLevelsData>(PlayerExperienceLevelsData::kPath, "data/player_levels.json");
  Resources::AddData<DailyTasksData>(DailyTasksData::kPath, "data/daily_tasks.json");
  RegisterTreasurePictures();
}

void AddRewards(const Screens& screens, const MainMenu& menu) {
  ReceivedRewardsScreen& popUp = AddReceivedRewards(screens);
  PlayerLevelUpScreen& levelUp = AddLevelUpScreen(screens);
  AddLevelView(menu.status, levelUp);
  AddCalendar(screens, menu, popUp);
  // The page is built first, as the argument; its header then receives a second level bar.
  AddLevelView(AddDailyTasks(screens, menu, popUp).header.Gathered(Align::End), levelUp);
  AddAdTrack(menu);
}

LootClaimedViewController& AddLootDialog(const Widget& hud) {
  // Hidden before Chime is added, so that building the dialog does not count as its first opening
  // and make a sound.
  const Widget strip = hud.Strip().Named("lootClaimedDialog").Spaced(kPadding).At(Spot::Top, {0, 170}).Hidden();
  auto& dialog = strip.Add<LootClaimedViewController>();
  auto& speaker = strip.Add<AudioSource>();
  speaker.output = MixerNamed("Ui");
  strip.Add<Chime>(speaker, SoundNamed("Coin"));
  dialog.coinImage = strip.Picture().Sized(130, 130);
  const Widget lines = strip.Column(0);
  lines.Caption(Term("You found a coin"));
  dialog.coinCountText = lines.Title();
  strip.PrimaryButton(Term("Claim"), Icon::Video, ACTION(dialog, OnClaimClicked)).Shortcut(Key::Return);
  strip.IconButton(Icon::Close, ACTION(dialog, Close)).Named("CloseLoot").Shortcut(Key::Backspace);
  dialog.goldCoinSprite = TreasurePicture("coins_1");
  dialog.diamondCoinSprite = TreasurePicture("crystals_1");
  dialog.goldCoinColor = kGold;
  dialog.diamondCoinColor = kDiamond;
  return dialog;
}

}  // namespace qv
