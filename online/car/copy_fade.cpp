#include "online/car/copy_fade.h"

#include "engine/core/clock.h"
#include "online/car/network_player_vehicle.h"

namespace qv {

void CopyFade::OnUpdate() {
  const float target = isPresent ? 1.f : 0.f;
  if (opacity == target) return;
  if (surfaces.empty()) Remember();
  opacity = MoveTowards(opacity, target, Clock::Delta() / fadeTime);
  opacity == 1 ? Restore() : Apply();
}

void CopyFade::Remember() {
  for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>()) {
    for (int slot = 0; slot < std::ssize(renderer->slots); ++slot) {
      const Material& material = *renderer->slots[slot].material;
      surfaces.push_back({*renderer, slot, material.blend, material.color.a, renderer->Enabled()});
    }
  }
  if (const auto* tag = Owner().GetInChildren<PlayerInformation>()) {
    nameTag = tag->Owner();
    nameTagWasShown = nameTag->ActiveSelf();
  }
}

void CopyFade::Apply() {
  for (const Surface& surface : surfaces) {
    if (!surface.renderer) continue;
    Material& material = surface.renderer->OwnMaterial(surface.slot);
    if (surface.blend == Blend::Opaque) material.blend = Blend::Alpha;
    material.color.a = surface.alpha * opacity;
    surface.renderer->SetEnabled(surface.enabled && opacity > 0);
  }
  if (nameTag) nameTag->SetActive(nameTagWasShown && opacity > 0);
}

void CopyFade::Restore() {
  for (const Surface& surface : surfaces) {
    if (!surface.renderer) continue;
    Material& material = surface.renderer->OwnMaterial(surface.slot);
    material.blend = surface.blend;
    material.color.a = surface.alpha;
    surface.renderer->SetEnabled(surface.enabled);
  }
  if (nameTag) nameTag->SetActive(nameTagWasShown);
  surfaces.clear();
}

}  // namespace qv
