/*
 * Maps each channel to the property it drives, and tweens a channel by passing the in-between
 * values through that same setter.
 */
#include "app/ui/animators/channel.h"

#include "engine/ui/canvas.h"

namespace qv {

void SetChannel(Object& element, Channel channel, ChannelValue value) {
  switch (channel) {
    case Channel::Position: element.GetOrAdd<UiRect>().anchoredPosition = {value.x, value.y}; break;
    case Channel::Rotation: element.SetLocalRotation(Euler(value)); break;
    case Channel::Scale: element.SetLocalScale(value); break;
    case Channel::Size: element.GetOrAdd<UiRect>().sizeDelta = {value.x, value.y}; break;
    case Channel::Alpha: element.GetOrAdd<CanvasGroup>().alpha = value.x; break;
  }
}

Tween TweenChannel(Object& element, Channel channel, ChannelValue from, ChannelValue to, float seconds,
                   Turning turning) {
  if (channel == Channel::Rotation && turning == Turning::ShortWay) {
    // Turning from 350 to 10 changes the target to 350 + 20 = 370, so the plain interpolation goes
    // 20 degrees forward instead of 340 back.
    for (int axis : {0, 1, 2}) to[axis] = from[axis] + DeltaAngle(from[axis], to[axis]);
  }
  return Tweens::Between<Vec3>(element, from, to, seconds,
                               [&element, channel](Vec3 value) { SetChannel(element, channel, value); });
}

}  // namespace qv
