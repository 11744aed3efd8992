/*
 * Builds the overlay that counts an offline run in, and the timeline that drives it. The steps are
 * separate hidden widgets; cues on an Animator swap one for the next, reveal the traffic and
 * finally call the start sequence to begin play and to clear up. The sequence must hold its steps
 * before the timeline is made, because the cues copy those references.
 */
#include "content/screens/hud/countdown.h"

#include "content/sounds/sounds.h"
#include "content/ui/behaviours.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "gameplay/run/game_scene_manager.h"
#include "gameplay/run/offline_game_start_sequence.h"

namespace qv {
namespace {

// Seconds from the three.
constexpr float kGo = 3;
// Leaves the "Go!" up for 0.7 seconds after play has begun.
constexpr float kGone = 3.7f;

Animation Counting(OfflineGameStartSequence& start, GameSceneManager& coordinator) {
  const auto change = [](Ref<Object> from, Ref<Object> to) {
    return [from, to] {
      from->SetActive(false);
      to->SetActive(true);
    };
  };
  // No cue shows the three, as time counts from its appearance. The traffic comes in ahead of the
  // start: a lead of 0.5 would put it at 2.5. The list stays in order of time as long as that lead
  // is between 0 and 1.
  return {.duration = kGone,
          .cues = {{1, change(start.countdownThree, start.countdownTwo)},
                   {2, change(start.countdownTwo, start.countdownOne)},
                   {kGo - start.trafficRevealLeadTime, ACTION(coordinator, RevealOfflineTrafficForIntro).run},
                   {kGo, ACTION(start, ShowGoAndStartGameplay).run},
                   {kGone, ACTION(start, FinishCountdown).run}}};
}

}  // namespace

Widget AddCountdownStep(const Widget& overlay, const Phrase& phrase, Color color, AudioSource& speaker,
                        std::string_view sound) {
  const Widget step = overlay.Title(phrase).TextSize(260).Tinted(color).Shadowed().At(Spot::Centre, {0, 220}).Hidden();
  // The clip is looked up once, here, and the speaker is held by reference, so it must outlive the
  // step.
  return WhenShown(PoppingIn(step, 1.7f), [&speaker, clip = SoundNamed(sound)] { speaker.PlayOneShot(clip); });
}

void AddCountdown(const Widget& layer, const Widget& hud, GameSceneManager& coordinator) {
  auto& start = coordinator.Owner().Add<OfflineGameStartSequence>();
  coordinator.offlineGameStartSequence = start;
  start.gameplayHud = hud.Add<CanvasGroup>();
  start.showCountdown = true;
  // Makes "Go!" fall on the end of the camera's intro: with an intro of 5 seconds the wait is 2,
  // and 2 + 3 = 5. The intro has to last at least 3 seconds, or the wait would be negative.
  start.waitBeforeCountdown = start.cameraIntroDuration - kGo;

  auto& speaker = coordinator.Owner().Add<AudioSource>();
  speaker.output = MixerNamed("Ui");
  const Widget overlay = layer.Area("countdownOverlay").Filling().Hidden();
  start.countdownOverlay = overlay;
  start.countdownThree = AddCountdownStep(overlay, Plain("3"), Theme::kText, speaker, "CountdownTick");
  start.countdownTwo = AddCountdownStep(overlay, Plain("2"), Theme::kText, speaker, "CountdownTick");
  start.countdownOne = AddCountdownStep(overlay, Plain("1"), Theme::kText, speaker, "CountdownTick");
  start.countdownGo = AddCountdownStep(overlay, Term("Go!"), Theme::kGold, speaker, "CountdownGo");

  // It stands still in a pause, and must not lie over the pause screen.
  SeenWhile(overlay, [] { return Clock::Scale() > 0; });

  auto& animator = overlay.Add<Animator>();
  animator.defaultState = "Countdown";
  // Comes after the four steps are assigned; made earlier, the cues would have copied empty
  // references.
  animator.states["Countdown"] = Counting(start, coordinator);
}

}  // namespace qv
