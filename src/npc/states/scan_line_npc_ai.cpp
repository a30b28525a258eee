/*
 * Takes a traveller through a line in two stages: getting its bag onto the belt, then standing at
 * the head until it may go on. Each tick joins a line if it has none, follows its slot and passes
 * that slot to HandleBag until the bag state is Done, and to WaitForTurn after that. ResetState
 * draws the pauses and the placing rank anew, and the bag put down is handed to
 * lineCompleteNextState.
 */
#include "npc/states/scan_line_npc_ai.hpp"

#include "contraband/screening/conveyor_interactable.hpp"
#include "npc/npc_interactor.hpp"
#include "npc/npc_manager.hpp"
#include "npc/states/pursue_bag_npc_ai.hpp"
#include "player/interaction/held_item_interactable.hpp"

namespace Roviraz {

void ScanLineNpcAi::ResetState() {
    QueueingNpcAi::ResetState();
    // Decided once here and acted on at the next Tick. A zone that fills up later only holds the
    // traveller at the head, in WaitForTurn.
    markedForRemoval = NpcManager::TooManyNpcsInSecureZone();
    SetBagPlaceState(BagPlaceState::Waiting);
    timeInFrontOfLineTimer = 0;

    minLineIndexToPlaceBagOnXray = minLineIndexToPlaceBagOnXrayRange.Random();
    minBagSeperationTime = minBagSeperationTimeRange.Random();
    waitBeforeBagPlaceInterval = waitBeforeBagPlace.Random();
    waitAfterBagPlaceInterval = waitAfterBagPlace.Random();
    timeInFrontOfLineInterval = timeInFrontOfLineBeforeContinueRange.Random();
}

void ScanLineNpcAi::OnVoiceCommand(VoskCommandType type) {
    if (type == VoskCommandType::Wait) bagPlaceStateTimer = timeInFrontOfLineTimer = 0;
    // Infinity is past any interval, but WaitForTurn sets it back to zero if the traveller is
    // behind the head, away from its slot or facing a full zone.
    if (type == VoskCommandType::Continue) timeInFrontOfLineTimer = Infinity;
}

void ScanLineNpcAi::Tick() {
    if (markedForRemoval) return TransitionTo(rejectedFromJoiningLineState);
    TickRandomOffset();
    if (!npcLine) JoinAnyLine();
    const std::optional<NpcLine::Slot> slot = FollowSlot();
    if (!slot) return TransitionTo(rejectedFromJoiningLineState);

    // Empty hands mean there is no bag to place. The pause after placing is exempt, or it would be
    // cut short as soon as the bag had left the hand.
    if (!Hand().IsHoldingItem() && bagPlaceState != BagPlaceState::WaitingAfterPlaceBag)
        bagPlaceState = BagPlaceState::Done;
    bagPlaceState == BagPlaceState::Done ? WaitForTurn(*slot) : HandleBag(*slot);
}

void ScanLineNpcAi::JoinAnyLine() {
    ListExtensions::Shuffle(lineIdentifiers);
    for (const std::string& identifier : lineIdentifiers) {
        NpcLine* line = NpcLine::Find(identifier);
        if (!line || !TryJoin(*line)) continue;
        bagPlaceTarget = line->GetRandomPointInBagPlacementZone();
        return;
    }
}

void ScanLineNpcAi::HandleBag(const NpcLine::Slot& slot) {
    if (bagPlaceState == BagPlaceState::Waiting) {
        StandInLine();
        const bool isInPlace =
            Distance(Position(), slot.position + targetRandomOffset) <= walkingToPlaceBagThresholdDistance;
        // Index 0 is the head: with a drawn limit of 2, ranks 0 to 2 may walk to the belt while
        // rank 3 stays in line.
        if (isInPlace && slot.index <= minLineIndexToPlaceBagOnXray) SetBagPlaceState(BagPlaceState::WalkingToPlaceBag);
        return;
    }
    SetDestination(bagPlaceTarget + targetRandomOffset);
    bagPlaceStateTimer += TickDeltaTime;
    switch (bagPlaceState) {
    case BagPlaceState::WalkingToPlaceBag:
        if (DistanceToDestination() <= placeBagThresholdDistance)
            SetBagPlaceState(BagPlaceState::WaitingBeforePlaceBag);
        break;
    case BagPlaceState::WaitingBeforePlaceBag:
        recalculateOffsetTimer = 0;
        if (bagPlaceStateTimer >= waitBeforeBagPlaceInterval) TryPlaceBag();
        break;
    // Only WaitingAfterPlaceBag gets here: Waiting has returned above, and Tick sends Done to
    // WaitForTurn.
    default:
        if (bagPlaceStateTimer >= waitAfterBagPlaceInterval) SetBagPlaceState(BagPlaceState::Done);
    }
}

void ScanLineNpcAi::TryPlaceBag() {
    ConveyorInteractable* belt = npcLine->conveyorInteractable;
    if (!belt) return SetBagPlaceState(BagPlaceState::Done);
    // The state and its timer stay as they are, so the next tick tries again.
    if (Time::Now() - belt->ServerLastDropTimeAsDouble() <= minBagSeperationTime) return;
    // Noted while the hand still holds the bag, before the belt is given the hand.
    lineCompleteNextState->bagToPursue = Hand().CurrentHeldItem();
    belt->ServerInteract(Hand());
    SetBagPlaceState(BagPlaceState::WaitingAfterPlaceBag);
}

void ScanLineNpcAi::WaitForTurn(const NpcLine::Slot& slot) {
    StandInLine();
    // The wait must be unbroken: with an interval of 6 seconds, a zone that fills at second 5
    // costs the full 6 again.
    if (slot.index > 0 || DistanceToDestination() >= doneThresholdDistance || NpcManager::TooManyNpcsInSecureZone()) {
        timeInFrontOfLineTimer = 0;
        return;
    }
    timeInFrontOfLineTimer += TickDeltaTime;
    if (timeInFrontOfLineTimer >= timeInFrontOfLineInterval) TransitionTo(lineCompleteNextState);
}

void ScanLineNpcAi::SetBagPlaceState(BagPlaceState state) {
    bagPlaceState = state;
    bagPlaceStateTimer = 0;
}

} // namespace Roviraz
