/*
 * Runs the server's side of a bomb hidden in a bag. Storing one sets a deadline and starts a
 * routine that ticks towards it. A pickup before the deadline sets nothing off; a later one, or a
 * use by the holder, ends in the same dump of the contents.
 */
#include "contraband/bag_bomb_interactable.hpp"
#include "contraband/bag_interactable.hpp"
#include "player/interaction/interactor.hpp"
#include "ui/networked_audio_source.hpp"

namespace Roviraz {

bool BagInteractable::BagContainsBagBomb() const {
    return std::ranges::any_of(storedItems, [this](const StoredBagItem& record) {
        const Template* source = GetWorld().catalog.FindTemplate(record.prefabAssetId);
        return source && GetWorld().Prototype(*source).Get<BagBombInteractable>();
    });
}

void BagInteractable::ServerOnBagBombStored() {
    // Another bomb starts the whole period again: with 3 s of grace, bombs stored at 100 and 102
    // move the deadline to 105. The routine reads this, so it is set first.
    bagBombPickupSafeUntilNetworkTime = Network::Time() + pickupGraceSecondsAfterBagBombStored;
    LogBomb(fmt::format("BagBomb stored -> pickup grace started for {:.2f}s (safeUntil={:.2f})",
                        pickupGraceSecondsAfterBagBombStored, bagBombPickupSafeUntilNetworkTime.Get()));
    if (!playBagBombChargeSfx) return;
    bagBombChargeSequenceId += 1;
    // Without this, the ticking for an earlier bomb would run on beside the new one.
    chargeRoutine.Stop();
    if (nas)
        chargeRoutine = Start(ServerCoBagBombChargeSfx());
    else if (debugBagExplodeLogs)
        Log::Warning("[BagInteractable] Bag bomb charge SFX enabled, but 'nas' is null.");
}

Routine BagInteractable::ServerCoBagBombChargeSfx() {
    const auto remaining = [this] { return bagBombPickupSafeUntilNetworkTime - Network::Time(); };
    // Stopping at half an interval keeps a last tick from crowding the click. At 1 s intervals,
    // 2.4 s of grace ticks at 2.4 and 1.4 left, then waits the last 0.4 s.
    while (remaining() > bagBombTickIntervalSeconds / 2) {
        LogBomb(fmt::format("Bag bomb ticking... remaining={:.2f}s", remaining()));
        nas->RpcPlayClip(bagBombTickClipName, bagBombTickVolume);
        co_await Seconds(bagBombTickIntervalSeconds);
    }
    if (remaining() > 0) co_await Seconds(remaining());
    LogBomb("Bag bomb READY click.");
    nas->RpcPlayClip(bagBombReadyClipName, bagBombReadyVolume);
}

void BagInteractable::ServerDetonateOnUse(Connection& sender) {
    if (!IsHeldBy(sender) || !MayHolderOpen() || !WouldUseSetOffBagBomb()) return;
    LogBomb(fmt::format("BAG BOMB interact detonation. items={}", storedItems.Count()));
    ServerDetonate();
}

void BagInteractable::ServerDetonateOnPickup(const Interactor& taker) {
    if (!explodeIfBagBombInsideOnPickup || !BagContainsBagBomb()) return;
    const std::string& name = taker.Object().name;
    // Only this pickup is spared; no blast is arranged for when the grace runs out.
    if (const double grace = bagBombPickupSafeUntilNetworkTime - Network::Time(); grace > 0)
        return LogBomb(
            fmt::format("Pickup explosion blocked by grace timer. remaining={:.2f}s holder='{}'", grace, name));
    LogBomb(fmt::format("BAG BOMB pickup detonation. holder='{}' items={}", name, storedItems.Count()));
    ServerDetonate();
}

void BagInteractable::ServerDetonate() {
    ServerDumpItemsOut(true);
    if (destroyBagAfterExplode) Network::Destroy(Object());
}

void BagInteractable::LogBomb(std::string_view line) const {
    if (debugBagExplodeLogs) Log::Info("[BagInteractable] {}", line);
}

} // namespace Roviraz
