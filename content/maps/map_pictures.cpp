#include "content/maps/highway_map.h"
#include "content/maps/open_world_map.h"
#include "engine/scene/resources.h"
#include "engine/ui/image.h"

namespace qv {
namespace {

constexpr IVec2 kPictureSize{680, 510};  // as a card on the road screen shows it at 1920 x 1080

void RegisterPictures(const auto& maps) {
  for (const auto& map : maps) {
    Resources::Add<Sprite>(fmt::format("Maps/{}", map.sceneName), [&map] {
      return Sprite{PortraitTexture(kPictureSize, [&map] { return map.MakePortrait(); })};
    });
  }
}

}  // namespace

void RegisterMapPictures() {
  RegisterPictures(HighwayMap::All());
  RegisterPictures(OpenWorldMap::All());
}

}  // namespace qv
