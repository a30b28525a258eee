#pragma once

#include "player/interaction/interactable.hpp"

namespace Roviraz {

/// A bin that takes whatever a player holds, bags excepted, and does not give it back.
class TrashcanInteractable final : public Interactable {
public:
    /// Played on every peer by the `NetworkedAudioSource` beside it, if there is one.
    std::string swallowClipName = "Trash";

    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;
};

} // namespace Roviraz
