/*
 * Turns a room error into a short English phrase.
 */
#include "packages/rooms/wire/room_types.h"

namespace qv {

std::string_view Describe(RoomError error) {
  switch (error) {
    case RoomError::NameTaken: return "A room of that name exists";
    case RoomError::NoSuchRoom: return "There is no room of that name";
    case RoomError::RoomFull: return "The room is full";
    case RoomError::RoomClosed: return "The room is closed";
    case RoomError::NoSeatToReturnTo: return "The room keeps no seat for this player";
  }
  // A number that is none of the enumerators gets an empty text.
  return {};
}

}  // namespace qv
