#pragma once

namespace qv {

class QZ_TrafficCar;

// An engine that suits a vehicle of that many kilograms, and the whoosh of passing it.
void AddTrafficSounds(QZ_TrafficCar& car, float mass);

}  // namespace qv
