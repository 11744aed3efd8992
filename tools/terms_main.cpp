// Lists the terms that the sources spell out and that some language lacks. Those that are put together as the game
// runs are found by playing: Localization::MissingTerms() has them.
#include <fmt/core.h>

#include <map>
#include <regex>

#include "engine/core/files.h"
#include "packages/localization/glossary.h"
#include "packages/localization/localization.h"

namespace {

namespace fs = std::filesystem;

// The text of neighbouring string literals.
std::string Spelled(std::string_view literals) {
  std::string text;
  bool within = false;
  for (size_t i = 0; i < literals.size(); ++i) {
    if (literals[i] == '"') {
      within = !within;
    } else if (literals[i] == '\\') {
      text += literals[++i] == 'n' ? '\n' : literals[i];
    } else if (within) {
      text += literals[i];
    }
  }
  return text;
}

// Each term, and a file that uses it.
std::map<std::string, fs::path> TermsIn(const fs::path& sources) {
  const std::regex use(R"re(\b(?:Term|SetTerm|Translate)\(\s*((?:"(?:[^"\\]|\\.)+"\s*)+)[,)])re");
  std::map<std::string, fs::path> terms;
  for (const char* folder : {"app", "content", "gameplay", "garage", "online", "progression", "services"}) {
    std::error_code noFolder;
    for (const auto& file : fs::recursive_directory_iterator(sources / folder, noFolder)) {
      if (file.path().extension() != ".cpp") continue;
      const std::string code = qv::ReadFile(file).value_or("");
      for (std::sregex_iterator match(code.begin(), code.end(), use), end; match != end; ++match) {
        terms.emplace(Spelled(match->str(1)), file.path().lexically_relative(sources));
      }
    }
  }
  return terms;
}

}  // namespace

int main(int argc, char** argv) {
  const auto terms = argc == 2 ? TermsIn(argv[1]) : std::map<std::string, fs::path>();
  if (terms.empty()) {
    fmt::print(stderr, "Usage: quorvane-terms SOURCE_FOLDER\n");
    return 2;
  }

  const qv::Glossary glossary(fs::path(argv[1]) / "assets/translations");
  int incomplete = 0;
  for (const auto& [term, file] : terms) {
    std::string lacking;
    for (const auto& language : qv::Localization::Languages().subspan(1)) {
      if (!glossary.Find(term, language.code)) lacking += " " + language.code;
    }
    if (lacking.empty()) continue;
    fmt::print("{}: \"{}\" lacks{}\n", file.string(), term, lacking);
    ++incomplete;
  }
  fmt::print("{} of {} terms lack a translation.\n", incomplete, terms.size());
  return incomplete > 0;
}
