#pragma once

#include <array>

#include "engine/scene/object.h"
#include "packages/tween/tween.h"

namespace qv {

// What can be animated about an element of the interface: its anchored position, local Euler angles, local scale, size
// delta, and the alpha of its canvas group, which is added when first needed.
enum class Channel { Position, Rotation, Scale, Size, Alpha };

inline constexpr std::array kChannels{Channel::Position, Channel::Rotation, Channel::Scale, Channel::Size,
                                      Channel::Alpha};

// A value of any channel; those of fewer than three numbers use the first.
struct ChannelValue : Vec3 {
  ChannelValue(Vec3 value) : Vec3(value) {}

  ChannelValue(Vec2 value) : Vec3(value, 0) {}

  ChannelValue(float value) : Vec3(value) {}
};

enum class Turning { ShortWay, EveryDegree };

void SetChannel(Object& element, Channel channel, ChannelValue value);
Tween TweenChannel(Object& element, Channel channel, ChannelValue from, ChannelValue to, float seconds,
                   Turning turning = Turning::ShortWay);

// Calls `visit` with that channel's track of an animation that has one for each.
void VisitTrack(auto& animation, Channel channel, auto visit) {
  switch (channel) {
    case Channel::Position: return visit(animation.position);
    case Channel::Rotation: return visit(animation.rotation);
    case Channel::Scale: return visit(animation.scale);
    case Channel::Size: return visit(animation.size);
    case Channel::Alpha: return visit(animation.alpha);
  }
}

}  // namespace qv
