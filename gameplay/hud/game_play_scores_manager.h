#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "gameplay/run/dynamic_score_displayer.h"

namespace qv {

class Label;
class NearMissText;
class QZ_PlayerHandler;
class UiRect;

// The figures of an offline highway run. In any other drive it switches its object off.
class GamePlayScoresManager : public Component {
 public:
  // m over the road, where a near miss's points rise from: just over a car's roof, for the car just passed is close to
  // the camera, where a little height is a long way up the screen.
  static constexpr float kAboveCar = 1.2f;

  float scoreAnimTime = 0.2f;         // per second: how fast a streak's bar opens and closes
  float timeLeftWarningSeconds = 10;  // left of a time attack, from which the clock warns
  Color timeLeftWarningColor{1, 0, 0, 1};

  Ref<Object> timeLeftGO, scoreViewGO, distanceViewGO;
  Ref<Object> scoreWrongWayRect, scoreHighSpeedRect;  // the streaks' bars
  Ref<Label> timeLeftText, scoreText, distanceText, wrongWayText, highSpeedText;
  Ref<NearMissText> nearMissLeft, nearMissRight;
  Ref<UiRect> nearMissArea;  // the pop-ups' parent: one starts as near the car that was passed as it allows

 protected:
  NEEDS_WIRING(timeLeftGO, scoreViewGO, distanceViewGO, scoreWrongWayRect, scoreHighSpeedRect, timeLeftText, scoreText,
               distanceText, wrongWayText, highSpeedText, nearMissLeft, nearMissRight, nearMissArea)

  void OnEnable() override;
  void OnStart() override;
  void OnStep() override;

 private:
  void Initialize();
  void ShowFigures(const QZ_PlayerHandler& player);
  void CheckScores(const QZ_PlayerHandler& player);
  void EaseBar(Object& bar, float& height, bool showing) const;
  void OnNearMiss(const QZ_PlayerHandler& player, int score, QZ_DynamicScoreDisplayer::Side side);
  static std::optional<Vec2> SeenOver(const Object* car);

  bool isInitialized = false;
  Color timeLeftColor;
  float wrongWayScale = 0;
  float highSpeedScale = 0;
};

}  // namespace qv
