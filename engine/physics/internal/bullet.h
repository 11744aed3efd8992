#pragma once

// Only the sources of engine/physics include the headers in this folder.
#include <btBulletCollisionCommon.h>

#include "engine/core/math.h"

namespace qv {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

inline btTransform ToBullet(const Pose& pose) {
  const Quat& q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

inline Pose FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace qv
