/*
 * Decides whether an object is contraband now, and turns a server's scan into an outline that each
 * client colours for its own viewer. ServerNotifyScanned stamps the synced times and broadcasts,
 * which wakes the component; OnUpdate then redraws the fade, and rests again once neither scan
 * flag is set. Smugglers and officers see different things, so the colour is worked out locally in
 * OutlineFor.
 */
#include "contraband/contraband.hpp"

#include "contraband/bag_interactable.hpp"
#include "contraband/duffle_interactable.hpp"
#include "engine/render/outline.hpp"
#include "match/player_mode_manager.hpp"
#include "player/tov_player_controller.hpp"

namespace Roviraz {
namespace {

Color Fading(Color color, double age, float seconds) {
    // A red of 5 seconds that is 2 seconds old has alpha 1 - 2 / 5 = 0.6.
    return color.WithAlpha(Clamp01(1 - static_cast<float>(age) / seconds));
}

} // namespace

void Contraband::OnCreate() {
    optionalBag = Object().Get<BagInteractable>();
    optionalDuffle = Object().Get<DuffleInteractable>();
    optionalPmm = Object().Get<PlayerModeManager>();
}

void Contraband::OnStart() {
    if (contrabandRedOutline) Every(0.1, 0.5, [this] { SetOutline(); });
}

void Contraband::OnUpdate() {
    if (!scanned && !localScanned) return SetResting(true);
    // Green lasts 12 seconds and red 5, so this one window covers both fades.
    if (Network::Time() - lastScannedNetworkTime <= ScanGreenTimeForAgents) SetOutline();
}

bool Contraband::IsContraband() const {
    return isContraband || (optionalBag && optionalBag->GetBagHeldContrabandStars() > 0) ||
           IsDuffleThatContainsPeople() || IsSmuggler();
}

bool Contraband::IsDuffleThatContainsPeople() const {
    return optionalDuffle && optionalDuffle->ContainsAnyPeople();
}

bool Contraband::IsSmuggler() const {
    return optionalPmm && !optionalPmm->isAgent;
}

void Contraband::ServerNotifyScanned(bool danger) {
    if (!RequireServer()) return;
    scanned = true;
    // Comes before the red time is stamped, because people found in the duffle turn a harmless
    // verdict into danger.
    if (optionalDuffle && optionalDuffle->ServerKickEveryoneOutOfBag()) danger = true;
    if (optionalBag) optionalBag->ServerDumpItemsOut(true);
    if (danger) lastRedScannedNetworkTime = Network::Time();
    lastScannedNetworkTime = Network::Time();
    RpcNotifyScanned();
}

void Contraband::ServerResetScanned() {
    if (!RequireServer()) return;
    scanned = false;
    RpcResetScanned();
}

void Contraband::NotifySetOutline() {
    if (RequireServer()) RpcNotifySetOutline();
}

void Contraband::SetOutline() {
    if (!contrabandRedOutline) return;
    const PlayerModeManager* viewer =
        TovPlayerController::Instance() ? PlayerModeManager::LocalPlayerInstance() : nullptr;
    const std::optional<Color> color = viewer ? OutlineFor(viewer->isAgent) : std::nullopt;
    contrabandRedOutline->SetEnabled(color.has_value());
    if (color) contrabandRedOutline->color = *color;
}

std::optional<Color> Contraband::OutlineFor(bool isOfficer) const {
    if (isOfficer && !scanned && !localScanned) return std::nullopt;
    // Both times start at -100, so at network time 0 an unscanned object counts as 100 seconds
    // old, past both fades.
    const double sinceRed = Network::Time() - lastRedScannedNetworkTime;
    const double sinceScan = Network::Time() - lastScannedNetworkTime;
    // A recent red verdict goes before the present state, since the scan itself may have emptied
    // the bag or duffle that earned it.
    if (isOfficer && sinceRed <= ScanRedTimeForEveryone) return Fading(Colors::Red, sinceRed, ScanRedTimeForEveryone);
    if (IsContraband()) return Colors::Red;
    if (isOfficer && sinceScan <= ScanGreenTimeForAgents)
        return Fading(Colors::Green, sinceScan, ScanGreenTimeForAgents);
    return std::nullopt;
}

} // namespace Roviraz
