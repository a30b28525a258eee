#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

class BagInteractable;
class DuffleInteractable;
class Outline;
class PlayerModeManager;

/// Says whether its object counts as contraband now, and remembers a wand's scan of it. Smugglers see contraband
/// outlined in red; officers see only what a scan has shown, fading.
class Contraband final : public NetComponent {
public:
    /// Seconds for which a scan's red, and its green, fade.
    static constexpr float ScanRedTimeForEveryone = 5;
    static constexpr float ScanGreenTimeForAgents = 12;

    /// Contraband in itself, whatever it holds.
    bool isContraband = false;
    Ref<Outline> contrabandRedOutline;

    Synced<bool> scanned{this, false, &Contraband::Wake};
    Synced<double> lastRedScannedNetworkTime{this, -100};
    Synced<double> lastScannedNetworkTime{this, -100};

    /// Flagged, a bag with stars in it, a duffle with somebody in it, or a smuggler.
    bool IsContraband() const;
    bool IsDuffleThatContainsPeople() const;
    bool IsSmuggler() const;
    bool Scanned() const { return scanned; }

    /// Whatever the verdict, a duffle ejects its people and a bag spills its contents, lit.
    void ServerNotifyScanned(bool danger);
    void ServerResetScanned();
    /// Server only: every client looks at the outline again.
    void NotifySetOutline();

private:
    Broadcast<> RpcNotifyScanned{this, "RpcNotifyScanned", &Contraband::SetLocalScanned<true>};
    Broadcast<> RpcResetScanned{this, "RpcResetScanned", &Contraband::SetLocalScanned<false>};
    Broadcast<> RpcNotifySetOutline{this, "RpcNotifySetOutline", &Contraband::SetOutline};

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    template <bool Value>
    void SetLocalScanned() {
        localScanned = Value;
        Wake();
        SetOutline();
    }
    /// Only a scan's fading outline needs the frames, so what is not scanned rests until it is.
    void Wake() { SetResting(false); }
    void SetOutline();
    std::optional<Color> OutlineFor(bool isOfficer) const;

    /// Runs ahead of `scanned`, which arrives after the calls of its frame.
    bool localScanned = false;
    Ref<BagInteractable> optionalBag;
    Ref<DuffleInteractable> optionalDuffle;
    Ref<PlayerModeManager> optionalPmm;
};

} // namespace Roviraz
