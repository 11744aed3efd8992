/*
 * Gives scenes ownership of their root objects and forwards the free functions to the one World
 * service, which holds the catalogue of scenes and the pending loads. Load and LoadAdditive only
 * file a request there, and World::RunLoads carries it out.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/world.h"

namespace qv {

Scene::~Scene() {
  // The list is emptied first, so that roots holds no pointer to a deleted object while the others
  // are being deleted.
  for (const Object* root : std::exchange(roots, {})) delete root;
}

Object& Scene::Add(std::string objectName, Vec3 position, Quat rotation) {
  Object& object = *new Object(std::move(objectName), *this, nullptr);
  object.SetPose(position, rotation);
  return object;
}

Object& Instantiate(const Template& original, Vec3 position, Quat rotation) {
  // Without a parent the copy goes into the scene under construction, or into the active one if
  // none is being built.
  return Service<World>().Instantiate(original, nullptr, position, rotation);
}

Object& Instantiate(const Template& original, Object& parent, Vec3 localPosition, Quat localRotation) {
  return Service<World>().Instantiate(original, &parent, localPosition, localRotation);
}

namespace Scenes {

void Register(int buildIndex, std::string name, Builder build) {
  Service<World>().Register(buildIndex, std::move(name), std::move(build));
}

bool IsRegistered(int buildIndex) { return Service<World>().IsRegistered(buildIndex); }

void Load(int buildIndex) { Service<World>().RequestLoad(buildIndex, false); }

void LoadAdditive(int buildIndex) { Service<World>().RequestLoad(buildIndex, true); }

void LoadAdditive(std::string_view name) {
  const auto buildIndex = Service<World>().IndexOf(name);
  // An unknown name is logged and leaves the pending loads as they were.
  if (!buildIndex) return Log::Error("[Scene] There is no scene named {}", name);
  LoadAdditive(*buildIndex);
}

Scene& Active() { return Service<World>().Active(); }

std::span<Scene* const> Loaded() { return Service<World>().Loaded(); }

void KeepAcrossLoads(Object& object) { Service<World>().KeepAcrossLoads(object); }

Event<Scene&>& OnActiveChanged() { return Service<World>().onActiveChanged; }

Event<Scene&>& OnLoaded() { return Service<World>().onLoaded; }

}  // namespace Scenes

}  // namespace qv
