#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace qv {

class NetworkView;
struct MessageInfo;
class QZ_TrafficCar;
class RoomValue;

// The room's traffic as it stands on this device, the hidden cars included.
std::vector<QZ_TrafficCar*> RoomTrafficCars();

namespace OnlineTrafficModeV2 {

// On every player's car in a room: through it that player hides and shows the room's traffic cars on every device.
class TrafficModeNetworkView : public Component {
 public:
  static inline Ref<TrafficModeNetworkView> instance;  // on the local player's car

  void DisableTrafficvehicle(Object& vehicle);
  void EnableTrafficvehicle(Object& vehicle);

 protected:
  void OnCreate() override;

 private:
  void Announce(std::string call, const Object& vehicle);
  static void SetShown(const RoomValue& viewID, bool shown, const MessageInfo& info);

  Ref<NetworkView> networkView;
};

}  // namespace OnlineTrafficModeV2

using OnlineTrafficModeV2::TrafficModeNetworkView;

}  // namespace qv
