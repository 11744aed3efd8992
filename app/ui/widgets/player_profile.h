#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

// The parts of a player's badge.
namespace qv {

class PlayerPicture : public Component {
 public:
  Ref<Image> picture;
  Ref<Image> background;
  Ref<Image> frame;
};

class PlayerProfile : public Component {
 public:
  Ref<PlayerPicture> playerPictureManager;
  Ref<Label> playerNameText;
  Ref<Label> playerLevelText;
};

}  // namespace qv
