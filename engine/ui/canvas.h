#pragma once

#include "engine/ui/ui_rect.h"

namespace qv {

class WorldSign;

// Draws the graphics below it, parents first and siblings in order. The outermost canvas gives its rectangle the size
// of the screen; one further in only switches its part of the tree on and off.
class Canvas : public Component {
 public:
  enum class Space {
    Screen,
    World,  // a sign in the scene, on its object's x and y axes and read from behind, one unit to a scaled metre
  };

  Space space = Space::Screen;
  int order = 0;  // higher is on top

  Canvas();
  ~Canvas() override;

  Canvas& RootCanvas();
  float PixelsPerUnit() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<WorldSign> sign;
};

// Beside the outermost canvas: how many units the screen has. Without one a unit is a pixel.
class CanvasScaler : public Component {
 public:
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  Vec2 referenceSize{1920, 1080};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;  // Expand: never fewer units than the reference
  float match = 1;                                            // 0 the width, 1 the height

  float PixelsPerUnit(Vec2 screenSize) const;
};

// Beside a canvas: lets fingers reach its graphics.
class GraphicRaycaster : public Component {};

// Applies to all below it. Groups multiply.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// What is below it is drawn, and can be touched, only within its rectangle.
class RectMask : public Component {};

}  // namespace qv
