/*
 * Keeps the door's state in one synced flag that the server raises and a timer lowers, while each
 * peer moves its own copy of the moving part towards the end that the flag calls for.
 */
#include "facilities/break_room_door.hpp"

#include "match/log/log_manager.hpp"

namespace Roviraz {

void BreakRoomDoor::ServerOpenWithTimer() {
    if (RequireServer()) ServerOpenFor(openSeconds);
}

void BreakRoomDoor::ServerBlastOpenDoor() {
    if (RequireServer()) invertOpenClose ? ServerClose() : ServerOpenFor(blastOpenSeconds);
}

void BreakRoomDoor::ServerClose() {
    closing.Stop();
    isOpen = false;
}

void BreakRoomDoor::ServerOpenFor(float seconds) {
    // An earlier timer left running would cut this opening short.
    closing.Stop();
    isOpen = true;
    closing = After(seconds, [this] { isOpen = false; });
}

void BreakRoomDoor::OnCreate() {
    closedLocalPosition = movingPart->LocalPosition();
    openLocalPosition = closedLocalPosition + Axis::Up * yOffsetWhenOpen;
}

void BreakRoomDoor::OnStartClient() {
    FollowFlag();
    // Someone who joins sees the door already in place, without the animation.
    actualT = targetT;
}

void BreakRoomDoor::OnUpdate() {
    // At 0.25 seconds of animation, a frame of 0.05 seconds covers a fifth of the travel.
    actualT = animationSeconds > 0 ? MoveTowards(actualT, targetT, Time::Delta() / animationSeconds) : targetT;
    movingPart->SetLocalPosition(Lerp(closedLocalPosition, openLocalPosition, SmoothStep(actualT)));
}

void BreakRoomDoor::Delta() {
    FollowFlag();
    if (IsServer() && invertOpenClose && !isOpen && LogManager::Instance())
        LogManager::Instance()->RpcAppendSimple("<color=\"green\">LOCKDOWN TERMINATED. ALL IS SAFE.");
}

} // namespace Roviraz
