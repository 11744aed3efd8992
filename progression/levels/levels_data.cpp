/*
 * Builds the level table from JSON and hands out the one instance that the resource system keeps
 * under kPath.
 */
#include "progression/levels/levels_data.h"

#include "engine/scene/resources.h"

namespace qv::VELMORAX::PlayerLevelAndExperience {

using Data = PlayerExperienceLevelsData;

Data::Reward Data::Reward::FromJson(const Json& json) {
  // Amount and id fall back to 0, since a car reward has no use for an amount and a cash reward
  // none for an id.
  return {json["rewardType"].As<Type>(), json["amount"].Or(0), json["id"].Or(0)};
}

Data::LevelData Data::LevelData::FromJson(const Json& json) {
  return {json["experiencePointsReqiredForLevel"].As<int>(), json["rewards"].Or(std::vector<Reward>())};
}

Data Data::FromJson(const Json& json) { return {json["levelsDatas"].As<std::vector<LevelData>>()}; }

Data* Data::Instance() { return Resources::Keep<Data>(kPath); }

}  // namespace qv::VELMORAX::PlayerLevelAndExperience
