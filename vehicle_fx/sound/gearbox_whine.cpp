/*
 * Loops one clip whose volume and pitch follow the car's speed, taking speed, load and audibility
 * from the engine sound above it, and drops the source whenever that sound is inaudible or
 * disabled.
 */
#include "vehicle_fx/sound/gearbox_whine.h"

#include "vehicle_fx/sound/motorvoice.h"

namespace qv::Dunmarrow {

void CityCarGearboxWhine::OnStart() {
  owd2 = Owner().GetInParents<Motorvoice>();
  if (!audioMixer) audioMixer = owd2->audioMixer;
}

void CityCarGearboxWhine::OnUpdate() {
  if (!owd2 || !owd2->isAudible || !owd2->Enabled()) return onLoop.Destroy();
  const float clipsValue = ShareOf(owd2->carCurrentSpeed, owd2->carMaxSpeed);
  // Load 0 takes the off-load curve, 1 the on-load curve, and 0.25 a quarter of the way between
  // them.
  const float volume = masterVolume * Lerp(offLoadVolCurve(clipsValue), onLoadVolCurve(clipsValue), owd2->engineLoad);
  SourceSetup setup = owd2->SetupOn(Owner(), minDistance, maxDistance);
  setup.output = audioMixer;
  onLoop.Loop(onLoopClip, setup, {volume, pitchCurve(clipsValue)});
}

}  // namespace qv::Dunmarrow
