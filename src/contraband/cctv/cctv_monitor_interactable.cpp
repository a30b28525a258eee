/*
 * Lets a player ask the linked camera for a new picture, limited by a cooldown in synced network
 * time, and swaps the screen between picture and static as the flag changes.
 */
#include "contraband/cctv/cctv_monitor_interactable.hpp"

#include "contraband/cctv/cctv_camera.hpp"
#include "player/interaction/interactor.hpp"
#include "ui/fx/animate_material_emission.hpp"

namespace Roviraz {

bool CctvMonitorInteractable::CanInteract(Interactor&) {
    return !isStaticy && Network::Time() >= lastPictureNetworkTime + pictureCooldown;
}

void CctvMonitorInteractable::ServerInteract(Interactor& interactor) {
    cctvCamera->RpcTakePicture();
    cctvCamera->TargetCctvPictureAudio.SendTo(interactor.Owner());
    // CanInteract measures the cooldown from here: a picture at 10 with a cooldown of 2 refuses
    // until 12.
    lastPictureNetworkTime = Network::Time();
}

void CctvMonitorInteractable::DeltaIsStaticy() {
    animateMaterialEmission->SetEnabled(!isStaticy);
}

} // namespace Roviraz
