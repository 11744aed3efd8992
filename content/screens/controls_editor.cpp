/*
 * Builds the view in which the player moves, scales and fades the driving controls, and wires it
 * to the customization manager. AddControlsEditor adds the manager to the controls' own widget,
 * then fills in its fields: the areas where no control may go, the veil, and the sliders, buttons
 * and slides of the tool panel. The veil and the panel both start hidden.
 */
#include "content/screens/controls_editor.h"

#include "app/ui/animators/ui_animator_v2.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "gameplay/controls/input_controls_customization_manager.h"

namespace qv {
namespace {

using namespace Theme;

constexpr Vec2 kToolsSize{900, 440};
constexpr float kToolsOpen = -kGap;
constexpr float kToolsClosed = kToolsSize.y + kTightGap;  // all but its handle is off the screen
constexpr float kTopBand = kMargin + kTouch + kGap;       // the HUD's clock and buttons

// The four sides just beyond the screen, so that no control can be lost there.
void ForbidEdges(const Widget& controls, InputControlsCustomizationManager& editor) {
  for (const Vec2& side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
    UiRect& beyond = controls.Area("Beyond").Filling().Get<UiRect>();
    // A filling area has anchors from 0 to 1, so adding a side moves it by one whole screen: {1,
    // 0} gives 1 to 2 across, just beyond the right edge.
    beyond.anchorMin += side;
    beyond.anchorMax += side;
    // The top area is pulled down into the screen by the height of the band, which keeps controls
    // off the HUD's top row as well.
    if (side.y > 0) beyond.anchoredPosition.y = -kTopBand;
    editor.forbiddenAreas.emplace_back(beyond);
  }
}

// The last three parameters are the manager's own fields, filled in here. The group sits on the
// whole line, so name, slider and figure can be faded together.
void AddSlider(const Widget& tools, const Phrase& name, std::string sliderName, Ref<Slider>& slider, Ref<Label>& value,
               Ref<CanvasGroup>& group) {
  const Widget line = tools.Line(Icon::None, name);
  slider = line.Slider(std::move(sliderName)).Wide(440);
  value = line.Figure(Plain("100%")).Wide(130).Aligned(Align::End);
  group = line.Add<CanvasGroup>();
}

UIAnimatorV2::Animation Slide(float from, float to) {
  UIAnimatorV2::Animation slide;
  slide.position.animate = true;
  slide.position.from = {0, from, 0};
  slide.position.to = {0, to, 0};
  slide.position.duration = 0.25f;
  slide.position.easeType = Ease::OutCubic;
  return slide;
}

void AddTools(const Widget& parent, InputControlsCustomizationManager& editor) {
  const Widget tools = parent.Panel().Spaced(kTightGap).Sized(kToolsSize.x, kToolsSize.y).At(Spot::Top, {0, kGap});
  // The panel lies over the controls, so it takes touches itself and does not let them through to
  // a control beneath.
  tools.Get<Image>().raycastTarget = true;
  tools.Text(Term("Touch a control to select it, and drag to move it.")).Tinted(kMuted).Centred().Growing();
  AddSlider(tools, Term("Size"), "scaleSlider", editor.scaleSlider, editor.scaleValue, editor.scaleCG);
  AddSlider(tools, Term("Opacity"), "alphaSlider", editor.alphaSlider, editor.alphaValue, editor.alphaCG);
  editor.scaleSlider->SetValue(0.5f);
  editor.alphaSlider->SetValue(1);

  const Widget buttons = tools.Row();
  buttons.Button(Term("Back"), Icon::Back, ACTION(editor, GoBackButtonClicked)).Shortcut(Key::Escape).Growing();
  buttons.Button(Term("Reset"), Icon::Replay, ACTION(editor, ResetButtonClicked)).Growing();
  buttons.PrimaryButton(Term("Save"), Icon::Check, ACTION(editor, SaveButtonClicked)).Growing();
  // The negative offset hangs the handle below the panel's lower edge, which is what leaves it in
  // reach when the panel has slid off the top.
  tools.IconButton(Icon::Fold, ACTION(editor, OnControlPanelOpenCloseButtonClicked))
      .At(Spot::Bottom, {0, -kTouch - kGap});

  editor.controlsPanelAnimator = tools.Add<UIAnimatorV2>();
  // Lets the panel slide even while the game's time is stopped.
  editor.controlsPanelAnimator->ignoreTimeScale = true;
  const auto open = Slide(kToolsClosed, kToolsOpen);
  // The order counts, as the entries have no names: the first and third open the panel, and the
  // second closes it.
  editor.controlsPanelAnimator->animations = {open, Slide(kToolsOpen, kToolsClosed), open};
}

}  // namespace

InputControlsCustomizationManager& AddControlsEditor(const Widget& controls, UIScreen& pauseScreen) {
  auto& editor = controls.Add<InputControlsCustomizationManager>();
  editor.pauseScreen = pauseScreen;
  editor.mainCanvasRect = controls;
  editor.activeItemColor = kGood.WithAlpha(0.6f);
  ForbidEdges(controls, editor);

  editor.customizationView = controls.Veil(kGlass).Named("customizationView").Hidden();
  // Siblings are drawn in order, so the first place puts the veil under the controls. The content
  // below stays last and is drawn over those already there.
  editor.customizationView->SetSiblingIndex(0);
  const Widget content = controls.Area("customizationViewContent").Filling().Hidden();
  editor.customizationViewContent = content;
  AddTools(content, editor);
  return editor;
}

}  // namespace qv
