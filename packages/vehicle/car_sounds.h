#pragma once

#include "engine/audio/audio_source.h"
#include "packages/vehicle/car_controller.h"

namespace qv {

// What is heard of a car: tyres, horn, nitro, gear changes, indicators, crashes and scrapes, and a plain engine note
// for a car that brings none of its own.
class CarSounds : public Component, public ContactListener {
 public:
  explicit CarSounds(CarController& car) : car(car) {}

  void OnCollisionStay(const Collision& collision) override;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void PlayCrash(Vec3 contact, float closingSpeed);
  void PlayEngine();
  void PlayTyres();
  void PlayHorn();
  void PlayClicks();

  CarController& car;
  Ref<AudioSource> engine, squeal, scrape, nitro, horn, shots;
  Ref<AudioSource> crash;  // put where the car is struck
  std::shared_ptr<AudioClip> stockHorn, gearShift, indicator;
  std::vector<std::shared_ptr<AudioClip>> crashes;
  float scrapeSpeed = 0;  // m/s; dies away unless the contact goes on
  double nextCrashTime = 0;
  bool wasChangingGear = false;
  bool wasLit = false;
};

}  // namespace qv
