#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace qv {

class Scene;

// A set of layers, one bit each.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{};

constexpr LayerMask MaskOf(auto... layers) { return ((LayerMask{1} << layers) | ...); }

// Whether a search also finds what is inactive.
enum class Search { Active, All };

// A named place in a scene's hierarchy, which carries components. Its parent or its scene owns it.
class Object final : public Trackable {
 public:
  std::string name;

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  // Takes effect at the end of the frame, for the children too.
  void Destroy();
  bool IsDoomed() const;

  void SetActive(bool active);

  bool ActiveSelf() const { return activeSelf; }

  bool ActiveInHierarchy() const { return activeInHierarchy; }

  int Layer() const { return layer; }

  void SetLayer(int value) { layer = value; }

  void SetLayerInChildren(int value);  // and its own

  // ---- Hierarchy

  // A new child, at this object's place and on its layer.
  Object& AddChild(std::string childName, Vec3 position = {}, Quat rotation = {});

  Object* Parent() const { return parent; }

  Object& Root();
  Scene& HomeScene() const;

  std::span<Object* const> Children() const { return children; }

  enum class Keep { WorldPose, LocalPose };
  void SetParent(Object* newParent, Keep keep = Keep::WorldPose);

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToLastSibling();

  Object* Find(std::string_view path) const;              // "BodyJoint/Driver/Helmet"
  Object* FindDescendant(std::string_view wanted) const;  // by name, depth first
  bool IsWithin(const Object& ancestor) const;            // itself included
  std::string Path() const;

  // Visits this object and all below it, depth first.
  void Walk(auto&& visit, Search search = Search::All) {
    visit(*this);
    for (size_t i = 0; i < children.size(); ++i) {
      if (search == Search::All || children[i]->activeSelf) children[i]->Walk(visit, search);
    }
  }

  // ---- Components

  // On an active object the component is created and enabled before this returns; in a builder that waits until the
  // whole scene or template is wired.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Adopt(std::move(component));
    return added;
  }

  // T may be any interface that a component implements.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  // The searches below include this object itself.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }

  template <class T>
  T* GetInChildren(Search search = Search::All) const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < children.size(); ++i) {
      if (search == Search::All || children[i]->activeSelf) found = children[i]->GetInChildren<T>(search);
    }
    return found;
  }

  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::All) {
    std::vector<T*> all;
    Walk([&](Object& object) { object.ForEach<T>([&](T& found) { all.push_back(&found); }); }, search);
    return all;
  }

  template <class T>
  void ForEach(auto&& visit) {
    for (size_t i = 0; i < components.size(); ++i) {
      if (T* found = dynamic_cast<T*>(components[i].get())) visit(*found);
    }
  }

  // Delivers a message to each enabled component that implements the listener interface. True if there was one.
  template <class Listener>
  bool Notify(auto&& deliver) {
    bool heard = false;
    for (size_t i = 0; i < components.size(); ++i) {
      Component& component = *components[i];
      if (auto* listener = component.IsActiveAndEnabled() ? dynamic_cast<Listener*>(&component) : nullptr) {
        heard = true;
        component.Guarded([&] { deliver(*listener); });
      }
    }
    return heard;
  }

  // ---- Pose

  Vec3 LocalPosition() const { return localPosition; }

  Quat LocalRotation() const { return localRotation; }

  Vec3 LocalScale() const { return localScale; }

  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return Placed().position; }

  Quat Rotation() const { return Placed().rotation; }

  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);
  void Rotate(Quat turn);  // about its own axes
  void LookAt(Vec3 point, Vec3 up = kUp);

  Vec3 Right() const { return Rotation() * kRight; }

  Vec3 Up() const { return Rotation() * kUp; }

  Vec3 Forward() const { return Rotation() * kForward; }

  Vec3 PointToWorld(Vec3 localPoint) const;
  Vec3 PointToLocal(Vec3 worldPoint) const;
  Vec3 DirectionToWorld(Vec3 localDirection) const;
  Vec3 DirectionToLocal(Vec3 worldDirection) const;

  // Parts keep their places on a parent however far it is from the origin, as long as they are drawn relative to a
  // point nearby: pass the camera's PrecisePosition().
  glm::dvec3 PrecisePosition() const { return Placed().position; }

  Mat4 WorldMatrix(const glm::dvec3& origin = {}) const;

  // Changes whenever the world pose may have.
  uint32_t PoseRevision() const { return Placed().revision; }

 private:
  friend class Component;
  friend class Scene;
  friend class World;

  struct Placement {
    glm::dvec3 position;
    Quat rotation;
    Mat3 basis;  // rotation and scale
    uint32_t revision = 0;
    bool stale = true;
  };

  Object(std::string name, Scene& scene, Object* parent);

  const Placement& Placed() const {
    if (placement.stale) Place();
    return placement;
  }

  void Place() const;
  void InvalidatePlacement();
  void Adopt(std::unique_ptr<Component> component);
  std::vector<Object*>& Siblings() const;
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);

  Scene* scene;  // kept true on roots only
  Object* parent;
  std::vector<Object*> children;  // owned
  std::vector<std::unique_ptr<Component>> components;
  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  mutable Placement placement;
  int layer = 0;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool underConstruction = false;
  bool doomed = false;
};

}  // namespace qv
