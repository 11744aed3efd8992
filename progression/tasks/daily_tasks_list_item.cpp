/*
 * Turns a task and its progress into the texts, colours and button state of one row. The static
 * formatters work without a row and share their units, so the figures on both sides of the slash
 * agree. Setup is the entry point: it remembers the task's id, fills the texts and the slider,
 * then hands over to ShowRewards and Paint. A click on the claim button sends that id out as an
 * event and changes nothing in the row itself.
 */
#include "progression/tasks/daily_tasks_list_item.h"

#include "app/utilities.h"
#include "engine/core/strings.h"
#include "packages/localization/localization.h"
#include "progression/tasks/daily_tasks_list_manager.h"

namespace qv {
namespace {

using Localization::Translate;
using Type = DailyTask::Type;

// By the values of their enumerations.
constexpr std::array kModeTerms{"Any",         "Endless",     "Time Mode", "Swerving through traffic",
                                "Online Race", "Multiplayer", "Free Ride"};
// NameIn uses the enumerator's value as the index, so a new enumerator needs its term at the same
// position in the list.
constexpr std::array kMapTerms{"Any", "City: Day", "City: Night", "Forest", "Desert", "Night Highway"};

// A value outside the list is shown as its number instead of being read past the end.
std::string NameIn(std::span<const char* const> terms, int value) {
  return value >= 0 && value < int(terms.size()) ? Translate(terms[value]) : std::to_string(value);
}

// Rounds down, so that 99.9 reads as 99 and an unfinished task does not look finished.
std::string Whole(float value) { return FormatFixed(std::floor(value), 0); }

// To the nearest tenth, but never up to a requirement that is not yet met.
std::string Tenths(float value, float required) {
  // With 4.96 of 5 done, both sides round to 50 tenths, so the value is cut down to 4.9 instead of
  // reading as 5.0. At 5 the requirement is met and 5.0 is shown.
  const bool wouldReadAsMet = value < required && std::round(value * 10) >= std::round(required * 10);
  return FormatFixed(wouldReadAsMet ? std::floor(value * 10) / 10 : value, 1);
}

std::string HexOf(Color color) {
  // Shares must lie between 0 and 1 to give two digits each: 0.5 becomes 128, written as 80, while
  // 1.5 would become 383 and take three digits.
  const auto byte = [](float share) { return std::lround(share * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

std::string DailyTasksListItem::FormatRequiredPoints(const DailyTask& task) {
  // Time is kept in seconds and shown in whole minutes, so 600 reads as 10.
  if (task.condition.type == Type::SpendTimeInGame) return Whole(task.condition.requiredPoints / 60);
  std::string text = FormatFixed(task.condition.requiredPoints, 2);
  // The two decimals are there to be trimmed: 2.50 becomes 2.5, and 100.00 becomes "100." and then
  // 100. The point stops the trimming before it reaches the zeros of the whole number.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

std::string DailyTasksListItem::FormatProgress(const DailyTask& task, float points) {
  const Type type = task.condition.type;
  const std::string done = type == Type::DrivingDistance ? Tenths(points, task.condition.requiredPoints)
                                                         : Whole(type == Type::SpendTimeInGame ? points / 60 : points);
  return done + "/" + FormatRequiredPoints(task);
}

std::string DailyTasksListItem::GetFixedTaskName(const DailyTask& task) {
  // Capitals come last, because the placeholder has to be matched as it is written in the term.
  return ToUpper(Translate(task.name, {{"[required_points]", FormatRequiredPoints(task)}}));
}

std::string DailyTasksListItem::GetGameModeName(DailyTask::GameMode mode) { return NameIn(kModeTerms, int(mode)); }

std::string DailyTasksListItem::GetMapName(DailyTask::Map map) { return NameIn(kMapTerms, int(map)); }

std::string DailyTasksListItem::Whereabouts(const DailyTask::Condition& condition) {
  using enum DailyTask::GameMode;
  // A task for any mode names these two modes instead of using the term for Any.
  const std::string modes = condition.gameMode == Any
                                ? GetGameModeName(UntilCrashMode) + ", " + GetGameModeName(TimedMode)
                                : GetGameModeName(condition.gameMode);
  std::string text = Translate("Game Mode") + ": " + modes;
  if (condition.map != DailyTask::Map::Any) text += "  •  " + Translate("Location") + ": " + GetMapName(condition.map);
  return ToUpper(text);
}

void DailyTasksListItem::Setup(const DailyTask& taskData, Status status, const DailyTasksListItemSettings& settings,
                               float pointsProgress, float progress) {
  thisTaskID = taskData.id;
  const bool claimed = status == Status::Completed;
  std::string count = "(" + FormatProgress(taskData, pointsProgress) + ")";
  // A claimed row leaves out the colour tag, so its count takes the title's colour.
  if (!claimed) count = fmt::format("<color=#{}>{}</color>", HexOf(settings.progressColor), count);
  title->text = fmt::format("{} <size=27>{}</size>", GetFixedTaskName(taskData), count);
  subTitle->text = Whereabouts(taskData.condition);
  progressSlider->SetValue(progress, Announce::No);
  // Rounded down as well: a share of 0.996 reads as 99%, and 100% needs the full share.
  progressValue->text = Whole(progress * 100) + "%";
  ShowRewards(taskData);
  Paint(settings);

  claimRewardsButton->Owner().SetActive(!claimed);
  // The button is visible but disabled while the task is in progress. Once the rewards are
  // claimed, the icon takes its place.
  claimRewardsButton->interactable = status == Status::ReadyToClaimRewards;
  rewardClaimedIcon->SetActive(claimed);
}

void DailyTasksListItem::ShowRewards(const DailyTask& task) {
  const auto show = [&](DailyTask::Reward::Type type, Object& view, Label& value) {
    // A reward type that adds up to nothing is hidden, so the text set below is not seen.
    view.SetActive(task.Total(type) > 0);
    value.text = UTILITIES::GetBeautifiedPrice(task.Total(type), " ");
  };
  show(DailyTask::Reward::Type::DefaultCash, *rewardDefaultCoins, *rewardDefaultCashValue);
  show(DailyTask::Reward::Type::PremiumCash, *rewardPremiumCoins, *rewardPremiumCashValue);
  show(DailyTask::Reward::Type::Experience, *rewardExperience, *rewardExperienceValue);
}

void DailyTasksListItem::Paint(const DailyTasksListItemSettings& settings) {
  background->color = settings.backgroundColor;
  title->color = settings.titleColor;
  subTitle->color = settings.subTitleColor;
  progressSliderFillImage->color = progressValue->color = settings.progressColor;
  rewardsCanvasGroup->alpha = settings.rewardsAlpha;
}

void DailyTasksListItem::ClaimRewardsButtonClicked() const {
  DailyTasksListManager::OnClaimRewardButtonClicked.Raise(thisTaskID);
}

}  // namespace qv
