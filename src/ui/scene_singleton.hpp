#pragma once

#include "engine/core/singleton.hpp"

namespace Roviraz {

/// A component that is its class's `Instance()` for as long as it is enabled.
template <class T>
class SceneSingleton : public Component, public Singleton<T> {
public:
    void OnEnable() override { this->ClaimInstance(); }
    void OnDisable() override { this->ReleaseInstance(); }
};

/// Shows or hides an object that may be missing.
inline void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

inline bool IsShown(const SceneObject* object) {
    return object && object->IsActive();
}

} // namespace Roviraz
