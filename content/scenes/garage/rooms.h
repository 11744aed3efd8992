#pragma once

#include "engine/render/environment.h"
#include "engine/scene/scene.h"

// The two rooms of the home scene. In each the car stands at the origin, on y = 0, and faces +z.
namespace qv {

// Where a visitor first looks from, as pitch and yaw. The showroom is laid out to be seen from there.
inline constexpr Vec3 kShowroomView{9, 232, 0};

// The showroom's stage, edged in gold. Wide enough that from the first view its rim passes outside the name of the
// car in the bottom left, on every shape of screen.
inline constexpr float kStageRadius = 5;  // m

// No wall or furniture comes closer to the car than this.
inline constexpr float kGarageClearRadius = 9.6f;

// A round hall above a city at dusk, with a polished stage that mirrors all that is below `exhibits`.
Object& AddShowroom(Scene& scene, std::vector<Ref<Object>> exhibits);
Atmosphere ShowroomLight();

// A bright service bay, lined with benches, tools and tyres.
Object& AddServiceBay(Scene& scene);
Atmosphere ServiceBayLight();

}  // namespace qv
