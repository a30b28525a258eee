#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

class IBiter;
struct ActionBinding;

/// Lets a player who is bitten or grabbed break free by mashing a key. The host counts the presses.
class DogBiteEscape final : public NetComponent {
public:
    const ActionBinding* escapeAction = nullptr;
    int pressesMin = 15;
    int pressesMax = 25;
    float maxEscapePressesPerSecond = 4;

    /// 0 for none.
    Synced<uint32_t> bitingDogNetId{this, 0, &DogBiteEscape::OnBitingDogNetIdChanged};
    Synced<bool> isBitten{this, false, &DogBiteEscape::OnIsBittenChanged};
    Synced<int> pressesRequired{this, 0, &DogBiteEscape::OnPressesRequiredChanged};
    Synced<int> pressesProgress{this, 0, &DogBiteEscape::OnPressesProgressChanged};

    Command<uint32_t> CmdRegisterEscapePress{this, "CmdRegisterEscapePress", &DogBiteEscape::ServerRegisterEscapePress};
    /// Sent ahead of every teleport.
    Command<> CmdForceReleaseBite{this, "CmdForceReleaseBite", &DogBiteEscape::ServerForceReleaseBite};

    /// Any other biter is made to let go.
    void ServerRegisterBite(IBiter& biter);
    /// Does nothing for a biter that no longer holds this player; null clears whoever does.
    void ServerClearBite(const IBiter* biter);

private:
    void OnStartLocalPlayer() override;
    void OnStopLocalPlayer() override;

    double PressInterval() const { return 1 / std::max(0.1f, maxEscapePressesPerSecond); }
    void OnEscapePressed();
    void ShowPrompt(bool shown) const;
    void ServerRegisterEscapePress(uint32_t dogNetId);
    void ServerForceReleaseBite();
    IBiter* VerifiedBiter() const;

    void OnBitingDogNetIdChanged(uint32_t before, uint32_t now);
    void OnIsBittenChanged(bool before, bool now);
    void OnPressesRequiredChanged(int before, int now);
    void OnPressesProgressChanged(int before, int now);

    double nextAllowedClientPressTime = 0;
    double nextAllowedServerPressTime = 0;
};

} // namespace Roviraz
