#pragma once

#include "engine/ui/label.h"

namespace qv {

// The game's version, and the ways to its makers.
class SettingsMenu : public Component {
 public:
  Ref<Label> versionText;  // optional

  void OpenSupport() const;
  void OpenWebsite() const;
  void OpenPrivacy() const;
  void OpenTerms() const;

 protected:
  void OnStart() override;
};

}  // namespace qv
