#pragma once

#include "engine/core/singleton.hpp"
#include "helpers/activation.hpp"

namespace Roviraz {

/// A component that is its class's `Instance()` for as long as it is enabled.
template <class T>
class SceneSingleton : public Component, public Singleton<T> {
public:
    void OnEnable() override { this->ClaimInstance(); }
    void OnDisable() override { this->ReleaseInstance(); }
};

} // namespace Roviraz
