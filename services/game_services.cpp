#include "services/game_services.h"

#include "app/persistent.h"

namespace qv {

void GameServicesGate::SignInIfRequired() {
  if (SignInRequired && !NativeGameServices().IsSignedIn()) NativeGameServices().SignIn();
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
