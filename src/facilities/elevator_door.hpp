#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

/// A pair of sliding leaves that the host opens, closes, or opens for a while. Nothing in the code calls it: the level
/// wires it to what should move it, such as the lift's arrivals. The leaves move on the host alone, so each carries a
/// transform sync of its own to show the others.
class ElevatorDoor final : public NetComponent {
public:
    Ref<SceneObject> leftDoor, rightDoor;
    /// Left at zero, they take the leaves' local positions when the door is created.
    Vec3 leftClosedLocalPos, rightClosedLocalPos;
    Vec3 leftOpenLocalPos, rightOpenLocalPos;
    /// Of the travel, per second.
    float moveSpeed = 3;
    /// Seconds that an open-then-close holds the doors open.
    float openTime = 3;
    /// For every door at once.
    static inline bool debugLogs = false;

    Synced<bool> isOpen{this};
    Synced<bool> isMoving{this};

    bool IsOpen() const { return isOpen; }

    /// Refused while open or moving.
    void ServerOpen();
    /// Refused unless open and still.
    void ServerClose();
    /// From wherever the leaves are, whatever they were doing.
    void ServerOpenWithTimer();

private:
    void OnCreate() override;

    Routine CoMove(bool open);
    Routine CoOpenThenClose();
    template <class... Args>
    void DoorLog(fmt::format_string<Args...> format, Args&&... args) const {
        if (debugLogs) Log::Info(format, std::forward<Args>(args)...);
    }

    Task doorRoutine;
};

} // namespace Roviraz
