#pragma once

#include "engine/scene/object.h"
#include "gameplay/run/dynamic_score_displayer.h"

namespace qv {

class Label;
class NearMissText;
class QZ_PlayerHandler;

// The figures of an offline highway run. In any other drive it switches its object off.
class GamePlayScoresManager : public Component {
 public:
  float scoreAnimTime = 0.2f;  // per second: how fast a streak's bar opens and closes

  Ref<Object> timeLeftGO, scoreViewGO, distanceViewGO;
  Ref<Object> scoreWrongWayRect, scoreHighSpeedRect;  // the streaks' bars
  Ref<Label> timeLeftText, scoreText, distanceText, wrongWayText, highSpeedText;
  Ref<NearMissText> nearMissLeft, nearMissRight;

 protected:
  NEEDS_WIRING(timeLeftGO, scoreViewGO, distanceViewGO, scoreWrongWayRect, scoreHighSpeedRect, timeLeftText, scoreText,
               distanceText, wrongWayText, highSpeedText, nearMissLeft, nearMissRight)

  void OnEnable() override;
  void OnStart() override;
  void OnStep() override;

 private:
  void Initialize();
  void ShowFigures(const QZ_PlayerHandler& player);
  void CheckScores(const QZ_PlayerHandler& player);
  void EaseBar(Object& bar, float& height, bool showing) const;
  void OnNearMiss(int score, QZ_DynamicScoreDisplayer::Side side);

  bool isInitialized = false;
  float wrongWayScale = 0;
  float highSpeedScale = 0;
};

}  // namespace qv
