/*
 * Reacts to cars entering the triggers at the end of a race: one writes the local player's finish
 * time to the room, the other cuts a car's engine and controls.
 */
#include "online/race/finish_triggers.h"

#include "app/utilities.h"
#include "online/lobby/multiplayer_lobby_manager.h"
#include "packages/rooms/room_client.h"
#include "packages/vehicle/car_controller.h"

namespace qv {

void MultiplayerRacingFinishLineController::OnTriggerEnter(Collider& other) {
  if (other.Owner().Layer() != kvsLayer || !Rooms().InRoom()) return;
  const NetworkView* view = UTILITIES::Find_NetworkView_InParents(other.Owner());
  // The flag is tested last, so a rival's car passing through does not use up the player's one
  // report.
  if (!view || !view->OwningPlayer() || !view->IsMine() || std::exchange(hasReported, true)) return;
  const std::string key = MultiplayerLobbyManager::RoomPropertyKey_FinishTime(view->OwningPlayer()->actorNumber);
  Rooms().SetRoomProperties({{key, Rooms().ServerTimestamp()}});
}

void StopCarTrigger::OnTriggerEnter(Collider& other) {
  CarController* car = other.Owner().Layer() == KVS_Layer ? UTILITIES::Find_KVS_InParents(other.Owner()) : nullptr;
  if (!car) return;
  car->externalController = true;
  car->KillEngine();
  car->canControl = false;
  car->inputs.brakeInput = car->inputs.handbrakeInput = car->brakeInput = car->handbrakeInput = 1;
  // Leaves a tenth of the speed, 50 m/s becoming 5, for the brakes to take off.
  car->rigid->SetVelocity(car->rigid->Velocity() / 10.f);
}

}  // namespace qv
