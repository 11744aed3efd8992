#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace qv {

// A set of objects that are loaded and unloaded together.
class Scene {
 public:
  Scene(int buildIndex, std::string name) : buildIndex(buildIndex), name(std::move(name)) {}

  Scene(const Scene&) = delete;
  ~Scene();

  int BuildIndex() const { return buildIndex; }

  const std::string& Name() const { return name; }

  Object& Add(std::string objectName, Vec3 position = {}, Quat rotation = {});

  std::span<Object* const> Roots() const { return roots; }

 private:
  friend class Object;
  friend class World;

  int buildIndex;
  std::string name;
  std::vector<Object*> roots;  // owned
  bool underConstruction = false;
};

// A recipe for an object and all below it. Every copy is built afresh, and wakes once the builder has returned.
struct Template {
  std::string name;
  std::function<void(Object& root)> build;

  explicit operator bool() const { return bool(build); }
};

// Both return after create and enable, before start. The first puts the copy in the active scene.
Object& Instantiate(const Template& original, Vec3 position = {}, Quat rotation = {});
Object& Instantiate(const Template& original, Object& parent, Vec3 localPosition = {}, Quat localRotation = {});

namespace Scenes {

using Builder = std::function<void(Scene&)>;

void Register(int buildIndex, std::string name, Builder build);
bool IsRegistered(int buildIndex);

// A load happens at the start of the next frame. A single load replaces every loaded scene and any load still pending.
void Load(int buildIndex);
void LoadAdditive(int buildIndex);
void LoadAdditive(std::string_view name);

// The scene of the last single load; before the first, an empty one with build index -1.
Scene& Active();

// Every scene with objects in it, that of the survivors included.
std::span<Scene* const> Loaded();

// Makes this object's root survive scene loads.
void KeepAcrossLoads(Object& object);

// Raised in this order, after the new scene's create and enable and before its start.
Event<Scene&>& OnActiveChanged();
Event<Scene&>& OnLoaded();

template <class T>
T* Find(Search search = Search::All) {
  for (Scene* scene : Loaded()) {
    for (Object* root : scene->Roots()) {
      if (search == Search::Active && !root->ActiveSelf()) continue;
      if (T* found = root->GetInChildren<T>(search)) return found;
    }
  }
  return nullptr;
}

// For a manager's Instance(): the one it knows, or else the first in the loaded scenes, which it then knows.
template <class T>
T* FindOnce(Ref<T>& known) {
  if (!known) known = Find<T>();
  return known;
}

}  // namespace Scenes

}  // namespace qv
