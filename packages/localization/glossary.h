#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace qv {

// The texts of every term in every language.
class Glossary {
 public:
  // Merges the folder's JSON files in the order of their names; where two give the same text, the first holds. A file
  // that is malformed is reported and left out.
  explicit Glossary(const std::filesystem::path& folder);

  // Null if that language lacks it. A known term without an English text is its own.
  const std::string* Find(std::string_view term, std::string_view language) const;

 private:
  using Texts = std::map<std::string, std::string, std::less<>>;  // by language code
  using Terms = std::map<std::string, Texts, std::less<>>;

  static Terms Read(const std::filesystem::path& file);

  Terms terms;
};

}  // namespace qv
