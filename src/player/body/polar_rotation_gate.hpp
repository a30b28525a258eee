#pragma once

#include "engine/core/scene_object.hpp"

namespace Roviraz {

/// Can hold its object's world rotation still while whatever it hangs from turns.
class PolarRotationGate final : public Component {
public:
    void SetBlockRotation(bool block) {
        blockRotation = block;
        lockedRotation = Object().Rotation();
        DebugLog("blockRotation={} lock={}", block, EulerAngles(lockedRotation));
    }

private:
    void OnEnable() override { SetBlockRotation(blockRotation); }
    void OnLateUpdate() override {
        if (blockRotation) Object().SetRotation(lockedRotation);
    }

    bool blockRotation = false;
    Quat lockedRotation;
};

} // namespace Roviraz
