/*
 * Builds the signs that stand over cars and places in a room: name tags, emote bubbles and
 * markers. RegisterOnlineSigns files templates for emotes and markers under resource paths,
 * together with the lettering that names are fitted to, while AddNameTag and FinishMarkerLook
 * serve their callers directly. Tags and emotes share AddSign, which makes a canvas in the world
 * with a Billboard, and the markers share BuildMarkerLook.
 */
#include "content/screens/online/signs.h"

#include "content/ui/behaviours.h"
#include "content/ui/screens.h"
#include "engine/scene/resources.h"
#include "online/car/network_player_vehicle.h"
#include "online/online_helper_tools.h"
#include "online/online_highway_game.h"
#include "online/room/emotes.h"
#include "packages/markers/billboard.h"
#include "packages/markers/markers.h"

namespace qv {
namespace {

using namespace Theme;

constexpr float kEmoteSeconds = 2;
constexpr Vec2 kNameTagSize{680, 80};  // a name of 20 of the widest letters fits
constexpr float kNameTagReach = 45;    // m: a marker takes over from there
// m from the eye: a car this near is plain to see, and beside the player's its tag would sit under the dials
constexpr float kNameTagNearest = 10;

// A canvas in the world that stands on its object's origin.
Widget AddSign(Object& object, Vec2 size) {
  const Widget sign = Widget(object).Sized(size.x, size.y);
  // The pivot is the middle of the lower edge, so the sign grows upwards from the origin and never
  // sinks below it.
  sign.Get<UiRect>().pivot = {0.5f, 0};
  sign.Add<Canvas>().space = Canvas::Space::World;
  auto& billboard = sign.Add<Billboard>();
  // At this scale an emote of 112 units is about 0.73 m wide, and a name tag of 680 units 4.42 m.
  billboard.metresPerUnit = 0.0065f;
  billboard.steadyFrom = 7;
  billboard.steadyTo = 24;  // then it shrinks, and hides none of the traffic
  return sign;
}

// ---- Emotes

struct EmoteDesign {
  const char* name;
  Icon icon;
  Color color;
};

// An emote's id is its place here.
constexpr EmoteDesign kEmotes[] = {
    {"Wave", Icon::Wave, kGold},     {"Like", Icon::Like, kGood},        {"Laugh", Icon::Laughing, kGold},
    {"Love", Icon::Heart, kBad},     {"Fire", Icon::Flame, kBad},        {"Party", Icon::Celebration, kDiamond},
    {"Cry", Icon::Crying, kDiamond}, {"Dislike", Icon::Dislike, kMuted},
};

void BuildEmote(Object& root, const EmoteDesign& design) {
  const Widget bubble = AddSign(root, Vec2(112)).Plate(design.color, kRound).Filling();
  bubble.Glyph(design.icon, 76).Tinted(kGround).At(Spot::Centre);
  FadingAfter(PoppingIn(bubble, 0.2f), kEmoteSeconds);
}

// Files a template for each emote and then a catalogue that refers to them by path.
void RegisterEmotes() {
  Emotes catalogue;
  for (const EmoteDesign& design : kEmotes) {
    const std::string path = fmt::format("Emotes/{}", design.name);
    // The design is captured by reference, which holds because kEmotes is a constant of the whole
    // file. A local table would be gone by the time a template is built.
    Resources::Add<Template>(path, [&design] {
      return Template{design.name, [&design](Object& root) { BuildEmote(root, design); }};
    });
    // The size before the push is the id, so "Wave" gets 0 and "Like" gets 1. The icon is left
    // empty for now.
    catalogue.emotes.push_back({int(catalogue.emotes.size()), {}, path});
  }
  // The sprites are looked up inside this function and not during registration. The id serves as
  // the index into kEmotes, so the ids must keep to the table's order.
  Resources::Add<Emotes>(Emotes::kPath, [catalogue] {
    Emotes pictured = catalogue;
    for (Emotes::Emote& emote : pictured.emotes) emote.icon = SpriteOf(kEmotes[emote.id].icon);
    return pictured;
  });
}

// ---- Markers

void BuildMarkerLook(Object& root, Icon icon, Color color) {
  const Widget marker = Widget(root).Sized(48, 48);
  auto& view = marker.Add<MarkerView>();
  marker.Plate(color, kRound).Filling().Glyph(icon, 32).Tinted(kGround).At(Spot::Centre);
  // The area has the marker's own size and the arrow lies 36 units above its top edge, so turning
  // the area carries the arrow around the disc.
  const Widget pointer = marker.Area("Pointer").Filling();
  pointer.Glyph(Icon::Up).Tinted(color).At(Spot::Top, {0, -36});
  view.pointer = pointer;
  // The marker is 48 units wide, so at 56 the distance begins 8 units beyond its right edge.
  const Widget distance = marker.Row(4).Plated(kGlass, kRound).Padded(12, 2).At(Spot::Left, {56, 0});
  view.distanceText = distance.Figure().Named("MarkerDistance").TextSize(kSmallestText);
  distance.Note(Term("m")).Tinted(kText);
}

// The path is kept as a pointer and its text is not copied, so it must last as long as the
// registration. `build` is a plain function pointer, so a lambda passed here cannot capture
// anything.
void AddTemplate(const char* path, void (*build)(Object&)) {
  Resources::Add<Template>(path, [=] { return Template{path, build}; });
}

void RegisterMarkers() {
  AddTemplate(OnlineHighwayGame::kPlayerMarker, [](Object& root) { root.Add<MarkerOrigin>(); });
  AddTemplate(OnlineHighwayGame::kMarkerSystem, [](Object& root) {
    // Clear of the controls in the corners.
    root.Add<MarkerSystem>().area =
        AddCanvas(root, Depth::Picture).Area("Markers").Get<UiRect>().Fill(580, 90, 760, 200);
  });
  AddTemplate(OnlineHighwayGame::kOtherPlayerMarker, [](Object& root) {
    auto& marker = root.Add<Marker>();
    marker.look = {"Player Marker", [](Object& look) { BuildMarkerLook(look, Icon::Car, kDiamond); }};
    marker.lift = 100;  // over its name tag
    // Keeps the marker off a car whose tag can be read. At 30 m there is the tag and no marker,
    // and at 60 m the marker shows.
    marker.hideWithin = kNameTagReach;
  });
}

}  // namespace

PlayerInformation& AddNameTag(Object& parent) {
  const Widget sign = AddSign(parent.AddChild("Name Tag"), kNameTagSize).Hidden();
  sign.Get<Billboard>().hideNearer = kNameTagNearest;
  // The sign keeps its full size whatever the name, and the visible plate stands at its foot.
  const Widget plate = sign.Column(0).Centred().Plated(kGlass).Padded(kGap, 4).At(Spot::Bottom, {});
  auto& tag = sign.Add<PlayerInformation>();
  tag.playerNickNameText = plate.Text().Named("playerNickNameText").Verbatim();
  tag.playerVehicleSpecsText = plate.Caption().Named("playerVehicleSpecsText").Tinted(kGold);
  return tag;
}

Template FinishMarkerLook() {
  return {"Finish Marker", [](Object& root) { BuildMarkerLook(root, Icon::Flag, kGold); }};
}

void RegisterOnlineSigns() {
  Resources::Add<OnlineHelperTools::NickNameLettering>(OnlineHelperTools::NickNameLettering::kPath, [] {
    // The tag's width less the plate's padding on both sides, so a name that is fitted to this
    // width also fits the plate in AddNameTag.
    return OnlineHelperTools::NickNameLettering{{TextFont(), kBodyText}, kNameTagSize.x - 2 * kGap};
  });
  RegisterEmotes();
  RegisterMarkers();
}

}  // namespace qv
