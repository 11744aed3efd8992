/*
 * Builds the looks of the device's local services and registers them as one table of functions.
 * Each builder gets a root object to fill, and most also get the service or card whose data they
 * show. Information dialogs share ClosableDialog, which destroys the root on closing, while the ad
 * and the consent form pass the player's choice to their own object. A house ad also subscribes to
 * its card, to keep its countdown up to date.
 */
#include "content/screens/device_views.h"

#include "content/ui/screens.h"
#include "engine/core/strings.h"
#include "engine/scene/resources.h"
#include "packages/device/local_ads.h"
#include "packages/device/local_consent.h"
#include "packages/device/local_game_services.h"
#include "packages/device/views.h"
#include "services/game_services.h"

namespace qv {

using namespace Theme;

namespace {

constexpr float kWideDialog = 1500;

// A dialog over everything, whose last row closes it.
template <class Fill>
void ClosableDialog(Object& root, const Phrase& title, Fill fill) {
  // The row with the close button is added after the filling, which is what makes it the last.
  const Widget dialog = Dialog(AddCanvas(root, Depth::Device), title).Wide(kWideDialog);
  // The filling runs at once and is not kept, so callers may capture their arguments by reference.
  fill(dialog);
  // Destroying the root takes the canvas and the whole dialog with it, so the root should hold
  // nothing that has to outlive the view.
  const Widget close = dialog.Row().Centred().Button(Term("Close"), Icon::Close, ACTION(root, Destroy));
  close.Named("CloseView").Shortcut(Key::Escape).Sounding(SoundType::ButtonClickBack);
}

// ---- Ads

void AddAdvertisement(const Widget& canvas) {
  struct Offer {
    const char* picture;
    Phrase headline;
    Phrase line;
    Color glow;
  };

  // The frame number's remainder picks the offer: with three of them, frame 100 leaves 1 and shows
  // the second.
  const Offer offers[] = {
      {"Sprites/Cars/supercar", Term("Your next car is waiting"), Term("Every run brings it closer."), kBad},
      {"Sprites/Cars/muscle", Term("Make it yours"), Term("Paint, wheels, neon and more, in the garage."), kGold},
      {"Sprites/Cars/coupe", Term("Race your friends"), Term("Open a room online and share its code."), kDiamond},
  };
  // By the frame and not by chance: showing an ad must not disturb the game's random stream.
  const Offer& offer = offers[size_t(Clock::FrameNumber()) % std::size(offers)];

  canvas.Veil(kGround).Get<Image>().bottomColor = Lerp(kGround, offer.glow, 0.3f);
  const Widget poster = canvas.Column().Centred().Filling(kMargin);
  Logo(poster).TextSize(kTitleText);
  // If the picture can't be loaded, the poster goes without it and still shows its headline and
  // line.
  if (const auto picture = Resources::Load<Sprite>(offer.picture)) poster.Picture(*picture).Sized(1040, 520);
  poster.Title(offer.headline).TextSize(96);
  poster.Text(offer.line).TextSize(kHeadingText);
}

// Brings the countdown in line with the card, both at the start and after each count. Above zero
// it shows the seconds left; at zero the text changes to the closing words, and the label and bar
// turn green.
void ShowCount(const HouseAdCard& card, const Widget& status, const Widget& close, const Widget& bar) {
  const bool rewarded = card.kind == Ad::Kind::Rewarded;
  const Phrase running = rewarded ? Term("Reward in {seconds}") : Term("Continue in {seconds}");
  const Phrase done = rewarded ? Term("Reward earned") : Term("Thanks for watching");
  auto& text = status.Get<LocalizedText>();
  // The number is in place before the term is chosen, so the running text has a value for its
  // parameter. The closing texts don't use it.
  text.SetParameter("seconds", std::to_string(card.SecondsLeft()));
  text.SetTerm((card.SecondsLeft() > 0 ? running : done).text);
  // The card decides when it may be closed, and the button follows it even while seconds are left.
  close.Get<Button>().interactable = card.CanClose();
  if (card.SecondsLeft() > 0) return;
  status.Tinted(kGood);
  bar.Tinted(kGood);
}

void BuildHouseAd(Object& root, HouseAdCard& card) {
  const Widget canvas = AddCanvas(root, Depth::Advertisement);
  AddAdvertisement(canvas);
  canvas.Strip().At(Spot::TopLeft).Caption(Term("Advertisement"));

  const Widget corner = canvas.Row().At(Spot::TopRight);
  const Widget timer = corner.Panel().Padded(kPadding, 0).Spaced(kTightGap).Gathered(Align::Centre).Tall(kTouch);
  // This text only holds the place, as the first show() below replaces it. The least width keeps
  // the panel from shrinking around a short text.
  const Widget status = timer.AtLeast(320).Text(Term("Advertisement")).Named("AdCountdown").Centred();
  const Widget bar = timer.Bar().Tall(kTightGap);
  const Widget close = corner.IconButton(Icon::Close, ACTION(card, Close)).Shortcut(Key::Escape);

  Image& fill = bar.Get<Image>();
  // The bar fills evenly over the card's full time. It runs in real time, so a stopped game clock
  // does not hold it back while the ad is up.
  Tweens::Field(fill, fill.fillAmount, 1, float(card.Seconds())).With(Ease::Linear).InRealTime();
  // The widgets are captured by value because these locals are gone when the function returns. The
  // card is captured by reference and has to outlive its subscription.
  const auto show = [&card, status, close, bar] { ShowCount(card, status, close, bar); };
  card.onCounted.Subscribe(card, show);
  // Without this first call the placeholder text and the close button's initial state would stand
  // until the first count.
  show();
}

void BuildAdsTestSuite(Object& root, const LocalAds& ads) {
  ClosableDialog(root, Term("Ads test suite"), [&](const Widget& dialog) {
    // Keys and values are shown as they are and not as terms to be translated.
    for (const auto& [key, value] : ads.Setup()) dialog.Line(Icon::None, Plain(key)).Note(Plain(value));
    const Widget previews = dialog.Row().Centred();
    // The handlers capture nothing, so they don't depend on `ads` after the dialog is built.
    previews.Button(Term("Interstitial"), Icon::Television,
                    {"PreviewInterstitial", [] { LocalAds::Preview(Ad::Kind::Interstitial); }});
    previews.Button(Term("Rewarded"), Icon::Video, {"PreviewRewarded", [] { LocalAds::Preview(Ad::Kind::Rewarded); }});
  });
}

// ---- Consent

void BuildConsentForm(Object& root, ConsentForm& form) {
  // Made without ClosableDialog, so there is no close button and no Escape shortcut here: the two
  // ways out are the two answers.
  const Widget dialog = Dialog(AddCanvas(root, Depth::Device), Term("Your privacy")).Wide(1240).Spaced(kPadding);
  dialog.Line(Icon::Leaderboard, Term("May the game keep a record of how it is played, such as levels and purchases?"));
  dialog.Line(Icon::Shield, Term("The record stays on this device. The game plays the same either way."));
  dialog.Line(Icon::Settings, Term("You can change your mind in the settings, under About."));
  const Widget answers = dialog.Grid(2);
  answers.Button(Term("Decline"), Icon::Close, ACTION(form, Decline));
  answers.Button(Term("Accept"), Icon::Check, ACTION(form, Accept));
}

// ---- Game services

std::string DateText(std::chrono::local_days day) {
  const std::chrono::year_month_day date(day);
  // Month and day are padded to two digits, so the third month reads 03 and the dates line up in
  // their column.
  return fmt::format("{}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

// Ranks come from the position in the list alone. The entries must therefore arrive with the best
// first, and equal scores still get different ranks.
void AddLeaderboard(const Widget& parent, Icon icon, const Phrase& title,
                    const std::vector<LocalGameServices::Entry>& entries) {
  const Widget board = parent.Panel().Plated(kGround).Spaced(0);
  const Widget heading = board.Row().Tall(kTouch - kGap);
  heading.Glyph(icon).Tinted(kGold);
  heading.Heading(title);
  for (int rank = 1; const auto& entry : entries) {
    // Must be read before the rank goes up in the next row's text, or the first score would lose
    // its gold.
    const Color color = rank == 1 ? kGold : kText;
    const Widget row = board.Row().Tall(60);
    row.Figure(Plain(std::to_string(rank++))).TextSize(kBodyText).Tinted(kMuted).Centred().Wide(kIcon);
    row.Figure(Plain(FormatGrouped(entry.score, " "))).TextSize(kHeadingText).Tinted(color).Growing();
    row.Note(Plain(DateText(entry.day)));
  }
  if (entries.empty()) board.Note(Term("Finish a run to set the first score.")).Centred().Growing();
}

void BuildLeaderboards(Object& root, const LocalGameServices& profile) {
  ClosableDialog(root, Term("Leaderboards"), [&](const Widget& dialog) {
    const Widget boards = dialog.Grid(2, {0, 620});
    AddLeaderboard(boards, Icon::Endless, Term("Endless"), profile.BestScores(Leaderboard::kUntilCrash));
    AddLeaderboard(boards, Icon::Stopwatch, Term("Time Attack"), profile.BestScores(Leaderboard::kTimeAttack));
  });
}

// An achievement's identifier is also the term for its name.
std::vector<std::pair<std::string, Phrase>> AchievementsAndGoals() {
  // The order of this list is the order of the cards. Numbers given here go only into the wording
  // of a goal, so changing one does not change when the achievement is earned.
  std::vector<std::pair<std::string, Phrase>> all{
      {Achievement::kRookieRacer, Term("Drive a career level")},
      {Achievement::kInternRacer, Term("Reach the fifth career level")},
  };
  for (int chapter = 1; const char* name : Achievement::kChapters) {
    all.emplace_back(name, Term("Complete chapter {number}", {{"number", std::to_string(chapter++)}}));
  }
  // The counts run in step with kCarLovers, so index 2 pairs its third name with 6 cars. A count
  // added here needs a name there, or the index runs past the end.
  for (size_t i = 0; const int cars : {2, 3, 6, 11}) {
    all.emplace_back(Achievement::kCarLovers[i++], Term("Own {number} cars", {{"number", std::to_string(cars)}}));
  }
  return all;
}

void BuildAchievements(Object& root, const LocalGameServices& profile) {
  ClosableDialog(root, Term("Achievements"), [&](const Widget& dialog) {
    const Widget grid = dialog.Grid(2, {0, 112});
    for (const auto& [name, goal] : AchievementsAndGoals()) {
      // Progress short of 100 is shown as locked: an achievement at 99 looks the same as one at 0.
      const bool earned = profile.Progress(name) == 100;
      const Widget card = grid.Strip().Padded(kPadding, 0).Plated(earned ? kButton : kGround);
      card.Glyph(earned ? Icon::Trophy : Icon::Lock).Tinted(earned ? kGold : kMuted);
      const Widget words = card.Column(0).Growing();
      words.Heading(Term(name)).TextSize(kBodyText).Tinted(earned ? kText : kMuted);
      words.Note(goal);
    }
  });
}

void BuildAchievementNotice(Object& root, const std::string& achievement) {
  const Widget words = NoticeStrip(root, Icon::Trophy);
  words.Note(Term("Achievement unlocked")).TextSize(kBodyText);
  // The identifier serves as the term for the name here too, so the notice and the card in the
  // list read alike.
  words.Heading(Term(achievement));
}

void BuildShareNotice(Object& root) {
  const Widget words = NoticeStrip(root, Icon::Copy);
  words.Heading(Term("Copied"));
  words.Note(Term("Paste it into a message to share it."));
}

}  // namespace

void RegisterDeviceViews() {
  // The whole table is replaced, so a view left out here falls back to its default even if it was
  // set before. The names must keep the order in which DeviceViews declares its members.
  Service<DeviceViews>() = {.houseAd = BuildHouseAd,
                            .adsTestSuite = BuildAdsTestSuite,
                            .consentForm = BuildConsentForm,
                            .leaderboards = BuildLeaderboards,
                            .achievements = BuildAchievements,
                            .achievementNotice = BuildAchievementNotice,
                            .shareNotice = BuildShareNotice};
}

}  // namespace qv
