#pragma once

#include "engine/core/scene_object.hpp"

namespace Roviraz {

/// Shows or hides an object that may be missing.
inline void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

inline bool IsShown(const SceneObject* object) {
    return object && object->IsActive();
}

inline void SetAllActive(std::span<const Ref<SceneObject>> objects, bool active) {
    for (SceneObject* object : objects) SetShown(object, active);
}

} // namespace Roviraz
