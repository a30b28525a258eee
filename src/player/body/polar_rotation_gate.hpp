#pragma once

#include "engine/core/scene_object.hpp"

namespace Roviraz {

/// Can hold its object's world rotation still while whatever it hangs from turns.
class PolarRotationGate final : public Component {
public:
    void SetBlockRotation(bool block) {
        blockRotation = block;
        SetResting(false);
        lockedRotation = Object().Rotation();
        DebugLog("blockRotation={} lock={}", block, EulerAngles(lockedRotation));
    }

private:
    void OnEnable() override { SetBlockRotation(blockRotation); }
    void OnLateUpdate() override {
        // Free to turn, it has nothing to do until it is held again.
        if (!blockRotation) return SetResting(true);
        Object().SetRotation(lockedRotation);
    }

    bool blockRotation = false;
    Quat lockedRotation;
};

} // namespace Roviraz
