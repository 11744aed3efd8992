/*
 * Defines the driver's suits and puts them on figures. RegisterSuits makes a body material, a
 * helmet material and a portrait for each style, and the portrait loads the two materials by the
 * names under which they were registered. Dress gives a figure's renderers to a
 * CharacterCustomizer on its root.
 */
#include "content/cars/customization/suits.h"

#include "content/cars/parts/car_part.h"
#include "engine/scene/resources.h"

namespace qv {
namespace {

struct SuitStyle {
  uint32_t body, stripes, helmet, helmetStripes;
};

constexpr std::array<SuitStyle, 6> kStyles{{
    {0x2A3550, 0xFFCC02, 0xF4F6FA, 0xFFCC02},
    {0xD8202A, 0xF4F6FA, 0xD8202A, 0xF4F6FA},
    {0xEEF0F4, 0x1F56C8, 0x1F56C8, 0xF4F6FA},
    {0x14964E, 0xC8F03C, 0xC8F03C, 0x14171D},
    {0x6A2BD0, 0x00D8FE, 0xFF4FB0, 0x00D8FE},
    {0x191B20, 0xE8B838, 0xE8B838, 0x191B20},
}};

}  // namespace

void RegisterSuits() {
  for (size_t id = 0; id < kStyles.size(); ++id) {
    const SuitStyle& style = kStyles[id];
    // The index is the id in the names, so reordering kStyles changes which suit an id means.
    const std::string body = fmt::format("Suits/{}/Body", id), helmet = fmt::format("Suits/{}/Helmet", id);
    Resources::Add<Material>(body,
                             [&style] { return SuitMaterial(Color::Hex(style.body), Color::Hex(style.stripes)); });
    Resources::Add<Material>(
        helmet, [&style] { return HelmetMaterial(Color::Hex(style.helmet), Color::Hex(style.helmetStripes)); });
    // The names are captured by value, since these strings end with each turn of the loop.
    AddPortraitSprite(fmt::format("Sprites/Suits/{}", id), {256, 256}, [body, helmet] {
      return DriverPortrait(Resources::Load<Material>(body), Resources::Load<Material>(helmet));
    });
  }
}

CharacterCustomizer& Dress(const DriverFigure& figure) {
  auto& customizer = figure.root.Add<CharacterCustomizer>();
  // The lists are copied as they stand, so the figure must have all its renderers by now; a part
  // added later would not be in them.
  customizer.helmetMeshRenderers.assign(figure.helmet.begin(), figure.helmet.end());
  customizer.bodyMeshRenderers.assign(figure.body.begin(), figure.body.end());
  return customizer;
}

// The figure may be a temporary: the customizer has its own copies of the lists and belongs to the
// root object.
CharacterCustomizer& AddSuitedDriver(Object& parent) { return Dress(DriverFigure::Standing(parent)); }

}  // namespace qv
