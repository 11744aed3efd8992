/*
 * Decides what each player in a room may do, and keeps the state that a newcomer needs. Admit
 * seats a client and sends it the room, its players, the live objects and the buffered calls
 * before the others hear of it. Perform hands an action to the Apply overload for its type, which
 * checks rights and limits, changes the state and returns a verdict; by that verdict Perform
 * relays the action or not. Rights hang on two numbers: the master, and the actor number that is
 * built into keys and view ids.
 */
#include "server/hosted_room.h"

#include <ranges>
#include <utility>

#include "engine/core/strings.h"

namespace qv {
namespace {

constexpr int64_t kSeatKeptMs = 60'000;
constexpr int kStreamStampToleranceMs = 1000;

// Within that share of the limits.
bool Fits(const Properties& properties, size_t divisor = 1) {
  return properties.Entries().size() <= RoomLimits::kItems / divisor &&
         properties.Bytes() <= RoomLimits::kPropertyBytes / divisor;
}

Properties Changed(Properties properties, const Properties& changes) {
  properties.Apply(changes);
  return properties;
}

// The actor number in a key such as "ft3".
std::optional<int> OwnerOfKey(std::string_view key) {
  // Letters first, then digits to the end: "ft3" gives 3, while "time", "3" and "ft3b" give
  // nothing and so count as keys without an owner.
  const size_t digits = key.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  if (digits == 0 || digits == key.npos || key.find_first_not_of("0123456789", digits) != key.npos) return {};
  return ParseInt(key.substr(digits));
}

// Each actor has a block of view ids of its own: if a block held 1000, view 3007 would come from
// actor 3.
int MakerOf(int view) { return view / RoomLimits::kViewIdsPerActor; }

}  // namespace

HostedRoom::HostedRoom(ClientLinks& links, std::string name, RoomOptions options)
    : links(links), name(std::move(name)), options(std::move(options)) {
  this->options.properties = Changed({}, this->options.properties);
}

bool HostedRoom::IsWithinLimits(const wire::Enter& request) {
  // Player keys are refused here, because a room would otherwise begin with entries in the name of
  // players who never wrote them.
  const auto isPlayers = [](const auto& entry) { return OwnerOfKey(entry.first).has_value(); };
  return request.options.maxPlayers >= 1 && request.options.maxPlayers <= RoomLimits::kPlayers &&
         Fits(request.options.properties) && Fits(request.playerProperties) &&
         std::ranges::none_of(request.options.properties.Entries(), isPlayers);
}

// ---- Coming and going

bool HostedRoom::IsFull() const { return PlayerCount() >= options.maxPlayers || lastActor == RoomLimits::kActorNumber; }

bool HostedRoom::Matches(const Properties& filter) const {
  return options.visible && options.open && !IsFull() && std::ranges::all_of(filter.Entries(), [&](const auto& wanted) {
           return std::ranges::count(options.lobbyKeys, wanted.first) > 0 &&
                  options.properties[wanted.first] == wanted.second;
         });
}

std::variant<int, RoomError> HostedRoom::Admit(ClientId client, const wire::Enter& request, std::string ticket,
                                               int64_t now) {
  // A closed room still lets in whoever comes while it is empty. Both refusals come before a seat
  // or a number is taken, so they use up neither. A kept seat does not count as a player, so its
  // owner can find the room full.
  if (!options.open && !members.empty()) return RoomError::RoomClosed;
  if (IsFull()) return RoomError::RoomFull;
  // Numbers start at 1 and are given again only to the holder of a kept seat's ticket, which
  // leaves 0 free to mean failure.
  const int actor = request.way == wire::Enter::Way::Rejoin ? TakeKeptSeat(request.ticket, now) : ++lastActor;
  if (actor == 0) return RoomError::NoSeatToReturnTo;
  if (members.empty()) master = actor;
  const wire::PlayerEntered player{actor, request.nickName, Changed({}, request.playerProperties)};
  const auto [seat, _] = members.insert_or_assign(actor, Member{client, player, std::move(ticket), ChatAllowance(now)});
  BringUpToDate(seat->second, Timestamp(now));
  Broadcast(player, actor);
  return actor;
}

int HostedRoom::TakeKeptSeat(const std::string& ticket, int64_t now) {
  const auto seat = std::ranges::find(keptSeats, ticket, &KeptSeat::ticket);
  if (seat == keptSeats.end() || seat->until < now) return 0;
  const int actor = seat->actor;
  keptSeats.erase(seat);
  return actor;
}

void HostedRoom::BringUpToDate(const Member& newcomer, Timestamp now) {
  wire::Entered entered{name,   options.maxPlayers,    options.properties, {},
                        master, newcomer.player.actor, newcomer.ticket};
  for (const auto& [actor, member] : members) entered.players.push_back(member.player);
  constexpr auto kCatchingUp = wire::Backlog::CatchingUp;
  links.Tell(newcomer.client, std::move(entered), kCatchingUp);
  // Objects go before the calls, which are addressed to their views.
  for (const auto& [view, object] : objects) {
    links.Tell(newcomer.client, wire::Relayed{ControllerOf(object), now, object}, kCatchingUp);
  }
  for (const BufferedCall& each : bufferedCalls) {
    links.Tell(newcomer.client, wire::Relayed{each.sender, each.at, each.call}, kCatchingUp);
  }
}

void HostedRoom::Remove(int actor, Departure departure, int64_t now) {
  // The ticket has to be copied before the member is erased. A player lost at 10,000 may return up
  // to and including 70,000. With the list full, the oldest seat gives way.
  if (departure == Departure::Lost) {
    if (keptSeats.size() == RoomLimits::kPlayers) keptSeats.erase(keptSeats.begin());
    keptSeats.push_back({actor, members.at(actor).ticket, now + kSeatKeptMs});
  }
  members.erase(actor);
  if (members.empty()) return;
  // The new master, the lowest number present, must be set before the objects are sorted out: the
  // room's objects then already belong to it and stay, and only those of the player who left are
  // erased.
  if (master == actor) master = members.begin()->first;
  std::erase_if(objects, [&](const auto& object) { return ControllerOf(object.second) == actor; });
  std::erase_if(bufferedCalls, [&](const BufferedCall& each) { return each.sender == actor; });
  Broadcast(wire::PlayerLeft{actor, master}, actor);
}

void HostedRoom::Broadcast(const wire::Notice& notice, int exceptActor) {
  // Encoded once for all receivers. As actor numbers start at 1, an exceptActor of 0 leaves nobody
  // out.
  const wire::Bytes message = wire::Encode(notice);
  for (const auto& [actor, member] : members) {
    if (actor != exceptActor) links.Send(member.client, message, wire::DeliveryOf(notice));
  }
}

// ---- What players do

bool HostedRoom::Perform(int actor, wire::Action action, int64_t now) {
  // The overloads get the action by reference, so a stream's corrected stamp is in what is relayed
  // below.
  const Verdict verdict = std::visit([&](auto& each) { return Apply(actor, each, Timestamp(now)); }, action);
  if (verdict == Verdict::ToAll || verdict == Verdict::ToOthers) {
    Broadcast(wire::Relayed{actor, Timestamp(now), std::move(action)}, verdict == Verdict::ToAll ? 0 : actor);
  }
  return verdict != Verdict::Violation;
}

int HostedRoom::ControllerOf(const wire::Spawn& object) const {
  return object.ownership == Ownership::Room ? master : MakerOf(object.view);
}

bool HostedRoom::Controls(int actor, int view) const {
  const auto found = objects.find(view);
  return found != objects.end() && ControllerOf(found->second) == actor;
}

bool HostedRoom::MayWrite(int actor, std::string_view key, const RoomValue& value) const {
  const std::optional<int> owner = OwnerOfKey(key);
  // Player 3 may write "ft3" as it likes. The master may write keys without an owner, but another
  // player's key it can only clear, not set.
  return owner == actor || (actor == master && (!owner || !value.Exists()));
}

// The other players can fill only half of the table, so they cannot crowd out the master.
HostedRoom::Verdict HostedRoom::Apply(int actor, const wire::SetRoom& set, Timestamp) {
  // One key without the right to it turns down the whole set, so a change is never applied in
  // part.
  for (const auto& [key, value] : set.changes.Entries()) {
    if (!MayWrite(actor, key, value)) return Verdict::Ignore;
  }
  Properties changed = Changed(options.properties, set.changes);
  if (!Fits(changed, actor == master ? 1 : 2)) return Verdict::Ignore;
  options.properties = std::move(changed);
  return Verdict::ToAll;
}

HostedRoom::Verdict HostedRoom::Apply(int actor, const wire::SetPlayer& set, Timestamp) {
  wire::PlayerEntered& player = members.at(actor).player;
  Properties changed = Changed(player.properties, set.changes);
  // Only the player itself changes this table, so going over the limit cannot come from another
  // player's change that crossed this one.
  if (!Fits(changed)) return Verdict::Violation;
  player = {actor, set.nickName, std::move(changed)};
  return Verdict::ToAll;
}

HostedRoom::Verdict HostedRoom::Apply(int actor, const wire::Spawn& spawn, Timestamp) {
  if (MakerOf(spawn.view) != actor || !spawn.position.As<Vec3>() || !spawn.rotation.As<Quat>()) return Verdict::Ignore;
  // For a room object the second test lets only the master through.
  if (objects.contains(spawn.view) || ControllerOf(spawn) != actor) return Verdict::Ignore;
  const auto alike = std::ranges::count_if(objects, [&](const auto& object) {
    return object.second.ownership == spawn.ownership && ControllerOf(object.second) == actor;
  });
  if (spawn.ownership == Ownership::Player && alike == RoomLimits::kPlayerObjects) return Verdict::Violation;
  if (alike == RoomLimits::kRoomObjects) return Verdict::Ignore;  // an earlier master may have made them
  objects[spawn.view] = spawn;
  return Verdict::ToOthers;
}

HostedRoom::Verdict HostedRoom::Apply(int actor, const wire::Despawn& despawn, Timestamp) {
  if (!Controls(actor, despawn.view)) return Verdict::Ignore;
  objects.erase(despawn.view);
  // A newcomer would otherwise be sent calls to an object it is never told of.
  std::erase_if(bufferedCalls, [&](const BufferedCall& each) { return each.call.view == despawn.view; });
  return Verdict::ToOthers;
}

HostedRoom::Verdict HostedRoom::Apply(int actor, const wire::Call& call, Timestamp now) {
  if (!Controls(actor, call.view)) return Verdict::Ignore;
  if (call.name == ChatAllowance::kCallName && !members.at(actor).chat.Take(now)) return Verdict::Ignore;
  if (call.target == CallTarget::OthersBuffered) {
    if (call.argument.Bytes() > RoomLimits::kBufferedArgumentBytes) return Verdict::Violation;
    Buffer({actor, now, call});
  }
  return call.target == CallTarget::All ? Verdict::ToAll : Verdict::ToOthers;
}

bool HostedRoom::ChatAllowance::Take(Timestamp now) {
  // Three messages a second are 3 thousandths each millisecond. After a burst of five the store is
  // 0; 333 ms later it holds 999 and refuses, and one more millisecond makes 1002 and lets a
  // message through. A refused try loses nothing, as the time before it has been credited.
  const int64_t elapsed = std::max(0, MillisecondsBetween(std::exchange(takenAt, now), now));
  thousandths = std::min<int64_t>(thousandths + elapsed * kPerSecond, kBurst * 1000);
  if (thousandths < 1000) return false;
  thousandths -= 1000;
  return true;
}

// The sender's oldest give way until theirs are within both bounds.
void HostedRoom::Buffer(BufferedCall latest) {
  std::erase_if(bufferedCalls, [&](const BufferedCall& each) { return each.call.Fields() == latest.call.Fields(); });
  const auto isSenders = [&](const BufferedCall& each) { return each.sender == latest.sender; };
  const auto bytesOf = [](const BufferedCall& each) { return each.call.name.size() + each.call.argument.Bytes(); };
  size_t count = 1, bytes = bytesOf(latest);
  for (const BufferedCall& each : bufferedCalls | std::views::filter(isSenders)) {
    ++count;
    bytes += bytesOf(each);
  }
  // Calls stand in order of arrival, so the first match is the sender's oldest. The latest is
  // counted but not yet in the list, so any change to the limits must leave room for a single call
  // within both.
  while (count > RoomLimits::kBufferedCalls || bytes > RoomLimits::kBufferedBytes) {
    const auto oldest = std::ranges::find_if(bufferedCalls, isSenders);
    --count;
    bytes -= bytesOf(*oldest);
    bufferedCalls.erase(oldest);
  }
  bufferedCalls.push_back(std::move(latest));
}

// The writer's own stamp is free of the network's jitter, so it stands as long as it is believable.
HostedRoom::Verdict HostedRoom::Apply(int actor, wire::Stream& stream, Timestamp now) {
  const int ahead = MillisecondsBetween(now, stream.writtenAt);
  // A stamp 300 ms behind stays as it is; one 1500 ms ahead is cut to 1000 ahead.
  stream.writtenAt = Later(now, std::clamp(ahead, -kStreamStampToleranceMs, kStreamStampToleranceMs));
  return Controls(actor, stream.view) ? Verdict::ToOthers : Verdict::Ignore;
}

HostedRoom::Verdict HostedRoom::Apply(int actor, const wire::Close&, Timestamp) {
  if (actor != master) return Verdict::Ignore;
  // No player is told; the flag turns away later entries and keeps the room out of Matches.
  options.open = false;
  return Verdict::ToNobody;
}

}  // namespace qv
