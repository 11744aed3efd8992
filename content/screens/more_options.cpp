/*
 * Builds a drawer with two tabs, gifts and links, and wires it to a MoreOptionsMenuManager, which
 * receives the pages, tab icons, reward labels and positions. The manager finds tabs and gifts by
 * number, so the order of building is the order of its lists. Buttons call the manager, except two
 * links that go through a QuickLinkOpener.
 */
#include "content/screens/more_options.h"

#include "app/common_variables.h"
#include "app/home/more_options_menu_manager.h"
#include "content/ui/choices.h"

namespace qv {

using namespace Theme;

namespace {

void AddGifts(const Widget& page, MoreOptionsMenuManager& menu) {
  // The order matters: a gift's position is the number passed to FreeGiftButtonClicked and its
  // place in both reward lists. Instagram is 0 and Telegram is 6.
  const std::pair<Icon, Phrase> gifts[] = {{Icon::Photo, Plain("Instagram")}, {Icon::Music, Plain("TikTok")},
                                           {Icon::Video, Plain("YouTube")},   {Icon::Share, Term("Invite a friend")},
                                           {Icon::Like, Plain("Facebook")},   {Icon::Chat, Plain("Discord")},
                                           {Icon::Send, Plain("Telegram")}};
  for (int index = 0; const auto& [icon, name] : gifts) {
    const Widget reward =
        Entry(page, name, icon, ACTION(menu, FreeGiftButtonClicked, index++)).Tall(kTouch).Amount(Icon::Gold);
    menu.rewardsIcons.push_back(reward);
    menu.rewardsTexts.push_back(reward);
  }
}

void AddLinks(const Widget& page, MoreOptionsMenuManager& menu) {
  using namespace COMMON_VARIABLES::LINKS;
  auto& opener = page.Add<QuickLinkOpener>();
  Entry(page, Term("Rate the game"), Icon::Star, ACTION(menu, RateButtonClicked));
  Entry(page, Term("Web site"), Icon::Globe, ACTION(opener, OpenLink, Website()));
  Entry(page, Term("Meet other drivers"), Icon::People, ACTION(opener, OpenLink, Discord()));
}

void AddTabs(const Widget& drawer, MoreOptionsMenuManager& menu) {
  const Widget tabs = drawer.Grid(2, {0, kTouch});
  const auto tab = [&](const Phrase& name, Icon icon) {
    // The page isn't in the list yet, so its size is this tab's number: 0 for the gifts, 1 for the
    // links.
    const Widget button = tabs.Button(name, icon, ACTION(menu, OpenTab, int(menu.contents.size())));
    button.TextSize(kBodyText).Padded(kGap, 0).Plated(kGround);
    menu.contentsButtonsImages.push_back(Widget(*button.Root().Find("Icon")));
    const Widget page = drawer.Column(kGap / 2);
    menu.contents.push_back(page);
    return page;
  };
  AddGifts(tab(Term("Free gifts"), Icon::Gift), menu);
  AddLinks(tab(Term("Links"), Icon::Globe), menu);
}

}  // namespace

Action AddMoreOptions(const Widget& screen) {
  const Widget whole = screen.Area("More Options").Filling();
  auto& menu = whole.Add<MoreOptionsMenuManager>();
  menu.checkedIconSprite = SpriteOf(Icon::Check);

  const Widget canvas = whole.Area("Canvas").Filling().Hidden();
  menu.canvas = canvas.Add<Canvas>();
  canvas.Add<GraphicRaycaster>();
  menu.darkBackground = DrawerVeil(canvas, ACTION(menu, CloseMenu));

  const Widget drawer = Drawer(canvas);
  menu.menu = drawer;
  menu.menuHiddenPosition = DrawerHiddenPosition();
  DrawerHeader(drawer, Term("Extras"), ACTION(menu, CloseMenu));
  AddTabs(drawer, menu);

  // The handle is a child of the whole, not of the hidden canvas, so it can still be pressed while
  // the drawer is closed.
  const Widget handle = whole.IconButton(Icon::Left, ACTION(menu, ToggleVisibility)).At(Spot::Right, {});
  handle.Get<Image>().cornerRadii = {kRadius, 0, 0, kRadius};
  menu.openMoreOptionsMenuButton = handle;
  menu.buttonImage = Widget(*handle.Root().Find("Icon"));
  // The opposite of the drawer's hidden offset: if the drawer hides 600 to the right, the handle
  // moves 600 to the left on opening.
  menu.buttonOpenPosition = -DrawerHiddenPosition();
  return {"OpenMoreOptions", ACTION(menu, OpenMenu).run};
}

}  // namespace qv
