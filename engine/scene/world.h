/*
 * Holds the registered scenes, the loaded ones and the components that take part in each frame
 * phase. Steps, updates and late updates share RunPhase and differ only in the roster and the
 * callback they pass to it. Destruction has two stages: Doom only queues a reference and destroys
 * nothing itself, while DestroyDoomed is the separate pass.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/scene.h"

namespace qv {

// The bookkeeping behind scenes, objects and components. Only the engine speaks to it.
class World {
 public:
  Event<Scene&> onActiveChanged;
  Event<Scene&> onLoaded;

  World();

  // ---- Scenes
  void Register(int buildIndex, std::string name, Scenes::Builder build);
  std::optional<int> IndexOf(std::string_view name) const;

  bool IsRegistered(int buildIndex) const { return catalogue.contains(buildIndex); }

  void RequestLoad(int buildIndex, bool additive);
  void RunLoads();

  // Dereferences without a check, so `active` must point at a scene before the first call.
  Scene& Active() const { return *active; }

  // A view of the vector, not a copy. Adding or removing a scene can invalidate it, so do not hold
  // it across a load.
  std::span<Scene* const> Loaded() const { return loaded; }

  void KeepAcrossLoads(Object& object);
  Object& Instantiate(const Template& original, Object* parent, Vec3 position, Quat rotation);

  // ---- Life cycle
  uint64_t NextSerial() { return ++lastSerial; }

  // Brings components in line with their objects' activity, in the order they were added.
  static void Reconcile(std::vector<Component*>& components);
  void Enlist(Component& component);
  void RunStarts();

  void RunSteps() { RunPhase(steps, &Component::OnStep); }

  void RunUpdates() { RunPhase(updates, &Component::OnUpdate); }

  void RunLateUpdates() { RunPhase(lateUpdates, &Component::OnLateUpdate); }

  // ---- Destruction
  void Doom(Object& object) { doomedObjects.emplace_back(object); }

  void Doom(Component& component) { doomedComponents.emplace_back(component); }

  void DestroyDoomed();
  void DestroyEverything();

 private:
  struct Entry {
    std::string name;
    Scenes::Builder build;
  };

  struct Request {
    int buildIndex;
    bool additive;
  };

  // An empty list counts as sorted, hence the default.
  struct Roster {
    Component::Phase phase;
    std::vector<Component*> members;
    bool sorted = true;
  };

  Scene& AddScene(int buildIndex, std::string name);
  void LoadNow(Request request);
  void UnloadAllButSurvivors();
  void Construct(std::string_view name, const std::function<void()>& build);
  static void CheckWiring(Object& root);
  static void Wake(std::span<Object* const> roots);

  // The callback is a pointer to member, so a virtual one still reaches the component's own
  // override.
  void RunPhase(Roster& roster, void (Component::*callback)());
  static void SortBySerial(std::vector<Component*>& components);

  void DestroyNow(const std::vector<Ref<Object>>& objects);
  void Retire(std::vector<Component*>& components);
  void ForgetRetired();

  std::map<int, Entry> catalogue;
  std::vector<Request> requests;
  // Holding each scene by pointer keeps its address when the vector grows. The plain pointers
  // below own nothing, so a scene that leaves here must leave them too.
  std::vector<std::unique_ptr<Scene>> scenes;
  std::vector<Scene*> loaded;
  // Neither this nor `active` has a default, so the constructor has to set both.
  Scene* survivors;
  Scene* active;
  Scene* constructing = nullptr;

  // Incremented before it is returned, so the first serial is 1.
  uint64_t lastSerial = 0;
  std::vector<Ref<Component>> unstarted;
  Roster steps{Component::kStepPhase};
  Roster updates{Component::kUpdatePhase};
  Roster lateUpdates{Component::kLatePhase};

  std::vector<Ref<Object>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
};

}  // namespace qv
