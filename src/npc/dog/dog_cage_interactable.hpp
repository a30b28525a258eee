#pragma once

#include "player/interaction/interactable.hpp"

namespace Roviraz {

class NavMeshObstacle;

/// The kennel's door, which officers swing open and shut. It moves on the host; clients see its pose.
class DogCageInteractable final : public Interactable {
public:
    std::string closedTutorial = "Release The Hound";
    std::string openTutorial = "Contain The Hound";
    /// Degrees about the door's own z.
    float closedZ = 0;
    float openZ = -235;
    /// Seconds for a whole swing.
    float openCloseDuration = 1;
    bool requireIsAgent = true;
    /// Fills the doorway and cuts the mesh while the door is shut, so that no path leads through it.
    Ref<NavMeshObstacle> shutObstacle;

    Synced<bool> isOpen{this, false, &DogCageInteractable::DeltaIsOpen};

    /// 0 shut, 1 open.
    float ServerT() const { return serverT; }
    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor&) override { isOpen = !isOpen; }
    /// With the smooth start and stop of a door, from shut at 0 to open at 1.
    void ServerSetRotation(float t);
    void ServerCloseInstantly();

private:
    void OnStartServer() override;
    void OnStopServer() override;
    void OnUpdate() override;

    void ServerOnGameStarted() { ServerCloseInstantly(); }
    void DeltaIsOpen(bool before, bool now);

    float serverT = 0;
    float serverTargetT = 0;
};

} // namespace Roviraz
