/*
 * Moves a car copy's opacity towards shown or gone a little on every update and writes it to the
 * copy's materials. The first update of a fade records how everything looked, the following ones
 * work from that record, and reaching full opacity puts it all back and drops the record.
 */
#include "online/car/copy_fade.h"

#include "engine/core/clock.h"
#include "engine/particles/particle_system.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "online/car/network_player_vehicle.h"

namespace qv {

void CopyFade::OnUpdate() {
  const float target = isPresent ? 1.f : 0.f;
  if (opacity == target) return;
  // An empty list means that no fade is under way. One that turns round halfway keeps its first
  // record, or half-faded values would be taken for the car's own.
  if (surfaces.empty()) Remember();
  // With a fade time of 0.5 s, a frame of 0.02 s moves it by 0.04, so a whole fade takes 25
  // frames.
  opacity = MoveTowards(opacity, target, Clock::Delta() / fadeTime);
  opacity == 1 ? Restore() : Apply();
}

void CopyFade::Remember() {
  for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>()) {
    for (int slot = 0; slot < std::ssize(renderer->slots); ++slot) {
      const Material& material = *renderer->slots[slot].material;
      surfaces.push_back(
          {*renderer, slot, material.blend, material.color.a, material.writesDepth, renderer->Enabled()});
    }
  }
  RememberSwitches(Owner().GetAllInChildren<Light>());
  RememberSwitches(Owner().GetAllInChildren<LensFlare>());
  RememberSwitches(Owner().GetAllInChildren<ParticleSystem>());
  if (const auto* tag = Owner().GetInChildren<PlayerInformation>()) {
    nameTag = tag->Owner();
    nameTagWasShown = nameTag->ActiveSelf();
  }
}

void CopyFade::RememberSwitches(auto parts) {
  for (Component* part : parts) switches.push_back({*part, part->Enabled()});
}

void CopyFade::Apply() {
  for (const Surface& surface : surfaces) {
    // Parts may have been destroyed since the record was made.
    if (!surface.renderer) continue;
    Material& material = surface.renderer->OwnMaterial(surface.slot);
    // Surfaces that were blended already keep their own mode and depth setting.
    if (surface.blend == Blend::Opaque) {
      material.blend = Blend::Alpha;
      material.writesDepth = true;  // a shade of the car, not of its insides
    }
    // Scaled from the recorded alpha, not the current one: glass of 0.4 is drawn at 0.2 when the
    // opacity is 0.5.
    material.color.a = surface.alpha * opacity;
    surface.renderer->SetEnabled(surface.enabled && opacity > 0);
  }
  // These cannot be half on, so they stay as they were until the opacity reaches 0.
  for (const Switch& each : switches) {
    if (each.part) each.part->SetEnabled(each.enabled && opacity > 0);
  }
  if (nameTag) nameTag->SetActive(nameTagWasShown && opacity > 0);
}

void CopyFade::Restore() {
  for (const Surface& surface : surfaces) {
    if (!surface.renderer) continue;
    Material& material = surface.renderer->OwnMaterial(surface.slot);
    material.blend = surface.blend;
    material.color.a = surface.alpha;
    material.writesDepth = surface.writesDepth;
    surface.renderer->SetEnabled(surface.enabled);
  }
  for (const Switch& each : switches) {
    if (each.part) each.part->SetEnabled(each.enabled);
  }
  if (nameTag) nameTag->SetActive(nameTagWasShown);
  // Emptying the list is what makes the next fade record afresh.
  surfaces.clear();
  switches.clear();
}

}  // namespace qv
