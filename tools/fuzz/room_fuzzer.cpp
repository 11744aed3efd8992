// A libFuzzer target for all that reads a stranger's bytes: the decoders, and behind them the server's room logic.

#include <cstdlib>

#include "engine/core/log.h"
#include "server/room_service.h"

namespace qv {
namespace {

using Input = std::span<const uint8_t>;

constexpr int kClients = 3;

void Require(bool condition) {
  if (!condition) std::abort();
}

// What was understood must be understood the same way once it has been passed on.
void CheckDecoder(Input bytes, auto decode, auto encode) {
  const auto message = decode(bytes);
  if (!message) return;
  const wire::Bytes again = encode(*message);
  const auto reread = decode(again);
  Require(reread && encode(*reread) == again);
}

void CheckDecoders(Input bytes) {
  const auto encode = [](const auto& message) { return wire::Encode(message); };
  CheckDecoder(bytes, wire::DecodeRequest, encode);
  CheckDecoder(bytes, wire::DecodeNotice, encode);
  CheckDecoder(bytes, wire::DecodeValues, wire::EncodeValues);
  for (const RoomValue& value : wire::DecodeValues(bytes).value_or(std::vector<RoomValue>())) {
    Require(std::isfinite(value.Or(0.f) + glm::length(value.Or(Vec3())) + value.Or(Quat()).w));
    value.As<std::string>();
  }
}

// No client may be able to make the server say what another would choke on.
struct CheckedLinks final : ClientLinks {
  void Send(ClientId, Input message, wire::Delivery, wire::Backlog) override {
    Require(wire::DecodeNotice(message).has_value());
  }

  void Drop(ClientId) override {}
};

void Seat(RoomService& service, ClientId client) {
  const auto say = [&](const wire::Request& request) { service.Receive(client, wire::Encode(request)); };
  service.Connect(client, "fuzzer");
  say(wire::Hello{});
  say(wire::Enter{.way = client == 0 ? wire::Enter::Way::Create : wire::Enter::Way::Join, .name = "r"});
  say(wire::Spawn{(client + 1) * RoomLimits::kViewIdsPerActor, Ownership::Player, "Car", Vec3(), Quat()});
}

// The input as a conversation. Each turn is a byte for the speaker, a byte for the length, and the message; with no
// message the speaker loses the connection and makes a new one.
void CheckService(Input bytes) {
  CheckedLinks links;
  RoomService service(links, false);
  for (ClientId client = 0; client < kClients; ++client) Seat(service, client);
  for (int64_t now = 0; bytes.size() >= 2; service.SetTime(now += 5000)) {
    const ClientId speaker = bytes[0] % kClients;
    const Input message = bytes.subspan(2, std::min<size_t>(bytes[1], bytes.size() - 2));
    bytes = bytes.subspan(2 + message.size());
    if (message.empty()) {
      service.Disconnect(speaker, DisconnectCause::ByClient);
      service.Connect(speaker, "fuzzer");
      service.Receive(speaker, wire::Encode(wire::Request(wire::Hello{})));
    } else {
      service.Receive(speaker, message);
    }
  }
}

}  // namespace
}  // namespace qv

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qv::Log::SetSink([](qv::Log::Level, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const qv::Input input(data, size);
  qv::CheckDecoders(input);
  if (size > 2) qv::CheckDecoders(input.subspan(2));
  qv::CheckService(input);
  return 0;
}
