/*
 * Carries out scene loads, builds copies of templates, and takes components from creation to
 * destruction. A load or copy is built with its components held back, then its wiring is checked,
 * and then it wakes: create and enable happen at once, while OnStart waits for the next RunStarts,
 * which opens each phase. Rosters list the components that take part in a phase and drop idle ones
 * lazily. Destruction retires all the components concerned before it deletes anything, and repeats
 * for whatever was added or doomed meanwhile.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/routine_scheduler.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qv {
namespace {

// The last scene and the scratch meshes of the new one leave holes in the heap that the allocator would keep.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

// Both scenes begin in the loaded list, but the nameless one is an ordinary scene that the first
// single load removes.
World::World() : survivors(&AddScene(-1, "Survivors")), active(&AddScene(-1, "")) {}

// ---- Scenes

void World::Register(int buildIndex, std::string name, Scenes::Builder build) {
  catalogue[buildIndex] = {std::move(name), std::move(build)};
}

std::optional<int> World::IndexOf(std::string_view name) const {
  for (const auto& [buildIndex, entry] : catalogue) {
    if (entry.name == name) return buildIndex;
  }
  return {};
}

void World::RequestLoad(int buildIndex, bool additive) {
  if (!IsRegistered(buildIndex)) return Log::Error("[Scene] There is no scene with build index {}", buildIndex);
  // A single load drops what was pending: requests for additive 3, single 5 and additive 7 leave 5
  // and 7.
  if (!additive) requests.clear();
  requests.push_back({buildIndex, additive});
}

// What a scene adds to itself while it wakes is there before anything starts.
void World::RunLoads() {
  while (!requests.empty()) {
    // Copied and removed before the load, because code that runs during it may file requests and
    // change the list.
    const Request request = requests.front();
    requests.erase(requests.begin());
    LoadNow(request);
    // A single load clears the list when requested, so one found here was filed during LoadNow. It
    // waits for the next call, which keeps scenes that load each other as they wake from looping
    // here for ever.
    if (!requests.empty() && !requests.front().additive) break;
  }
}

Scene& World::AddScene(int buildIndex, std::string name) {
  loaded.push_back(scenes.emplace_back(std::make_unique<Scene>(buildIndex, std::move(name))).get());
  return *loaded.back();
}

void World::LoadNow(Request request) {
  const Entry& entry = catalogue.at(request.buildIndex);
  if (!request.additive) UnloadAllButSurvivors();
  Scene& scene = AddScene(request.buildIndex, entry.name);
  if (!request.additive) active = &scene;

  scene.underConstruction = true;
  // Sends parentless copies made by the builder into this scene, even when an additive load leaves
  // another scene active.
  constructing = &scene;
  Construct(scene.name, [&] { entry.build(scene); });
  constructing = nullptr;
  scene.underConstruction = false;
  for (Object* root : scene.roots) CheckWiring(*root);
  Wake(scene.roots);

  if (!request.additive) onActiveChanged.Raise(scene);
  onLoaded.Raise(scene);
  if (!request.additive) ReturnFreedMemory();
}

void World::UnloadAllButSurvivors() {
  const auto unloading = [&](const Scene* scene) { return scene != survivors; };
  // An object's last words may add new roots, so this repeats until none are left.
  while (true) {
    std::vector<Ref<Object>> roots;
    for (const Scene* scene : loaded) {
      if (unloading(scene)) roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
    }
    if (roots.empty()) break;
    DestroyNow(roots);
  }
  // The old active scene is about to be freed. A load then points this at its new scene.
  active = survivors;
  std::erase_if(loaded, unloading);
  std::erase_if(scenes, [&](const auto& scene) { return unloading(scene.get()); });
}

void World::KeepAcrossLoads(Object& object) {
  // The whole root moves, since the scene pointer is kept true on roots only. One that already
  // survives just goes to the end of the list.
  Object& root = object.Root();
  std::erase(root.scene->roots, &root);
  root.scene = survivors;
  survivors->roots.push_back(&root);
  root.RefreshActivity();
}

Object& World::Instantiate(const Template& original, Object* parent, Vec3 position, Quat rotation) {
  Object& root = parent ? parent->AddChild(original.name, position, rotation)
                        : (constructing ? constructing : active)->Add(original.name, position, rotation);
  root.underConstruction = true;
  // The new root may already count as active under an active parent. Clearing this makes
  // components added by the builder wait for RefreshActivity below.
  root.activeInHierarchy = false;
  Construct(original.name, [&] { original.build(root); });
  root.underConstruction = false;

  // Whoever is building something larger around it may still wire it, and then checks the whole.
  bool nested = root.HomeScene().underConstruction;
  for (const Object* above = root.parent; above; above = above->parent) nested |= above->underConstruction;
  if (!nested) CheckWiring(root);
  root.RefreshActivity();
  return root;
}

void World::Construct(std::string_view name, const std::function<void()>& build) {
  try {
    build();
  } catch (const std::exception& failure) {
    // What was built before the failure stays, and the callers go on to check and wake it.
    Log::Error("[Scene] {} could not be built: {}", name, failure.what());
  }
}

void World::CheckWiring(Object& root) {
  root.Walk([](Object& object) {
    for (const auto& component : object.components) component->CheckWiring();
  });
}

// ---- Life cycle

void World::Wake(std::span<Object* const> roots) {
  std::vector<Component*> affected;
  // Components are gathered from all the roots first, so that Reconcile orders them across the
  // whole scene and not root by root.
  for (Object* root : roots) root->SpreadActivity(affected);
  Reconcile(affected);
}

void World::SortBySerial(std::vector<Component*>& components) { std::ranges::sort(components, {}, &Component::serial); }

void World::Reconcile(std::vector<Component*>& components) {
  SortBySerial(components);
  // Two passes, so that all of them have been through Create before the first is enabled.
  for (Component* component : components) component->Create();
  for (Component* component : components) component->SyncRunning();
}

void World::Enlist(Component& component) {
  if (!component.started) unstarted.emplace_back(component);
  for (Roster* roster : {&steps, &updates, &lateUpdates}) {
    // True if the component wants this phase and is not yet listed for it. With phases 0b011 and
    // listedPhases 0b001, a roster of phase 0b010 takes it and one of phase 0b001 does not.
    if (!(component.phases & ~component.listedPhases & roster->phase)) continue;
    component.listedPhases |= roster->phase;
    roster->members.push_back(&component);
    roster->sorted = false;
  }
}

void World::RunStarts() {
  // The size is read anew each time, so components enlisted by an OnStart are started in this same
  // pass.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i];
    if (!component || !component->running || component->started) continue;
    // Set before the call, so a component that is listed twice, or whose OnStart fails, is not
    // started again.
    component->started = true;
    component->Guarded([&] { component->OnStart(); });
  }
  unstarted.clear();
}

void World::RunPhase(Roster& roster, void (Component::*callback)()) {
  RunStarts();
  std::erase_if(roster.members, [&](Component* member) {
    const bool idle = !member->running || !(member->phases & roster.phase);
    // Clearing the bit lets Enlist add the component again when it is next needed.
    if (idle) member->listedPhases &= ~roster.phase;
    return idle;
  });
  if (!std::exchange(roster.sorted, true)) SortBySerial(roster.members);

  // Callbacks may enlist members, which can move the vector's storage. Hence the index, and the
  // fixed count that leaves newcomers to the next run.
  for (size_t i = 0, count = roster.members.size(); i < count; ++i) {
    Component& member = *roster.members[i];
    if (member.running && member.started) member.Guarded([&] { (member.*callback)(); });
  }
}

// ---- Destruction

void World::DestroyDoomed() {
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    DestroyNow(std::exchange(doomedObjects, {}));

    std::vector<Component*> leaving;
    for (Component* component : std::exchange(doomedComponents, {})) {
      // A component may have gone with its object just above, or have been doomed twice.
      if (component && std::ranges::find(leaving, component) == leaving.end()) leaving.push_back(component);
    }
    Retire(leaving);
    ForgetRetired();
    for (Component* component : leaving) {
      component->CutLifeline();
      auto& siblings = component->owner->components;
      const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
      // Taken out of the list before it is deleted, so its destructor runs when the owner's list
      // no longer contains it.
      const std::unique_ptr<Component> removed = std::move(*place);
      siblings.erase(place);
    }
  }
}

void World::DestroyEverything() {
  UnloadAllButSurvivors();
  while (!survivors->roots.empty()) DestroyNow({survivors->roots.begin(), survivors->roots.end()});
}

// Everyone has their last word before anything is deleted.
void World::DestroyNow(const std::vector<Ref<Object>>& objects) {
  std::vector<Component*> leaving;
  for (Object* root : objects) {
    if (!root) continue;
    root->underConstruction = true;
    root->Walk([&](Object& object) {
      object.doomed = true;
      // Marked across all the objects before Retire, so that in OnDestroy they already report
      // themselves inactive.
      object.activeInHierarchy = false;
      for (const auto& component : object.components) leaving.push_back(component.get());
    });
  }
  Retire(leaving);
  ForgetRetired();
  for (Object* root : objects) {
    // An earlier entry may have been this one's ancestor and have deleted it too.
    if (!root) continue;
    std::erase(root->Siblings(), root);
    delete root;
  }
}

void World::Retire(std::vector<Component*>& components) {
  // Drops those already retired and marks the rest, so OnDestroy runs once at most for a
  // component, even if it is reached again from another's last words.
  std::erase_if(components, [](Component* component) { return std::exchange(component->retired, true); });
  SortBySerial(components);
  // All of them are brought to a stop before the first OnDestroy, which is kept for components
  // that were created.
  for (Component* component : components) component->SyncRunning();
  for (Component* component : components) {
    if (component->created) component->Guarded([&] { component->OnDestroy(); });
    component->StopRoutines();
  }
}

void World::ForgetRetired() {
  for (Roster* roster : {&steps, &updates, &lateUpdates}) {
    // Must come before the deletion, because rosters hold bare pointers and routine tasks hold
    // references to their owners.
    std::erase_if(roster->members, [](const Component* member) { return member->retired; });
  }
  Service<RoutineScheduler>().DropEnded();
}

}  // namespace qv
