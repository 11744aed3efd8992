#pragma once

#include "engine/ui/image.h"
#include "garage/lists/option_list.h"

namespace qv {

// A car, or something to dress it or its driver in.
struct CustomizationParts_ListData : OptionEntry {
  struct Properties {
    int partId = -1;
    bool isUnlocked = false;
    bool isNew = false;
    bool isFlag = false;
    Sprite partSprite;
    Color partColor = kWhite;
  };

  Properties properties;

  CustomizationParts_ListData(Properties properties) : properties(std::move(properties)) {}

  int Id() const { return properties.partId; }
};

// A picture, under a lock until the thing is owned.
class CustomizationParts_ListItem : public OptionCell<CustomizationParts_ListData> {
 public:
  Color defaultBackgroundColor;
  Color selectedBackgroundColor;
  Ref<Image> backgroundImage;
  Ref<Image> optionImage;
  Ref<Object> lockedOverlayGO;
  Ref<Object> newLabel;
  Ref<Object> flagsOptionParent;
  Ref<Image> flagIcon;

 protected:
  NEEDS_WIRING(backgroundImage, optionImage, lockedOverlayGO, newLabel, flagsOptionParent, flagIcon)

  void Show() override;
  void OnDataUpdated() override;
  void SelectedChanged(bool selected) override;
};

class CustomizationPartsList : public OptionList<CustomizationParts_ListItem> {
 public:
  // The entry keeps its place.
  void Unlock(int id);

  // Lets go of the entries and of their pictures.
  void Clear();
};

// No picture when there is none of that path.
Sprite LoadSprite(std::string_view path);

}  // namespace qv
