#pragma once

// The values of the `controllerTypeIndex` setting.
namespace qv::ControllerType {

enum : int { SteeringWheel, Buttons, AutoAccelerate, Tilt, Joystick };

}  // namespace qv::ControllerType
