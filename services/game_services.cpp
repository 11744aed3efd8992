/*
 * Starts the platform's sign-in where it is needed, logs how reports end, and keeps a flag that
 * goes up on enabling and at each scene change, and down when a sign-in finishes, whatever its
 * result.
 */
#include "services/game_services.h"

#include "app/persistent.h"
#include "engine/core/log.h"

namespace qv {

void GameServicesGate::SignInIfRequired() {
  if (SignInRequired && !NativeGameServices().IsSignedIn()) NativeGameServices().SignIn();
}

GameServices::Done GameServicesGate::LogOutcome(std::string heading) {
  // The closure owns the heading, since it may be called after LogOutcome has returned.
  return [heading = std::move(heading)](const std::optional<GameServices::Error>& error) {
    if (error) return Log::Info("{}False\nError: {}\nError Code: {}", heading, error->description, error->code);
    Log::Info("{}True", heading);
  };
}

GameServicesManager* GameServicesManager::Instance() {
  return Persistent::Ensure<GameServicesManager>("Game Services Manager");
}

void GameServicesManager::OnEnable() {
  Initialize();
  WhileEnabled(Scenes::OnActiveChanged(), [this](Scene&) { Initialize(); });
  WhileEnabled(NativeGameServices().onSignInFinished,
               [this](bool succeeded) { succeeded ? OnUserLoginSucceeded() : OnUserLoginFailed(); });
}

void GameServicesManager::OnStart() { Persistent::Claim(*this); }

}  // namespace qv
