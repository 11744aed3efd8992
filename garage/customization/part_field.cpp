/*
 * Ties one value of a part's record to the key it is stored under, so that records can be read,
 * checked, stored and copied field by field whatever their types. Each field points into the
 * record it was made from and must not outlive it.
 */
#include "garage/customization/part_field.h"

#include "engine/store/prefs.h"

namespace qv {
namespace {

void ReadInto(int& value, std::string_view key) { value = Prefs::GetInt(key, value); }

void ReadInto(float& value, std::string_view key) { value = Prefs::GetFloat(key, value); }

void ReadInto(std::string& value, std::string_view key) { value = Prefs::GetString(key, value); }

}  // namespace

PartField PartField::Index(std::string key, int& index, size_t count) {
  // The check reads the value when it is called, so a field made before Read() judges what was
  // read.
  return {std::move(key), &index, [&index, count] { return index >= 0 && size_t(index) < count; }};
}

PartField PartField::Amount(std::string key, float& amount, SettingRange range) {
  return {std::move(key), &amount, [&amount, range] { return range.Contains(amount); }};
}

bool PartField::IsAt(const void* value) const {
  return std::visit([value](const void* own) { return own == value; }, place);
}

void PartField::Read() const {
  std::visit([this](auto* value) { ReadInto(*value, key); }, place);
}

void PartField::Store() const {
  std::visit([this](auto* value) { Prefs::Set(key, *value); }, place);
}

void PartField::Delete() const { Prefs::Delete(key); }

void PartField::CopyFrom(const PartField& other) const {
  // std::get throws if the two fields hold different types, so both must stand at the same place
  // in their lists.
  std::visit([&]<class T>(T* value) { *value = *std::get<T*>(other.place); }, place);
}

}  // namespace qv
