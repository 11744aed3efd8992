#pragma once

#include "tests/support/online/wire_client.h"

namespace qv {

// Another player in the game's room, without a game: its car is wherever it is said to be.
class StandIn {
 public:
  WireClient client;

  StandIn(int port, const wire::Hello& hello, std::string room, std::string nickName, Properties properties = {})
      : client(port, hello) {
    wire::Enter request;
    request.name = std::move(room);
    request.nickName = std::move(nickName);
    request.playerProperties = std::move(properties);
    client.Say(request);
  }

  int CarId() const { return client.View(1); }

  void SpawnCar(std::string path, Vec3 position) {
    client.Say(wire::Spawn{CarId(), Ownership::Player, std::move(path), position, Quat()});
  }

  // `values` is a car's stream, whose last three are replaced.
  void Report(std::vector<RoomValue> values, Timestamp at, const Pose& pose, Vec3 velocity) {
    values.resize(values.size() - 3);
    values.insert(values.end(), {pose.position, pose.rotation, velocity});
    client.Say(wire::Stream{CarId(), at, wire::EncodeValues(values)});
  }

  void Call(std::string name, RoomValue argument) {
    client.Say(wire::Call{CarId(), CallTarget::All, std::move(name), std::move(argument)});
  }
};

}  // namespace qv
