#pragma once

#include "engine/core/singleton.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

/// A door that rises to open, for a while. Inverted, it is a lockdown shutter: raised at rest, and down while "open".
class BreakRoomDoor final : public NetComponent, private Registry<BreakRoomDoor> {
public:
    bool invertOpenClose = false;
    Ref<SceneObject> movingPart;
    /// Metres.
    float yOffsetWhenOpen = 6;
    float openSeconds = 3;
    float animationSeconds = 0.25f;
    /// An explosion within the radius of this point blasts the door.
    Ref<SceneObject> blastOpenTransform;
    float explosionNearbyBlastOpenRadius = 7;
    float blastOpenSeconds = 10;

    Synced<bool> isOpen{this, false, &BreakRoomDoor::Delta};

    /// Those that are enabled.
    static const RefList<BreakRoomDoor>& DoorInstances() { return Instances(); }

    bool IsOpen() const { return isOpen; }
    void ServerOpenWithTimer();
    /// Holds a door open for longer; lifts a shutter, which ends the lockdown.
    void ServerBlastOpenDoor();
    /// Ends a timed opening now.
    void ServerClose();
    /// These two move it on this peer alone.
    void OpenDoor() { targetT = 1; }
    void CloseDoor() { targetT = 0; }

private:
    friend Registry;

    void OnCreate() override;
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
    void OnStartClient() override;
    void OnUpdate() override;

    void Delta();
    void FollowFlag() { isOpen != invertOpenClose ? OpenDoor() : CloseDoor(); }
    void ServerOpenFor(float seconds);

    /// The travel, from 0 (down) to 1 (raised).
    float targetT = 0;
    float actualT = 0;
    Vec3 closedLocalPosition;
    Vec3 openLocalPosition;
    Task closing;
};

} // namespace Roviraz
