#pragma once

#include "player/interaction/left_right_interactable.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

/// A gift bag with one outfit piece in it. Left click wears the piece, right click only keeps it.
class CosmeticBag final : public LeftRightInteractable {
public:
    int price = 100;

    Synced<std::string> cosmeticName{this, "Bald", &CosmeticBag::UpdateTexts};
    Synced<std::string> cosmeticCategory{this};
    Synced<bool> wasConsumed{this};
    Command<> CmdConsume{this, "CmdConsume", &CosmeticBag::ServerConsume, From::Anyone};

private:
    void OnStartServer() override { PickRandomLockedSkin(); }
    void OnStart() override { UpdateTexts(); }
    void OnLeftClick() override;
    void OnRightClick() override;

    /// Among the pieces that the host's device lacks.
    void PickRandomLockedSkin();
    void UpdateTexts();
    bool CanConsume(const Connection& sender) const;
    void ServerConsume(Connection& sender);
};

} // namespace Roviraz
