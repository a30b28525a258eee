/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, with axes and
 * units unchanged.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.hpp"

// Only for the .cpp files of this folder.
namespace Roviraz {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// `Quat` is built with w first, where Bullet's constructor takes it last.
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

} // namespace Roviraz
