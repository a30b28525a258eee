#pragma once

#include "player/interaction/interactable.hpp"

namespace Roviraz {

class PlayerInteractor;
class PlayerRagdollManager;
class PlayerTeleporter;

/// Makes a downed player arrestable. The hold runs on the arrester's client, whose reports keep the body down.
/// In a match only officers arrest, and only smugglers; in the lobby anybody may, and it only sends the victim back.
class ArrestInteractable final : public Interactable {
public:
    /// Seconds.
    float arrestHoldTime = 3;
    Color arrestBarColor{1, 0.5f, 0};
    /// An arrest with this item in hand uses it up, and shows the officer every smuggler for a while.
    std::string interrogatorDisplayName = "Interrogator";
    float interrogatorRevealSeconds = 5;
    bool debugInterrogatorLogs = true;
    /// Clips of the player's `NetworkedAudioSource`.
    std::string normalArrestFinishSound = "ArrestFinish";
    std::string interrogatorArrestFinishSound = "ArrestFinish_Interrogator";
    float finishSfxVolume = 1;

    Synced<double> lastIsHoldingNotifyTime{this, -100};
    /// Seconds by which the arrester's reports come further apart than `IsHoldingNotifyPeriod`, as a machine whose
    /// frames are longer than that sends one a frame; the body stays down that much longer after each report.
    Synced<float> holdingNotifyLag{this, 0};
    Targeted<NetRef<PlayerTeleporter>> TargetStartArrest{this, "TargetStartArrest", &ArrestInteractable::StartHold};
    /// (seconds since the arrester's last report, or since the hold began)
    Command<float> CmdNotifyIsHolding{this, "CmdNotifyIsHolding", &ArrestInteractable::ServerNoteHold, From::Anyone};
    Command<float> CmdShowSpottedIcon{this, "CmdShowSpottedIcon", &ArrestInteractable::ServerShowSpottedIcon,
                                      From::Anyone};
    Broadcast<float> RpcShowSpottedIcon{this, "RpcShowSpottedIcon", &ArrestInteractable::ShowSpottedIcon};
    Command<NetRef<PlayerInteractor>> CmdDropAndDestroy{this, "CmdDropAndDestroy",
                                                        &ArrestInteractable::ServerUseUpInterrogator, From::Anyone};
    /// (teleporter, usedInterrogator); the server jails this player whichever teleporter is named.
    Command<NetRef<PlayerTeleporter>, bool> CmdArrest{this, "CmdArrest", &ArrestInteractable::ServerArrest,
                                                      From::Anyone};

    /// Not counting the report's way from the host, which over a slow link would make a steady hold look broken.
    float TimeSinceLastHoldingNotify() const {
        return static_cast<float>(Network::Time() - Network::RoundTripTime() / 2 - lastIsHoldingNotifyTime);
    }
    /// 0..1, on the arrester's client.
    float LocalArrestProgress() const { return localArrestProgress; }

    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;
    void CancelArrest();
    void ServerArrestAndJail(const Connection& arrester, bool usedInterrogator);

private:
    void OnCreate() override;
    void OnDisable() override { CancelArrest(); }

    void StartHold(NetRef<PlayerTeleporter> teleporter);
    Routine CoHold(NetRef<PlayerTeleporter> teleporter);
    bool TryApplyInterrogatorBonus();
    void ShowSpottedIcon(float seconds);

    bool HoldsInterrogator(const PlayerInteractor* hands) const;
    bool MayArrest(const Connection& sender);
    void ServerNoteHold(Connection& sender, float secondsSinceLast);
    void ServerShowSpottedIcon(Connection& sender, float seconds);
    void ServerUseUpInterrogator(Connection& sender, NetRef<PlayerInteractor> hands);
    void ServerArrest(Connection& sender, NetRef<PlayerTeleporter> teleporter, bool usedInterrogator);
    void ServerLobbyArrest(const Connection& arrester, bool usedInterrogator);
    void ServerPlayFinishSfx(bool usedInterrogator) const;
    static std::string GetArresterRichText(const Connection& arrester);

    Ref<PlayerRagdollManager> ragdollManager;
    Task holdRoutine;
    float localArrestProgress = 0;
};

} // namespace Roviraz
