#pragma once

#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace qv {

class CanvasGroup;

// On the garage's background: knows whether it is being dragged, and may fade the interface while a drag lasts.
class CameraDragController : public Component, public DragListener {
 public:
  static inline Ref<CameraDragController> instance;
  static inline Event<bool> onDragEvent;  // true when a drag begins, false when it ends

  bool controlUIVisibility = false;
  Ref<CanvasGroup> mainCanvasGroup;
  float visibilityChangeSpeed = 2;
  float waitTimeForVisibilityChange = 2;

  bool isPressing = false;

  // Never empty: without one in the scene, a detached one that is not pressing.
  static CameraDragController* Instance();

  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void SetPressing(bool pressing);
  void FadeTowards(float alpha);

  float waitingTime = 0;
};

}  // namespace qv
