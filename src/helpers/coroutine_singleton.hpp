#pragma once

#include "engine/core/singleton.hpp"

namespace Roviraz::Tovrin {

/// Runs routines for objects that will be gone before those end: `CoroutineSingleton::Instance()->Start(...)`.
class CoroutineSingleton final : public Component, public Singleton<CoroutineSingleton> {
public:
    void OnEnable() override { ClaimInstance(); }
    void OnDisable() override { ReleaseInstance(); }
};

} // namespace Roviraz::Tovrin

namespace Roviraz {
using Tovrin::CoroutineSingleton;
}
