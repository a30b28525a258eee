#pragma once

#include "engine/core/math.hpp"

#include <vector>

namespace Roviraz {

/// Headings, as yaws. North is +z, toward the gate.
inline constexpr float North = 0;
inline constexpr float East = 90;
inline constexpr float South = 180;
inline constexpr float West = 270;

inline constexpr float TableHeight = 0.85f;
inline constexpr float PodiumHeight = 1.05f;

inline Pose Spot(Vec3 position, float yaw) {
    return {position, Euler(0, yaw, 0)};
}
/// On the floor.
inline Pose Spot(float x, float z, float yaw) {
    return Spot({x, 0, z}, yaw);
}

/// A pose moved and turned in its own frame.
inline Pose Offset(const Pose& pose, Vec3 by, float yaw = 0) {
    return {pose.position + pose.rotation * by, pose.rotation * Euler(0, yaw, 0)};
}

/// Poses side by side, centred on the one given.
inline std::vector<Pose> Row(const Pose& middle, int count, float spacing) {
    std::vector<Pose> row;
    for (int i = 0; i < count; ++i) row.push_back(Offset(middle, {(float(i) - float(count - 1) / 2) * spacing, 0, 0}));
    return row;
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

} // namespace Roviraz
