#include "content/props/smashable_props.h"
#include "content/workshops/workshops.h"
#include "content/workshops/yard.h"

namespace qv {

// One of each material in the car's way, and one of each beside it.
void Workshop::BuildProps(Scene& scene) {
  AddYard(scene);
  AddPlayer(scene);
  for (const auto material : {PropMaterial::Wood, PropMaterial::Metal, PropMaterial::Glass, PropMaterial::Stone}) {
    const auto place = float(material);
    AddSmashableProp(scene, material, {0, 0, 25 + 15 * place});
    AddSmashableProp(scene, material, {place < 2 ? 3 * place - 6 : 3 * place - 3, 0, 5});
  }
}

}  // namespace qv
