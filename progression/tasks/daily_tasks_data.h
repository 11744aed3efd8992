#pragma once

#include <string>
#include <vector>

namespace qv {

class Json;

// Every task that a day may bring, and the reward for doing most of a day's.
struct DailyTasksData {
  static constexpr char kPath[] = "DailyTasksData";

  struct Task {
    // Tasks of one category are alternatives in the daily draw.
    enum class Category { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z };
    enum class Type { NearMisses, GainScore, DrivingDistance, WinOnlineRaces, PlayOnlineRaces, SpendTimeInGame };
    enum class GameMode {
      Any,
      UntilCrashMode,
      TimedMode,
      OnlineTrafficMode,
      OnlineRacing,
      OnlineMultiplayer,
      EndlessFreeMode
    };
    enum class Map { Any, City_Dawn, City_Night, Forest, Desert, Highway_Night };

    struct Condition {
      float requiredPoints = 0;  // a count, a score, kilometres or seconds
      Type type = Type::NearMisses;
      GameMode gameMode = GameMode::Any;
      Map map = Map::Any;
      bool achieveInSingleGame = false;

      static Condition FromJson(const Json& json);
    };

    struct Reward {
      enum class Type { DefaultCash, PremiumCash, Experience };

      Type type = Type::DefaultCash;
      int amount = 0;

      static Reward FromJson(const Json& json);
    };

    std::string name;  // a term
    int id = 0;
    Category taskCategory = Category::A;
    Condition condition;
    std::vector<Reward> rewards;

    static Task FromJson(const Json& json);

    int Total(Reward::Type type) const;
  };

  struct MainRewardsAmounts {
    int defaultCash = 5500;
    int premiumCash = 250;
    int experiencePoints = 300;
  };

  MainRewardsAmounts mainRewardsAmount;
  int mainRewardRequiredTasks = 5;
  std::vector<Task> tasks;

  static DailyTasksData FromJson(const Json& json);

  // An empty catalogue stands in for one that cannot be read.
  static const DailyTasksData& Instance();

  const Task* GetTaskByID(int id) const;
};

using DailyTask = DailyTasksData::Task;

}  // namespace qv
