#pragma once

#include "replication/net_component.hpp"

namespace Roviraz {

class HeldItemInteractable;

/// A companion of a carried item that is called once for each left or right press of the local holder.
class LeftRightInteractable : public NetComponent {
protected:
    void OnCreate() override;
    void OnStartClient() override;
    void OnStopClient() override;
    virtual void OnLeftClick() {}
    virtual void OnRightClick() {}

    Ref<HeldItemInteractable> heldItem;

private:
    void CheckClicks();

    bool localIsLeftClicking = false;
    bool localIsRightClicking = false;
    bool cachedIsLeftClicking = false;
    bool cachedIsRightClicking = false;
};

} // namespace Roviraz
