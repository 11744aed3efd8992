/*
 * Lets the player pick an emote and shows it for a while over the car on each device. The menu
 * writes the chosen id to the car's controller; EmotesController watches that id on every car, so
 * the owner's car and its copies show the emote by the same path. A change of id is the trigger,
 * which is why the owner's side sets it back to none afterwards.
 */
#include "online/room/emotes.h"

#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "gameplay/run/drive.h"
#include "online/car/network_player_vehicle.h"
#include "online/car/network_sync.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {

const Emotes* Emotes::Instance() { return Resources::Keep<Emotes>(kPath); }

const Emotes::Emote* Emotes::GetEmote(int id) const {
  const auto found = std::ranges::find(emotes, id, &Emote::id);
  return found == emotes.end() ? nullptr : &*found;
}

// ---- On a car

void EmotesController::SetEmote(int id) { playerVehicle->lastEmoteID = id; }

void EmotesController::OnStep() {
  // Stores the new id and compares the old one with it, so a change is acted on once. Picking the
  // emote that is already showing does nothing.
  if (std::exchange(lastEmoteID, playerVehicle->lastEmoteID) != playerVehicle->lastEmoteID) ShowEmote();
  if (emoteTimeLeft <= 0) return;
  emoteTimeLeft -= Clock::kStep;
  if (emoteTimeLeft <= 0) FinishEmote();
}

void EmotesController::ShowEmote() {
  const Emotes::Emote* emote = Emotes::Instance()->GetEmote(lastEmoteID);
  // An id that is not in the catalogue, such as the return to none, leaves the present emote and
  // its time untouched.
  if (!emote) return;
  // An emote picked before the last has ended takes its place.
  if (activeEmoteObj) activeEmoteObj->Destroy();
  activeEmoteObj = Instantiate(*Resources::Keep<Template>(emote->fxPath), *emotesHolder);
  emoteTimeLeft = emoteShowTime;
  playerInfo->Owner().SetActive(false);
}

void EmotesController::FinishEmote() {
  if (KVS_NetworkSync::IsCopy(Owner())) {
    playerInfo->Owner().SetActive(true);
  } else {
    // Without this the same emote could not be chosen twice running, as the id would not change. A
    // copy leaves the id to its stream.
    SetEmote(Emotes::kNone);
  }
}

// ---- The menu

void EmotesManager::OnStart() {
  CloseEmotesMenu();
  const bool offered = CurrentDrive() != Drive::OfflineHighway;
  for (const auto& button : openEmotesMenuButtons) button->SetActive(offered);
  if (!offered) return;

  Object* row = nullptr;
  for (const Emotes::Emote& emote : Emotes::Instance()->emotes) {
    // A row is begun for the first emote and whenever the last is full: ten emotes in four columns
    // make rows of 4, 4 and 2.
    if (!row || std::ssize(row->Children()) == emotesCoulumnsCount) row = &AddRow();
    Object& button = Instantiate(emoteButtonPrefab, *row);
    button.name = fmt::format("Emote: {}", emote.id);
    button.Find("Icon")->Get<Image>()->sprite = emote.icon;
    button.Get<Button>()->onClick.Subscribe(*this, [this, id = emote.id] { EmoteSelected(id); });
  }
}

Object& EmotesManager::AddRow() {
  Object& row = emotesHolder->AddChild(fmt::format("Coulumn {}", emotesHolder->Children().size() + 1));
  row.Add<UiRect>();
  auto& layout = row.Add<StackLayout>();
  layout.axis = Axis::Horizontal;
  layout.gap = 10;
  layout.along = Align::Centre;
  return row;
}

void EmotesManager::EmoteSelected(int id) {
  const CarController* car = VehicleScene::Instance().activePlayerVehicle;
  if (auto* emotes = car ? car->Owner().Get<EmotesController>() : nullptr) emotes->SetEmote(id);
  CloseEmotesMenu();
}

}  // namespace qv
