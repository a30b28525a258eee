/*
 * Shows the table's total as two synced counts, big coins and cents, and lets a player withdraw
 * their stake by clicking the pile. On the server the counter's total event sets the counts; their
 * hooks then add or remove pieces on each peer until the pile matches. The pile is only a display:
 * stakes are read from and paid out by the TableMoneyCounter.
 */
#include "facilities/casino/gambling_coin_stack_net.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "facilities/casino/gambling_coin_fx_net.hpp"
#include "facilities/casino/gambling_coin_net.hpp"
#include "facilities/casino/table_money_counter.hpp"
#include "facilities/player_name_of.hpp"
#include "match/player_name.hpp"
#include "player/interaction/player_interactor.hpp"

namespace Roviraz {

void GamblingCoinStackNet::OnStart() {
    if (!gamblingCoinFx && Object().Parent())
        gamblingCoinFx = Object().Parent()->GetInChildren<GamblingCoinFxNet>(Inactive::Include);
    if (!gamblingCoin) gamblingCoin = Object().GetInParent<GamblingCoinNet>();
}

bool GamblingCoinStackNet::CanInteract(Interactor& interactor) {
    // No withdrawal while the coin is in the air, or a player could pull out a stake on seeing how
    // the toss will end.
    if (!tableMoneyCounter || (gamblingCoinFx && gamblingCoinFx->isFlipping)) return false;
    const PlayerName* name = PlayerNameOf(interactor);
    if (!name) return false;
    const int stake = tableMoneyCounter->GetPlayerMoney(name);
    // The label is rewritten at each query, for the player who asks, so it follows their current
    // stake.
    tutorialHoveredInteractText = ItemName = "Withdraw " + TableMoneyCounter::FormatMoney(stake);
    return stake > 0;
}

void GamblingCoinStackNet::ServerInteract(Interactor& interactor) {
    auto* name = interactor.Object().Get<PlayerName>();
    // Checked again on the server, so that a click without a stake does not reset the streak.
    if (!name || tableMoneyCounter->GetPlayerMoney(name) <= 0) return;
    tableMoneyCounter->ServerCashOutPlayer(name);
    // The streak belongs to the table: one player's withdrawal ends it for those who still have a
    // stake in.
    if (gamblingCoin) gamblingCoin->ServerResetLevel();
}

void GamblingCoinStackNet::ServerSetMoneyAmount(int amount) {
    if (amount <= 0) return ServerSetMoney(0, 0);
    // 1234 becomes 12 big coins and 34 cents.
    ServerSetMoney(amount / 100, amount % 100);
}

void GamblingCoinStackNet::ServerSetMoney(int coinsNow, int centsNow) {
    if (!RequireServer()) return;
    centsNow = std::max(0, centsNow);
    // Cents beyond 99 carry over: 3 coins and 250 cents become 5 coins and 50 cents.
    coinCount = centsNow / 100 + std::max(0, coinsNow);
    centCount = centsNow % 100;
}

void GamblingCoinStackNet::OnStartServer() {
    if (!tableMoneyCounter) return;
    tableMoneyCounter->OnTotalMoneyChangedEvent.Subscribe(this, [this](int, int now) { ServerSetMoneyAmount(now); });
    // The event reports only changes, so the total that already stands has to be set once by hand.
    ServerSetMoneyAmount(tableMoneyCounter->TotalMoney());
}

void GamblingCoinStackNet::OnStopServer() {
    if (tableMoneyCounter) tableMoneyCounter->OnTotalMoneyChangedEvent.Unsubscribe(this);
}

void GamblingCoinStackNet::DeltaCoinCount(int before, int now) {
    if (now > before && stackSfx && stackSfx->clip) stackSfx->PlayOneShot(stackSfx->clip, Random::Range(0.5f, 1));
    ShowPieces(coinTemplate, now, MostCoinsShown, coinStackRadius, coinLayerHeight, coinsPerLayer, coins);
}

void GamblingCoinStackNet::DeltaCentCount(int, int now) {
    ShowPieces(centTemplate, now, 99, centStackRadius, centLayerHeight, centsPerLayer, cents);
}

void GamblingCoinStackNet::ShowPieces(const Template* piece, int count, int most, float radius, float layerHeight,
                                      int perLayer, std::vector<Ref<SceneObject>>& pieces) {
    // Pieces destroyed elsewhere leave empty references, which would count as shown and leave the
    // pile short.
    std::erase_if(pieces, [](const Ref<SceneObject>& shown) { return !shown; });
    const auto wanted = size_t(std::clamp(count, 0, most));
    // Taken from the end, so that the list's size stays the index of the next free place.
    while (pieces.size() > wanted) {
        pieces.back()->Destroy();
        pieces.pop_back();
    }
    while (piece && pieces.size() < wanted)
        PlaceTemplateWithIndex(*piece, std::max(perLayer, 1), radius, layerHeight, pieces, int(pieces.size()));
}

void GamblingCoinStackNet::PlaceTemplateWithIndex(const Template& piece, int perLayer, float radius, float layerHeight,
                                                  std::vector<Ref<SceneObject>>& pieces, int index) {
    // With 6 per layer, index 7 lies in layer 1 at 7 * 60 + 30 = 450 degrees, that is 90, one
    // layer height up.
    const int layer = index / perLayer;
    // Each ring is turned half a step from the one below.
    const float angle = float(index) * Tau / float(perLayer) + (layer % 2 ? Pi / float(perLayer) : 0);
    const Vec3 at =
        Object().Position() + Vec3(std::cos(angle) * radius, float(layer) * layerHeight, std::sin(angle) * radius);
    SceneObject& shown = GetWorld().Instantiate(piece, Pose{at, Quat(1, 0, 0, 0)});
    shown.SetParent(&Object(), true);
    pieces.emplace_back(&shown);
}

} // namespace Roviraz
