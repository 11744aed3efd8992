/*
 * Compares the running build with the one in a version file on the server and offers the update in
 * a dialog. OnStart begins the Check routine, which fetches the file and hands its body to
 * ReadVersionFile, and that opens the dialog when a newer build is to be shown. A file that was
 * read sets a flag in a shared service, so checkers started later do not fetch again.
 */
#include "services/game_update.h"

#include "app/build_info.h"
#include "app/common_variables.h"
#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/web/network.h"
#include "engine/web/web_request.h"
#include "packages/device/sharing.h"

namespace qv {
namespace {

constexpr size_t kLongestVersionFile = 16 * 1024;

// Kept outside the component, so that the answer outlives the checker that fetched it.
struct CheckState {
  bool latestGameVersionIsAvailable = false;
};

struct LatestVersion {
  std::string version;
  int buildNumber;
  bool showUpdate;
  bool forceUpdate;
  std::string updateLink;

  // The values fill the struct by position, so their order must follow that of the fields.
  static LatestVersion FromJson(const Json& json) {
    return {json["version"].As<std::string>(), json["buildNumber"].As<int>(), json["showUpdate"].As<bool>(),
            json["forceUpdate"].As<bool>(), json["updateLink"].As<std::string>()};
  }
};

void ShowDialog(const LatestVersion& latest) {
  // Two checkers may both be waiting for a reply, as the shared flag is set only after one has
  // been read. The second then finds the first one's dialog.
  if (Scenes::Find<GameUpdateScreen>()) return Log::Info("GameUpdateChecker | Update dialog is already shown.");
  const char* path = GameUpdateChecker::GameUpdateScreenPrefabPath;
  const auto original = Resources::Load<Template>(path);
  if (!original) return Log::Error("GameUpdateChecker | Missing template at Resources/{}.", path);

  Log::Info("GameUpdateChecker | New Update Available! ");
  const Ref screen = Instantiate(*original).Get<GameUpdateScreen>();
  screen->SetCanSkipUpdate(!latest.forceUpdate);
  screen->SetLinkToUpdate(latest.updateLink);
}

void ReadVersionFile(std::string_view body) {
  try {
    // Every platform goes by this entry.
    const auto latest = Json::Parse(body, "version.json")["Android"].As<LatestVersion>();
    Log::Info(
        "GameUpdateChecker | Loaded latest version info. Build Number: {}, Version: {}, Show Update: {}, Force Update: "
        "{}"
        " | Current build number: {}",
        latest.buildNumber, latest.version, latest.showUpdate, latest.forceUpdate, BuildInfo::BuildNumber);
    // An equal build is not an update: with 42 in the file, build 41 is told of it and build 42 is
    // not. The file can also hold the notice back with showUpdate.
    if (latest.showUpdate && BuildInfo::BuildNumber < latest.buildNumber) ShowDialog(latest);
    // Reached only when the parsing did not throw, so after a bad file the next checker to start
    // fetches again.
    Service<CheckState>().latestGameVersionIsAvailable = true;

  } catch (const DataError& error) {
    Log::Warning("GameUpdateChecker | {}", error.what());
  }
}

}  // namespace

void GameUpdateChecker::OnStart() {
  if (Service<CheckState>().latestGameVersionIsAvailable) {
    return Log::Info("GameUpdateChecker | Latest game version info is available already.");
  }
  Log::Info("GameUpdateChecker | Retreiving latest version info");
  StartRoutine(Check());
}

Routine GameUpdateChecker::Check() {
  while (true) {
    const std::string versionURL = ServiceUrl("version.server", "/quorvane/version.json");
    const WebQuery query{.url = versionURL, .maxReplyBytes = kLongestVersionFile};
    const WebRequest request(query);
    co_await request.Finished();
    // The reply belongs to the request, which lives in the routine until the end of this round, so
    // the body can be read without a copy.
    const WebReply& reply = request.Reply();
    if (reply.Ok()) co_return ReadVersionFile(reply.body);

    Log::Info("GameUpdateChecker | Failed to get latest game version. Error: {}", reply.error);
    // Only a connection error is worth another try; any other failure ends the routine.
    if (reply.result != WebReply::Result::ConnectionError) co_return;
    Log::Info("GameUpdateChecker | Retrying update check in {} seconds.", waitTimeForRetry);
    co_await Seconds(float(waitTimeForRetry));
    // The waits grow as 3, 6 and 9 seconds and then stay at 9.
    if (waitTimeForRetry <= 8) waitTimeForRetry += 3;
  }
}

void GameUpdateScreen::SetCanSkipUpdate(bool canSkip) {
  canSkipUpdate = canSkip;
  updateLaterButton->SetActive(canSkip);
}

// The link comes from outside. With a bad one, a forced update must still lead somewhere.
void GameUpdateScreen::OpenStorePage() const {
  OpenLink(IsHttpsLink(urlLinkToUpdate) ? urlLinkToUpdate : COMMON_VARIABLES::LINKS::StorePage());
}

void GameUpdateScreen::OnUpdateLaterButtonClicked() {
  // The flag is tested as well as the button hidden, so a stray call cannot close a forced update.
  if (canSkipUpdate) Owner().Destroy();
}

}  // namespace qv
