/*
 * Builds a small UI by hand and checks how screens replace each other, how Back retraces them, and
 * how dialogs report their answers. Screens go through the UIManager and dialogs through the
 * AlertsManager, which also dims the background. Fades take time, so tests either let them finish
 * or step in partway to see which request wins.
 */
#include "app/ui/alerts.h"
#include "app/ui/ui_manager.h"
#include "engine/scene/resources.h"
#include "tests/support/ui_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

// Three screens and a dialog, in a paused game.
class ScreensTest : public UiTest {
 protected:
  ScreensTest() {
    // With game time stopped, the fades finish only if they run on real time.
    Clock::SetScale(0);
    BuildUi([this](Object& page) {
      manager = page.Add<UIManager>();
      a = AddScreen(page, "A");
      b = AddScreen(page, "B");
      c = AddScreen(page, "C");
      manager->mainScreen = a;
      AddAlerts(page);
    });
    Run(1);
  }

  static UIScreen& AddScreen(Object& page, std::string name) {
    Object& screen = AddBox(page);
    screen.name = std::move(name);
    screen.Add<Canvas>();
    screen.Add<CanvasGroup>();
    return screen.Add<UIScreen>();
  }

  void AddAlerts(Object& page) {
    alerts = page.Add<AlertsManager>();
    Object& background = AddBox(page);
    background.SetActive(false);
    alerts->darkBackground = background.Get<UiRect>();
    alerts->darkBackgroundCanvasGroup = background.Add<CanvasGroup>();
    Object& box = AddBox(page);
    box.SetActive(false);
    alerts->licensePlateTextAlert = dialog = box.Add<SingleInputAlert>();
    dialog->inputField = box.Add<InputField>();
    dialog->inputField->label = AddLabel(box);
  }

  // The screens that can be seen and used once all fades are over.
  std::string Settled() {
    Run(1);
    std::string names;
    for (const UIScreen* screen : manager->GetAllScreens()) {
      const CanvasGroup& group = *screen->canvasGroup;
      // An active screen that is still fading or cannot be used becomes "?", so a half-finished
      // change fails the comparison.
      if (screen->Owner().ActiveSelf()) names += group.alpha == 1 && group.interactable ? screen->Owner().name : "?";
    }
    return names;
  }

  void Ask(std::string text) {
    // An empty optional means cancelled, while an empty string is a text that was confirmed.
    alerts->ShowLicensePlateTextAlert(std::move(text), [this](const auto& answer) { answers.push_back(answer); });
  }

  bool IsDimmed() const { return alerts->darkBackground->Owner().ActiveSelf(); }

  Ref<UIManager> manager;
  Ref<UIScreen> a, b, c;
  Ref<AlertsManager> alerts;
  Ref<SingleInputAlert> dialog;
  std::vector<std::optional<std::string>> answers;
};

TEST_F(ScreensTest, BackWalksTheWayThatWasCome) {
  std::string changes;
  manager->activeScreenChanged.Subscribe(*manager, [&](UIScreen* screen) {
    // The notice comes before currentActiveScreen is updated, so each pair reads old, then new.
    changes += manager->currentActiveScreen->Owner().name + screen->Owner().name + " ";
  });
  for (UIScreen* screen : {a.Get(), b.Get(), c.Get()}) {
    manager->OpenScreen(screen);
    EXPECT_EQ(Settled(), screen->Owner().name);
  }
  Press(Key::Escape);
  // Escape does nothing until enableSystemBackPress is set.
  EXPECT_EQ(Settled(), "C");
  manager->enableSystemBackPress = true;
  // The third press finds no earlier screen and stays on A without a notice.
  for (const char* expected : {"B", "A", "A"}) {
    Press(Key::Escape);
    EXPECT_EQ(Settled(), expected);
  }
  EXPECT_EQ(changes, "AB BC CB BA ");
}

TEST_F(ScreensTest, GoingBackToAScreenThatIsStillFadingOutShowsIt) {
  manager->OpenScreen(b);
  Run(0.2);
  manager->OpenScreen(a);
  EXPECT_EQ(manager->currentActiveScreen, b) << "a fading screen cannot be opened";
  // Back may return to A in mid-fade, although OpenScreen has just refused it.
  manager->OnBackButtonPressed();
  EXPECT_EQ(Settled(), "A");
}

TEST_F(ScreensTest, AScreenMayForbidGoingBackFromItAndToIt) {
  b->disableGoingBack = true;
  manager->OpenScreen(b);
  manager->OnBackButtonPressed();
  EXPECT_EQ(Settled(), "B");
  manager->OpenScreen(c);
  manager->OnBackButtonPressed();
  // Back from C does not skip over the forbidden B to reach A.
  EXPECT_EQ(Settled(), "C");
}

TEST_F(ScreensTest, ADialogAnswersOnceForEachShowing) {
  Ask("");
  Run(1);
  EXPECT_TRUE(IsDimmed());
  dialog->OnConfirmButtonClicked();
  Run(0.1);
  // Cancelling while the dialog fades out must not add a second answer.
  dialog->OnCancelButtonClicked();
  Run(1);
  EXPECT_FALSE(IsDimmed() || dialog->Owner().ActiveSelf());

  Ask("overtaken");
  // The second request takes over the same dialog, so the first is answered as cancelled.
  Ask("QV 1");
  dialog->OnConfirmButtonClicked();
  Run(1);
  EXPECT_THAT(answers, ElementsAre("", std::nullopt, "QV 1"));
  EXPECT_FALSE(IsDimmed());
}

TEST_F(ScreensTest, ADialogShownAgainWhileItClosesStays) {
  Ask("first");
  dialog->OnCancelButtonClicked();
  // The closing is still under way; its end must not hide the dialog that has been asked for
  // again.
  Run(0.4);
  Ask("second");
  Run(1);
  EXPECT_TRUE(IsDimmed() && dialog->Owner().ActiveSelf());
  EXPECT_EQ(dialog->Owner().Get<CanvasGroup>()->alpha, 1);
}

TEST_F(ScreensTest, AMessageIsClosedOnceEvenIfItCannotBeShown) {
  int closings = 0;
  // The callback runs even though no dialog appears, so a caller waiting for the closing is not
  // left hanging.
  EXPECT_FALSE(MessageAlert::Show("Notice", [&] { ++closings; }));
  EXPECT_THAT(log.TakeWarnings(), ElementsAre("[MessageAlert] No dialog prefab at Resources/Notice; skipping it."));

  Resources::Add<Template>("Notice", [] { return Template{"Notice", [](Object&) {}}; });
  const Ref message = MessageAlert::Show("Notice", [&] { ++closings; });
  EXPECT_EQ(canvas.Children().back(), &message->Owner());
  message->DestroyDialog();
  message->DestroyDialog();
  Frames();
  EXPECT_FALSE(message);
  // One closing from the failed showing and one from the two calls to DestroyDialog.
  EXPECT_EQ(closings, 2);
}

}  // namespace
}  // namespace qv
