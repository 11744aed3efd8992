#pragma once

#include <list>

#include "tests/support/online/stand_in.h"
#include "tools/pilot/pilot.h"

namespace qv {

// An open world's room with every seat taken: the player, and fourteen different cars parked in view ahead.
class FullRoom {
 public:
  FullRoom(Pilot& pilot, int buildIndex);
  ~FullRoom();

  // Call it before every frame.
  void SendStreams();

 private:
  Pose PlaceOf(int index) const;

  Pose origin;
  std::list<StandIn> others;
};

}  // namespace qv
