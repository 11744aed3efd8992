/*
 * Turns messages into MessagePack and back, guided by their C++ types. Writer's Put and Reader's
 * Get are matching sets of overloads that call themselves for whatever a value holds, so a type
 * added to one needs its counterpart in the other. A record becomes an array of its fields, and a
 * message list a pair of index and content. Encoding checks no limits; decoding accepts only one
 * whole message within them.
 */
#include "packages/rooms/wire/messages.h"

#include <bit>
#include <utility>

#define MSGPACK_NO_BOOST
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>

#include "engine/core/strings.h"

namespace qv::wire {
namespace {

template <class T>
concept Record = requires(T record) {
  record.Fields();
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

class Writer {
 public:
  static Bytes Encode(const auto& message) {
    Writer writer;
    writer.bytes.reserve(512);
    writer.Put(message);
    return std::move(writer.bytes);
  }

  void write(const char* data, size_t size) { bytes.insert(bytes.end(), data, data + size); }  // for the packer

 private:
  void Put(std::monostate) { packer.pack_nil(); }

  void Put(bool value) { value ? packer.pack_true() : packer.pack_false(); }

  // The packer picks the shortest form, so 5 takes a single byte.
  void Put(int value) { packer.pack_int32(value); }

  void Put(Enumeration auto value) { Put(int(value)); }

  // The packer would write a whole float as an integer, and it would arrive as one.
  void Put(float value) {
    constexpr uint8_t kFloat32 = 0xca;
    bytes.push_back(kFloat32);
    // The highest byte goes first: 1.0f has the bits 0x3f800000 and becomes ca 3f 80 00 00.
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(uint8_t(std::bit_cast<uint32_t>(value) >> shift));
  }

  void Put(const std::string& text) { packer.pack_str(text.size()).pack_str_body(text.data(), text.size()); }

  void Put(const Bytes& blob) {
    // This writes only the header; the content is appended directly.
    packer.pack_bin(blob.size());
    bytes.insert(bytes.end(), blob.begin(), blob.end());
  }

  void Put(Vec3 vector) { PutArray(vector.x, vector.y, vector.z); }

  void Put(Quat rotation) { PutArray(rotation.x, rotation.y, rotation.z, rotation.w); }

  void Put(const RoomValue& value) {
    // No index is written here, unlike for the message lists: the reader tells the kinds apart by
    // their MessagePack type and shape.
    std::visit([this](const auto& held) { this->Put(held); }, value.Raw());
  }

  void Put(const Properties& properties) {
    packer.pack_map(properties.Entries().size());
    for (const auto& [key, value] : properties.Entries()) {
      Put(key);
      Put(value);
    }
  }

  template <class T>
  void Put(const std::vector<T>& items) {
    packer.pack_array(items.size());
    for (const T& item : items) Put(item);
  }

  void Put(const Record auto& record) {
    std::apply([this](const auto&... fields) { this->PutArray(fields...); }, record.Fields());
  }

  template <class... Kinds>
  void Put(const std::variant<Kinds...>& choice) {
    // The index goes first, at every level: as a Request, Ping{7} becomes [1, [7]], and Raise{5},
    // which is an Action, becomes [4, [2, [5]]].
    std::visit([&](const auto& chosen) { this->PutArray(int(choice.index()), chosen); }, choice);
  }

  void PutArray(const auto&... items) {
    // A message without fields still writes an empty array, so Leave is [3, []].
    packer.pack_array(sizeof...(items));
    (Put(items), ...);
  }

  Bytes bytes;
  // It refers to this Writer, which must therefore stay where it was made; Encode moves out only
  // the bytes. It buffers nothing, so Put may append to the bytes between its calls.
  msgpack::packer<Writer> packer{*this};
};

// Each Get is false when what it is given has not the shape of what it fills.
class Reader {
 public:
  template <class T>
  static std::optional<T> Decode(std::span<const uint8_t> bytes, size_t maxBytes) {
    constexpr size_t kDepth = 8;
    if (bytes.empty() || bytes.size() > maxBytes) return {};
    // Too many items or too deep a nesting makes the unpacker throw, before any Get sees the
    // message.
    const msgpack::unpack_limit limit(RoomLimits::kItems, RoomLimits::kItems, bytes.size(), bytes.size(), 0, kDepth);
    try {
      // The zone owns the unpacked tree, while texts and blobs point into the input. Each Get has
      // to copy what it keeps, as the message outlives both.
      msgpack::zone zone;
      size_t used = 0;
      const Item root = msgpack::unpack(zone, reinterpret_cast<const char*>(bytes.data()), bytes.size(), used,
                                        ReferInPlace, nullptr, limit);
      T message;
      // Bytes left over after the first object spoil the whole message.
      if (used == bytes.size() && Get(root, message)) return message;
    } catch (const msgpack::unpack_error&) {
      return {};
    }
    return {};
  }

 private:
  using Item = msgpack::object;
  using Type = msgpack::type::object_type;

  static bool ReferInPlace(Type, size_t, void*) { return true; }

  static std::span<const Item> Items(const Item& array) { return {array.via.array.ptr, array.via.array.size}; }

  static bool Get(const Item& item, bool& value) {
    if (item.type != Type::BOOLEAN) return false;
    value = item.via.boolean;
    return true;
  }

  static bool Get(const Item& item, int& value) {
    // The range check refuses a number such as 3'000'000'000, which the cast would otherwise wrap.
    if (item.type == Type::POSITIVE_INTEGER && std::in_range<int>(item.via.u64)) {
      value = int(item.via.u64);
    } else if (item.type == Type::NEGATIVE_INTEGER && std::in_range<int>(item.via.i64)) {
      value = int(item.via.i64);
    } else {
      return false;
    }
    return true;
  }

  template <Enumeration T>
  static bool Get(const Item& item, T& value) {
    int number = 0;
    // Last has to move along when an enumeration grows. For Ownership 0 and 1 pass, and 2 does
    // not.
    if (!Get(item, number) || number < 0 || number > int(T::Last)) return false;
    value = T(number);
    return true;
  }

  static bool Get(const Item& item, float& value) {
    if (item.type != Type::FLOAT32) return false;
    // The unpacker has widened the float to a double, so narrowing it gives back the same value.
    value = float(item.via.f64);
    return true;
  }

  // Outside a value every text is a name.
  static bool Get(const Item& item, std::string& name) {
    if (item.type != Type::STR || item.via.str.size > RoomLimits::kNameBytes) return false;
    name.assign(item.via.str.ptr, item.via.str.size);
    // Text that does not survive decoding and encoding unchanged is refused.
    return name == EncodeUtf8(DecodeUtf8(name));
  }

  static bool Get(const Item& item, Bytes& blob) {
    if (item.type != Type::BIN) return false;
    blob.assign(item.via.bin.ptr, item.via.bin.ptr + item.via.bin.size);
    return true;
  }

  static bool Get(const Item& item, Vec3& vector) { return GetArray(item, vector.x, vector.y, vector.z); }

  static bool Get(const Item& item, Quat& turn) { return GetArray(item, turn.x, turn.y, turn.z, turn.w); }

  static bool Get(const Item& item, RoomValue& value) {
    // Taken directly, since the overload for names would impose their limit on length.
    if (item.type == Type::STR) value = std::string(item.via.str.ptr, item.via.str.size);
    // Nil leaves the value untouched, so callers pass a fresh one. Whole numbers fail as floats,
    // so [1, 2, 3] is not taken for a Vec3 but ends as a list of int.
    return item.type == Type::STR || item.type == Type::NIL || GetAs<float>(item, value) || GetAs<bool>(item, value) ||
           GetAs<int>(item, value) || GetAs<Vec3>(item, value) || GetAs<Quat>(item, value) ||
           GetAs<std::vector<int>>(item, value);
  }

  static bool Get(const Item& item, Properties& properties) {
    if (item.type != Type::MAP) return false;
    for (const msgpack::object_kv& entry : std::span(item.via.map.ptr, item.via.map.size)) {
      std::string key;
      RoomValue value;
      if (!Get(entry.key, key) || !Get(entry.val, value)) return false;
      properties.Set(key, std::move(value));
    }
    return true;
  }

  template <class T>
  static bool Get(const Item& item, std::vector<T>& items) {
    if (item.type != Type::ARRAY) return false;
    // The unpacker has already refused arrays beyond kItems, which bounds this reservation.
    items.reserve(item.via.array.size);
    return std::ranges::all_of(Items(item), [&](const Item& each) { return Get(each, items.emplace_back()); });
  }

  static bool Get(const Item& item, Record auto& record) {
    // Fields() gives references, so this fills the record itself. After a failure it may be half
    // filled, and Decode drops it.
    return std::apply([&](auto&... fields) { return GetArray(item, fields...); }, record.Fields());
  }

  template <class... Kinds>
  static bool Get(const Item& item, std::variant<Kinds...>& choice) {
    int kind = 0;
    if (item.type != Type::ARRAY || item.via.array.size != 2 || !Get(Items(item)[0], kind)) return false;
    int index = 0;
    const auto isNext = [&] { return index++ == kind; };
    // Each kind in turn raises the index until it meets the number: for 2, the third kind is
    // emplaced and read. If that read fails, or the number fits no kind, the rest are passed over
    // and the result is false.
    return ((isNext() && Get(Items(item)[1], choice.template emplace<Kinds>())) || ...);
  }

  template <class T>
  static bool GetAs(const Item& item, RoomValue& value) {
    // Reading into a local leaves the value as it was when this kind does not fit, ready for the
    // next attempt.
    T read{};
    if (!Get(item, read)) return false;
    value = std::move(read);
    return true;
  }

  static bool GetArray(const Item& item, auto&... fields) {
    [[maybe_unused]] size_t next = 0;
    // The count must match exactly, so a missing or an extra field is refused. The fold runs from
    // left to right, which keeps next in step with the fields.
    return item.type == Type::ARRAY && item.via.array.size == sizeof...(fields) &&
           (Get(Items(item)[next++], fields) && ...);
  }
};

}  // namespace

Bytes Encode(const Request& request) { return Writer::Encode(request); }

Bytes Encode(const Notice& notice) { return Writer::Encode(notice); }

Bytes EncodeValues(const std::vector<RoomValue>& values) { return Writer::Encode(values); }

std::optional<Request> DecodeRequest(std::span<const uint8_t> bytes) {
  return Reader::Decode<Request>(bytes, RoomLimits::kRequestBytes);
}

std::optional<Notice> DecodeNotice(std::span<const uint8_t> bytes) {
  // The bound is 64 times that of a request; a single Entered carries the properties of the room
  // and of its players.
  return Reader::Decode<Notice>(bytes, RoomLimits::kNoticeBytes);
}

std::optional<std::vector<RoomValue>> DecodeValues(std::span<const uint8_t> bytes) {
  return Reader::Decode<std::vector<RoomValue>>(bytes, RoomLimits::kRequestBytes);
}

}  // namespace qv::wire
