/*
 * Parses text into a shared document and hands out Json values that each point at one node in it.
 * A Place shares ownership of its document, so a Json outlives the one it was taken from, and it
 * carries the path that error messages show. Conversions check the node's type and end in Reject,
 * which throws, when it does not fit.
 */
#include "engine/core/json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"

namespace qv {
namespace {

constexpr int kMaxDepth = 64;

struct Document {
  nlohmann::ordered_json root;
  std::string origin;
};

}  // namespace

struct Json::Place {
  std::shared_ptr<const Document> document;
  const nlohmann::ordered_json* value;  // null when absent
  std::string path;

  // The root's path is empty and takes no dot: `cars` is followed by `cars.id`. A null member
  // still gets its path, so a complaint can name what is absent.
  Place Member(std::string_view key, const nlohmann::ordered_json* member) const {
    return {document, member, fmt::format("{}{}{}", path, path.empty() ? "" : ".", key)};
  }
};

Json::Json(Place place) : place(std::make_shared<Place>(std::move(place))) {}

Json Json::Parse(std::string_view text, std::string origin) {
  const auto document = std::make_shared<Document>();
  document->origin = std::move(origin);
  const auto boundDepth = [&](int depth, auto, auto&) {
    if (depth > kMaxDepth) throw DataError(document->origin + " is nested too deeply");
    return true;
  };
  const auto invalidAt = [&](size_t byte) {
    const std::string_view read = text.substr(0, byte);
    return DataError(
        fmt::format("{} is not valid JSON (line {})", document->origin, std::ranges::count(read, '\n') + 1));
  };
  // The parser takes a NUL byte for the end of the text, and would ignore whatever follows it.
  if (const size_t nul = text.find('\0'); nul != text.npos) throw invalidAt(nul);
  // parse_error derives from the library's general exception and has to be caught first. A
  // DataError from boundDepth belongs to neither and passes through unchanged.
  try {
    document->root = nlohmann::ordered_json::parse(text, boundDepth);
  } catch (const nlohmann::json::parse_error& failure) {
    // The parser's own message quotes the text, which may be a secret.
    throw invalidAt(failure.byte - 1);
  } catch (const nlohmann::json::exception&) {
    throw DataError(document->origin + " holds a number that is out of range");
  }
  return Json(Place{document, &document->root, ""});
}

Json Json::ReadFile(const std::filesystem::path& file) {
  const auto text = qv::ReadFile(file);
  if (!text) throw DataError(file.string() + " cannot be read");
  return Parse(*text, file.string());
}

// Absence has three forms: a default Json without a place, a member that was not found, and a JSON
// null.
bool Json::Exists() const { return place && place->value && !place->value->is_null(); }

bool Json::IsString() const { return Exists() && place->value->is_string(); }

bool Json::IsNumber() const { return Exists() && place->value->is_number(); }

bool Json::IsArray() const { return Exists() && place->value->is_array(); }

bool Json::IsObject() const { return Exists() && place->value->is_object(); }

Json Json::operator[](std::string_view key) const {
  if (!place) return {};
  // Looking further into something absent only extends the path; the error comes when a value is
  // demanded. A value of another type is rejected at once.
  if (!Exists()) return Json(place->Member(key, nullptr));
  if (!IsObject()) Reject("must be an object");
  const auto found = place->value->find(std::string(key));
  return Json(place->Member(key, found == place->value->end() ? nullptr : &*found));
}

std::vector<Json> Json::Items() const {
  if (!IsArray()) Reject("must be a list");
  std::vector<Json> items;
  for (const auto& item : *place->value) {
    // The size before the push is this item's index.
    items.push_back(Json(Place{place->document, &item, fmt::format("{}[{}]", place->path, items.size())}));
  }
  return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  if (!IsObject()) Reject("must be an object");
  std::vector<std::pair<std::string, Json>> members;
  for (const auto& [key, member] : place->value->items()) members.emplace_back(key, Json(place->Member(key, &member)));
  return members;
}

void Json::Reject(std::string_view complaint) const {
  if (!place) throw DataError(fmt::format("a missing value {}", complaint));
  // A complaint about the root reads "cars.json: the whole must be an object".
  throw DataError(
      fmt::format("{}: {} {}", place->document->origin, place->path.empty() ? "the whole" : place->path, complaint));
}

void Json::Convert(bool& value) const {
  if (!Exists() || !place->value->is_boolean()) Reject("must be true or false");
  value = place->value->get<bool>();
}

void Json::Convert(int& value) const {
  // NaN equals nothing, so the one comparison below turns away what is not a number, 2.5
  // (truncated to 2) and 3e9 (held at the largest int), yet accepts 2.0.
  const double number = IsNumber() ? place->value->get<double>() : NAN;
  value = TruncateToInt(number);
  if (value != number) Reject("must be a whole number");
}

void Json::Convert(double& value) const {
  if (!IsNumber()) Reject("must be a number");
  value = place->value->get<double>();
}

void Json::Convert(float& value) const {
  const double number = As<double>();
  // Checked as a double, since 1e39 has no finite float to convert to.
  if (std::abs(number) > std::numeric_limits<float>::max()) Reject("is out of range");
  value = float(number);
}

void Json::Convert(std::string& value) const {
  if (!IsString()) Reject("must be a text");
  value = place->value->get<std::string>();
}

void Json::Convert(Vec2& value) const {
  // Goes through the list conversion, so a bad element is reported with its own index, such as
  // `size[1]`.
  const auto numbers = As<std::vector<float>>();
  if (numbers.size() != 2) Reject("must be two numbers");
  value = {numbers[0], numbers[1]};
}

void Json::Convert(Vec3& value) const {
  const auto numbers = As<std::vector<float>>();
  if (numbers.size() != 3) Reject("must be three numbers");
  value = {numbers[0], numbers[1], numbers[2]};
}

void Json::Convert(Color& value) const {
  const auto color = Color::Parse(As<std::string>());
  if (!color) Reject("must be a colour such as #FFCC02");
  value = *color;
}

}  // namespace qv
