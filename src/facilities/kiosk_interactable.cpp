/*
 * Offers the start only while a game manager exists and no match is running.
 */
#include "facilities/kiosk_interactable.hpp"

#include "match/game_manager.hpp"
#include "player/interaction/interactor.hpp"
#include "ui/local_announcement_text.hpp"

namespace Roviraz {

bool KioskInteractable::CanInteract(Interactor&) {
    return GameManager::Instance() && !GameManager::IsMatchRunning();
}

void KioskInteractable::ServerInteract(Interactor& interactor) {
    // Ownership is tested on the server, so a remote player's press takes the other branch and the
    // refusal goes to that player's connection alone.
    if (interactor.IsOwned())
        GameManager::Instance()->CmdRequestStartGame();
    else
        TargetNotHost.SendTo(interactor.Owner());
}

void KioskInteractable::ShowRefusal() {
    if (auto* announcement = LocalAnnouncementText::Instance())
        announcement->DisplayForSeconds("You're Not The Host!", 3);
}

} // namespace Roviraz
