/*
 * Slides two door leaves between stored local positions, in a routine on the host. The three
 * server calls share one task, so starting a move first stops whatever ran before. The synced
 * flags decide which calls are accepted, and change only inside CoMove.
 */
#include "facilities/elevator_door.hpp"

#include "engine/core/time.hpp"
#include "replication/network.hpp"

namespace Roviraz {

void ElevatorDoor::OnCreate() {
    // Zero counts as unset, so a leaf must stand closed in the scene unless its closed position is
    // given.
    if (leftDoor && leftClosedLocalPos == Vec3()) leftClosedLocalPos = leftDoor->LocalPosition();
    if (rightDoor && rightClosedLocalPos == Vec3()) rightClosedLocalPos = rightDoor->LocalPosition();
}

void ElevatorDoor::ServerOpen() {
    if (!RequireServer()) return;
    if (isOpen || isMoving) return DoorLog("[ElevatorDoor] ServerOpen blocked (already open/moving)");
    doorRoutine.Stop();
    doorRoutine = Start(CoMove(true));
}

void ElevatorDoor::ServerClose() {
    if (!RequireServer()) return;
    if (!isOpen || isMoving) return DoorLog("[ElevatorDoor] ServerClose blocked (already closed/moving)");
    // While a timed opening holds the doors, they are open and still, so a close is accepted here
    // and cancels the rest of the timer.
    doorRoutine.Stop();
    doorRoutine = Start(CoMove(false));
}

void ElevatorDoor::ServerOpenWithTimer() {
    if (!RequireServer()) return;
    DoorLog("[ElevatorDoor] ServerOpenWithTimer called");
    // May cut a move short with isMoving still true; the new CoMove sets it again and clears it at
    // its end.
    doorRoutine.Stop();
    doorRoutine = Start(CoOpenThenClose());
}

Routine ElevatorDoor::CoOpenThenClose() {
    co_await CoMove(true);
    DoorLog("[ElevatorDoor] Door open, waiting {}s", openTime);
    co_await Seconds(openTime);
    co_await CoMove(false);
}

// The last frame places the leaves exactly, however far the step would have overshot.
Routine ElevatorDoor::CoMove(bool open) {
    isMoving = true;
    const Vec3 leftFrom = leftDoor ? leftDoor->LocalPosition() : Vec3();
    const Vec3 rightFrom = rightDoor ? rightDoor->LocalPosition() : Vec3();
    const Vec3 leftTo = open ? leftOpenLocalPos : leftClosedLocalPos;
    const Vec3 rightTo = open ? rightOpenLocalPos : rightClosedLocalPos;
    DoorLog("[ElevatorDoor] Moving doors -> {} | LeftTarget: {} | RightTarget: {}", open ? "OPEN" : "CLOSE", leftTo,
            rightTo);
    for (float t = 0; t < 1;) {
        // At speed 3 and 0.1 s frames, t runs 0.3, 0.6, 0.9, 1.2, and the last is clamped to 1.
        t += Time::Delta() * moveSpeed;
        if (leftDoor) leftDoor->SetLocalPosition(Lerp(leftFrom, leftTo, Clamp01(t)));
        if (rightDoor) rightDoor->SetLocalPosition(Lerp(rightFrom, rightTo, Clamp01(t)));
        co_await NextFrame();
    }
    if (leftDoor) leftDoor->SetLocalPosition(leftTo);
    if (rightDoor) rightDoor->SetLocalPosition(rightTo);
    isOpen = open;
    isMoving = false;
    DoorLog("[ElevatorDoor] Move complete -> {}", open ? "OPEN" : "CLOSED");
}

} // namespace Roviraz
