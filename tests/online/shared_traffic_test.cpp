// The traffic that a room shares, as its guests see it.
#include "tests/support/game/online_test.h"

namespace qv {
namespace {

class SharedTrafficTest : public OnlineTest {
 protected:
  // Host and guest driving through the host's traffic.
  void StartTogether(RemotePlayer& host, RemotePlayer& guest) {
    Tap(host, "OnCreateButtonClicked");
    Await("a room code", [&] { return host.Find("RoomCode").has_value(); });
    Type(guest, "roomNameInputField", host.TextOf("RoomCode"));
    Tap(guest, "OnJoinButtonClicked");
    AwaitText(host, "Players: 2/");
    Tap(host, "OnStartGameButtonClicked");
    Await("the game", [&] { return host.State()["car"].Exists() && guest.State()["car"].Exists(); });
    for (RemotePlayer* player : {&host, &guest}) player->SetKey("Up", true);
  }

  // Of each traffic car on the road, how far along it is.
  static std::vector<float> TrafficPlaces(RemotePlayer& player) {
    std::vector<float> places;
    for (const Json& other : player.State()["others"].Items()) {
      const float z = other["position"].As<Vec3>().z;
      if (other["kind"].As<std::string>() == "traffic" && z > 30) places.push_back(z);
    }
    return places;
  }
};

TEST_F(SharedTrafficTest, ItDrivesOnWhileAMasterWhoWasKilledIsGivenUp) {
  RemotePlayer& host = EnterLobby("Hostess", "OpenMenuTrafficMode");
  RemotePlayer& guest = EnterLobby("Guest", "OpenMenuTrafficMode");
  StartTogether(host, guest);
  Await(
      "traffic", [&] { return TrafficPlaces(guest).size() >= 3; }, 60);

  host.Kill();
  Run(2);  // longer than a copy is drawn on a guess
  const std::vector<float> before = TrafficPlaces(guest);
  Run(2);
  const std::vector<float> after = TrafficPlaces(guest);
  ASSERT_EQ(after.size(), before.size()) << guest.Describe();
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_GT(after[i] - before[i], 20) << "car " << i << " of the room's traffic, at " << before[i];
  }
}

}  // namespace
}  // namespace qv
