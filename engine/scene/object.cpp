/*
 * Keeps the tree of objects: who is whose child, which are active and where they stand. A parent
 * deletes its children, and an object without a parent is listed among its scene's roots. Activity
 * is stored in each object and pushed down the tree when it changes, and the components affected
 * are gathered first and then reconciled together. World placement is only marked stale on the way
 * down and is worked out afresh from the parent's.
 */
#include "engine/scene/object.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/world.h"

namespace qv {

Object::Object(std::string name, Scene& scene, Object* parent)
    : name(std::move(name)),
      scene(&scene),
      parent(parent),
      layer(parent ? parent->layer : 0),
      activeInHierarchy(parent ? parent->activeInHierarchy : !scene.underConstruction) {
  // Needs parent and scene to be set already, as Siblings chooses the list by them. The destructor
  // does not undo this entry.
  Siblings().push_back(this);
}

Object::~Object() {
  // The lifelines of the object and its components are cut before any child or component is
  // destroyed.
  CutLifeline();
  for (const auto& component : components) component->CutLifeline();
  // The list is emptied before the first delete, so code run by a child's destructor finds no
  // deleted sibling in it.
  for (const Object* child : std::exchange(children, {})) delete child;
  // The last added goes first, and each leaves the list before its destructor runs.
  while (!components.empty()) {
    const auto last = std::move(components.back());
    components.pop_back();
  }
}

void Object::Destroy() {
  if (!std::exchange(doomed, true)) Service<World>().Doom(*this);
}

// Destroy marks only the object it is called on, so those below learn of it by asking upwards.
bool Object::IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf, active) != active) RefreshActivity();
}

void Object::RefreshActivity() {
  // Callbacks may switch further objects, so each level of nesting borrows a list of its own.
  static std::vector<std::vector<Component*>> spareLists;
  std::vector<Component*> affected;
  if (!spareLists.empty()) {
    affected = std::move(spareLists.back());
    spareLists.pop_back();
  }
  // The flags of the whole subtree are settled before the components are reconciled, so a callback
  // sees no half-switched tree.
  SpreadActivity(affected);
  World::Reconcile(affected);
  // Clearing keeps the capacity, so a later switch can reuse the memory.
  affected.clear();
  spareLists.push_back(std::move(affected));
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
  const bool active =
      activeSelf && !underConstruction && (parent ? parent->activeInHierarchy : !scene->underConstruction);
  // A child's activity depends only on its own flags and its parent's, so no change here means
  // none below and the walk can stop. An inactive child shields its subtree in the same way.
  if (std::exchange(activeInHierarchy, active) == active) return;
  for (const auto& component : components) {
    if (!active) component->StopRoutines();
    affected.push_back(component.get());
  }
  for (Object* child : children) child->SpreadActivity(affected);
}

void Object::SetLayerInChildren(int value) {
  Walk([&](Object& object) { object.layer = value; });
}

void Object::Adopt(std::unique_ptr<Component> component) {
  // Refers to the component and not to its slot, so it stays valid if OnCreate adds another
  // component and the vector grows.
  Component& added = *components.emplace_back(std::move(component));
  added.owner = this;
  added.serial = Service<World>().NextSerial();
  // Create reads the owner, so this must follow the assignment above.
  added.Create();
  added.SyncRunning();
}

// ---- Hierarchy

Object& Object::AddChild(std::string childName, Vec3 position, Quat rotation) {
  // The constructor enters the child in this object's children, and from there the destructor
  // deletes it.
  Object& child = *new Object(std::move(childName), *scene, this);
  child.localPosition = position;
  child.localRotation = rotation;
  return child;
}

Object& Object::Root() { return parent ? parent->Root() : *this; }

// Asks the root, because SetParent updates the scene of the moved object alone and those below it
// may still hold an earlier one.
Scene& Object::HomeScene() const { return parent ? parent->HomeScene() : *scene; }

std::vector<Object*>& Object::Siblings() const { return parent ? parent->children : scene->roots; }

void Object::SetParent(Object* newParent, Keep keep) {
  if (newParent == parent) return;
  if (newParent && newParent->IsWithin(*this)) return Log::Error("[Scene] {} cannot be put inside itself", Path());
  // Read before the parent changes, since both are worked out through it.
  const Pose pose{Position(), Rotation()};
  const Vec3 scale = WorldScale();

  // Taken while the old parent still leads to the scene. If the object becomes a root, Siblings
  // then finds that scene's list.
  scene = &HomeScene();
  std::erase(Siblings(), this);
  parent = newParent;
  Siblings().push_back(this);
  InvalidatePlacement();

  if (keep == Keep::WorldPose) {
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
    // A world scale of 2 under a parent of 4 becomes 0.5. A parent scaled to 0 gives no finite
    // quotient, and the local scale is then left as it was.
    if (IsFinite(scale / parentScale)) localScale = scale / parentScale;
    SetPose(pose.position, pose.rotation);
  }
  // The new parent may differ in activity from the old one.
  RefreshActivity();
}

int Object::SiblingIndex() const { return int(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = Siblings();
  std::erase(siblings, this);
  // The clamp uses the size without this object, so among four siblings an index of 3 or more puts
  // it last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

void Object::MoveToLastSibling() { SetSiblingIndex(int(Siblings().size())); }

Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  // Only the first child of that name is followed, even if a later namesake holds the rest of the
  // path.
  const auto child = std::ranges::find(children, path.substr(0, slash), &Object::name);
  if (child == children.end()) return nullptr;
  return slash == path.npos ? *child : (*child)->Find(path.substr(slash + 1));
}

Object* Object::FindDescendant(std::string_view wanted) const {
  for (Object* child : children) {
    // Depth first: a match deep under one child is found before a match that is the next child
    // itself.
    if (Object* found = child->name == wanted ? child : child->FindDescendant(wanted)) return found;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

// ---- Pose

void Object::InvalidatePlacement() {
  if (std::exchange(placement.stale, true)) return;  // then so is all below it
  for (Object* child : children) child->InvalidatePlacement();
}

void Object::Place() const {
  Mat3 local = glm::mat3_cast(localRotation);
  // Scaling the columns applies the scale before the rotation, along the object's own axes.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
  if (parent) {
    const Placement& above = parent->Placed();
    // Only the offset from the parent is in single precision; the sum is in double, which keeps
    // places far from the origin exact.
    placement.position = above.position + glm::dvec3(above.basis * localPosition);
    // Kept apart from the basis, which uneven scales can skew so that no pure rotation could be
    // read back from it.
    placement.rotation = above.rotation * localRotation;
    placement.basis = above.basis * local;
  } else {
    placement.position = localPosition;
    placement.rotation = localRotation;
    placement.basis = local;
  }
  placement.stale = false;
  ++placement.revision;
}

void Object::SetLocalPosition(Vec3 position) {
  localPosition = position;
  InvalidatePlacement();
}

void Object::SetLocalRotation(Quat rotation) {
  localRotation = rotation;
  InvalidatePlacement();
}

void Object::SetLocalScale(Vec3 scale) {
  localScale = scale;
  InvalidatePlacement();
}

Vec3 Object::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->PointToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

// Multiplying on the right turns about the object's own axes. Normalising stops rounding errors
// from piling up over many turns.
void Object::Rotate(Quat turn) { SetLocalRotation(glm::normalize(localRotation * turn)); }

void Object::LookAt(Vec3 point, Vec3 up) { SetRotation(LookRotation(point - Position(), up)); }

Vec3 Object::PointToWorld(Vec3 localPoint) const { return Placed().position + glm::dvec3(Placed().basis * localPoint); }

Vec3 Object::PointToLocal(Vec3 worldPoint) const {
  // The difference is taken in double and only then narrowed, so that little is lost far from the
  // origin.
  const Vec3 local = glm::inverse(Placed().basis) * Vec3(glm::dvec3(worldPoint) - Placed().position);
  return IsFinite(local) ? local : Vec3();  // nothing has a place in what is scaled to nothing
}

Vec3 Object::DirectionToWorld(Vec3 localDirection) const { return Rotation() * localDirection; }

Vec3 Object::DirectionToLocal(Vec3 worldDirection) const { return glm::conjugate(Rotation()) * worldDirection; }

Mat4 Object::WorldMatrix(const glm::dvec3& origin) const {
  Mat4 matrix(Placed().basis);
  // The call to Placed above has brought the placement up to date, so it can be read directly.
  matrix[3] = Vec4(Vec3(placement.position - origin), 1);
  return matrix;
}

}  // namespace qv
