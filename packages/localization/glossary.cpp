/*
 * Reads a folder's JSON files once, in the constructor, and answers every lookup from memory after
 * that. Each file is read whole into a table of its own before it is merged, so one that fails
 * halfway adds nothing.
 */
#include "packages/localization/glossary.h"

#include <set>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace qv {
namespace {

std::set<std::filesystem::path> JsonFilesIn(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> files;
  std::error_code noFolder;
  // The directory comes in no fixed order, hence the sorted set. With the error code a folder that
  // cannot be opened yields no files instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(folder, noFolder)) {
    if (entry.path().extension() == ".json") files.insert(entry.path());
  }
  return files;
}

}  // namespace

Glossary::Glossary(const std::filesystem::path& folder) {
  for (const std::filesystem::path& file : JsonFilesIn(folder)) {
    try {
      // merge leaves texts that are already there alone, which is why the earlier file wins.
      for (auto& [term, texts] : Read(file)) terms[term].merge(texts);
    } catch (const DataError& error) {
      Log::Error("[Localization] {}", error.what());
    }
  }
  // Waits until all files are merged; done sooner, it would block an English text from a later
  // file.
  for (auto& [term, texts] : terms) texts.try_emplace("en", term);
}

const std::string* Glossary::Find(std::string_view term, std::string_view language) const {
  const auto texts = terms.find(term);
  if (texts == terms.end()) return nullptr;
  const auto text = texts->second.find(language);
  return text == texts->second.end() ? nullptr : &text->second;
}

Glossary::Terms Glossary::Read(const std::filesystem::path& file) {
  Terms read;
  for (const auto& [term, entry] : Json::ReadFile(file).Members()) {
    Texts& texts = read[term];
    for (const auto& [language, text] : entry.Members()) texts[language] = text.As<std::string>();
  }
  return read;
}

}  // namespace qv
