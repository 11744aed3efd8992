#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qv {

// The drawer on the home screen. Its first tab pays a gift, once each, for visiting the makers' pages.
class MoreOptionsMenuManager : public Component {
 public:
  int rewardCount = 5000;  // gold for each gift
  Ref<Image> darkBackground;
  Ref<UiRect> menu;
  Ref<Canvas> canvas;
  Ref<UiRect> openMoreOptionsMenuButton;
  Ref<UiRect> buttonImage;
  Sprite checkedIconSprite;
  std::vector<Ref<Image>> rewardsIcons;  // these two by the positions of `freeGiftLinks`
  std::vector<Ref<Label>> rewardsTexts;
  Vec2 menuHiddenPosition;
  Vec2 menuActivePosition;
  Vec2 buttonDefaultPosition;
  Vec2 buttonOpenPosition;
  std::vector<Ref<Object>> contents;  // the tabs' pages
  std::vector<Ref<Image>> contentsButtonsImages;
  bool isMenuOpen = false;
  Color rewardsDisabledColor = Color::Hex(0x9C9C9C);
  bool animateMenuWhenMainScreenReturns = false;
  std::vector<std::string> freeGiftLinks = DefaultLinks();  // an empty one shares the game instead

  void ToggleVisibility() { isMenuOpen ? CloseMenu() : OpenMenu(); }

  void OpenMenu();
  void CloseMenu();
  void OpenTab(int index);
  void FreeGiftButtonClicked(int index);
  void RateButtonClicked() const;

 protected:
  NEEDS_WIRING(darkBackground, menu, canvas, openMoreOptionsMenuButton, buttonImage, checkedIconSprite)
  void OnEnable() override;
  void OnStart() override;

 private:
  static std::vector<std::string> DefaultLinks();

  void SetSwitchedOn(bool on);
  void Animate(bool opening);
  bool HasUnclaimedGift() const;
  void RefreshGifts();
  Routine PayGiftSoon(int index);
};

// For a button that opens a link.
class QuickLinkOpener : public Component {
 public:
  void OpenLink(const std::string& url) const;
};

}  // namespace qv
