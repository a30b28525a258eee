#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref_list.hpp"

namespace Roviraz {

/// Who is taking which control away from the local player. A component joins a set for as long as it needs to, and the
/// control returns when the last member has left or been destroyed.
class TovPlayerBlocker {
public:
    class Set : public RefList<Component> {
    public:
        void SetMember(Component* member, bool isMember) { isMember ? Add(member) : Remove(member); }
    };

    /// Looking, moving, jumping, interacting and changing the camera.
    Set InputBlockers;
    Set SprintBlockers;
    Set JumpBlockers;
    /// Freezes the player, and switches off the character controller.
    Set SimulationBlockers;
    Set MoveBlockers;
    /// Holds the arms level whatever the pitch of the view.
    Set PivotBlockers;
    /// Moving sideways.
    Set StrafeBlockers;
    /// Turning.
    Set StrafeCameraBlockers;

    bool CanTakeInput() const { return InputBlockers.IsEmpty(); }
    bool CanSprint() const { return SprintBlockers.IsEmpty(); }
    bool CanJump() const { return JumpBlockers.IsEmpty(); }
    bool CanSimulate() const { return SimulationBlockers.IsEmpty(); }
    bool CanMove() const { return MoveBlockers.IsEmpty(); }
    bool CanPivot() const { return PivotBlockers.IsEmpty(); }
    bool CanStrafe() const { return StrafeBlockers.IsEmpty(); }
    bool CanStrafeCamera() const { return StrafeCameraBlockers.IsEmpty(); }

    void ClearAllBlockers() {
        for (Set* set : {&InputBlockers, &SprintBlockers, &JumpBlockers, &SimulationBlockers, &MoveBlockers,
                         &PivotBlockers, &StrafeBlockers, &StrafeCameraBlockers})
            set->Clear();
    }
};

} // namespace Roviraz
