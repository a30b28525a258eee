#pragma once

#include "npc/npc_line.hpp"
#include "npc/states/loose_aim_npc_ai.hpp"

namespace Roviraz {

/// What the states that stand in an `NpcLine` share: joining it, and shuffling after their slot.
class QueueingNpcAi : public LooseAimNpcAi {
public:
    /// For when no line has room, or the line drops the traveller.
    Ref<NpcAi> rejectedFromJoiningLineState;
    /// Seconds before it follows a change of slot, so that a queue moves up one by one.
    TovRangeFloat obeyNewTargetPositionDelayRange{0.5f, 2};

    /// Leaves the line.
    void ResetState() override;

protected:
    bool TryJoin(NpcLine& line);
    /// The slot that the line has for it at this moment; empty when it is in no line or has been dropped.
    std::optional<NpcLine::Slot> FollowSlot();
    void StandInLine() { SetDestination(targetPosition + targetRandomOffset); }

    Ref<NpcLine> npcLine;

private:
    Vec3 targetPosition;
    float obeyNewTargetPositionDelayTimer = 0;
    float obeyNewTargetPositionDelayInterval = 0;
};

} // namespace Roviraz
