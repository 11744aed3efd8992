#pragma once

#include <bit>
#include <memory>

#include "engine/audio/clip.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"

namespace qv {

// What all highway runs have in common.
struct QZ_PelaxoProperties {
  static constexpr const char* kPath = "QZ_PelaxoProperties";

  int _minimumSpeedForGainScore = 80;    // km/h
  int _minimumSpeedForHighSpeed = 100;   // km/h
  int _minimumCollisionForGameOver = 7;  // m/s of impact
  LayerMask trafficCarsLayer = 0;        // one layer
  Template explosionEffect;
  std::shared_ptr<AudioClip> hornClip;

  static QZ_PelaxoProperties* Instance() { return Resources::Keep<QZ_PelaxoProperties>(kPath); }

  int TrafficLayerNumber() const { return std::countr_zero(trafficCarsLayer); }
};

}  // namespace qv
