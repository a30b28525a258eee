#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

class Interactor;
class Outline;

/// Anything that a player or a traveller can use. Any client may ask; the server checks that the interactor is the
/// sender's and that `CanInteract` holds before `ServerInteract` runs.
class Interactable : public NetComponent {
public:
    /// Shown beside the Interact key while this is hovered. "NULL", like the empty text, is no hint.
    std::string tutorialHoveredInteractText = "NULL";
    /// Code recognises particular items, such as weapons, by this.
    std::string displayName = "Interact";
    /// The title and body of the panel that hovering opens when `hasInstructionText` is set.
    std::string ItemName;
    std::string ItemInstruction;
    bool hasInstructionText = false;
    /// Switched on while hovered; when unset, the one on this object.
    Ref<Outline> outline;
    bool canBePutInBags = true;

    Command<NetRef<Interactor>> CmdInteract{this, "CmdInteract", &Interactable::AdmitInteract, From::Anyone};
    /// Sent whenever the key is let go or the hover ends, whether or not anything was started.
    Command<NetRef<Interactor>> CmdCancelInteract{this, "CmdCancelInteract", &Interactable::AdmitCancel, From::Anyone};

    /// Asked on every frame of a hover and again on the server, so it changes no game state.
    virtual bool CanInteract(Interactor& interactor) = 0;
    /// Travellers, who live on the host, call this directly.
    virtual void ServerInteract(Interactor& interactor) = 0;
    virtual void ServerCancelInteract(Interactor&) {}

    Outline* HoverOutline() const;

private:
    void AdmitInteract(Connection& sender, NetRef<Interactor> interactor);
    void AdmitCancel(Connection& sender, NetRef<Interactor> interactor);
};

} // namespace Roviraz
