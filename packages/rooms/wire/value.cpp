/*
 * Measures values, checks and repairs what a read hands out, and looks up and merges property
 * tables. The repairs act on the copy that As() makes, so the stored value, and with it Bytes()
 * and equality, keeps the form it arrived in.
 */
#include "packages/rooms/wire/value.h"

#include "engine/core/strings.h"

namespace qv {

size_t RoomValue::Bytes() const {
  constexpr size_t kLargestPlainValue = 24;
  constexpr size_t kLargestNumber = 5;
  if (const auto* text = std::get_if<std::string>(&data)) return kLargestPlainValue + text->size();
  // Ten numbers count as 24 + 5 * 10 = 74 bytes.
  if (const auto* list = std::get_if<std::vector<int>>(&data))
    return kLargestPlainValue + kLargestNumber * list->size();
  return kLargestPlainValue;
}

// NaN fails this comparison, so it is refused along with the infinities.
bool RoomValue::MakeUsable(float& number) { return std::abs(number) <= kMaxMagnitude; }

bool RoomValue::MakeUsable(std::string& text) {
  text = EncodeUtf8(DecodeUtf8(text));
  return true;
}

bool RoomValue::MakeUsable(Vec3& vector) {
  return MakeUsable(vector.x) && MakeUsable(vector.y) && MakeUsable(vector.z);
}

bool RoomValue::MakeUsable(Quat& rotation) {
  const float length = glm::length(rotation);
  // Written as a negation so that a NaN length is refused too. A length of 0.9 passes and is
  // scaled to 1.
  if (!(length > 0.5f && length < 2)) return false;
  rotation /= length;
  return true;
}

const RoomValue& Properties::operator[](std::string_view key) const {
  static const RoomValue kNothing;
  const auto found = table.find(key);
  return found == table.end() ? kNothing : found->second;
}

void Properties::Apply(const Properties& changes) {
  for (const auto& [key, value] : changes.table) {
    if (value.Exists()) {
      table.insert_or_assign(key, value);
    } else {
      table.erase(key);
    }
  }
}

size_t Properties::Bytes() const {
  size_t bytes = 0;
  for (const auto& [key, value] : table) bytes += key.size() + value.Bytes();
  return bytes;
}

}  // namespace qv
