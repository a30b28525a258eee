/*
 * Runs a guessing game driven by changes of the pot, which start a round, are paid back or end the
 * round. A server routine waits after the prize is shown, sends out a level and a seed, plays the
 * shuffle itself and then opens the guess. The flags isGameRunning, canGuess and isResolvingGuess
 * mark the stage, and the last one also marks pot changes as the game's own. Peers agree on the
 * cups because each seeds its own generator alike and must draw from it in the same order.
 */
#include "facilities/casino/cup_manager.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "facilities/casino/solo_cup.hpp"
#include "facilities/casino/table_money_counter.hpp"

namespace Roviraz {
namespace {

struct ShuffleStep {
    int swaps;
    float seconds, height, curve;
};
// Indexed by level minus one: level 1 makes 5 swaps of 0.5 seconds, about 2.5 seconds in all.
constexpr std::array<ShuffleStep, 3> NormalLevels{{{5, 0.5f, 0.4f, 0.3f}, {10, 0.3f, 0, 0.5f}, {15, 0.2f, 0.8f, 0.7f}}};

float NextFloat(TovRandom& rng, float min, float max) {
    return (max - min) * rng.Float() + min;
}

bool NextChance(TovRandom& rng, float chance) {
    return rng.Double() < double(chance);
}

Vec3 CalculateCubicBezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    // The curve starts at p0 and ends at p3; the two middle points only bend it.
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

} // namespace

void CupManager::OnCreate() {
    initialPositions.clear();
    Vec3 sum{};
    for (const Ref<SoloCup>& cup : soloCups) {
        // A missing cup still takes a place, so that the indexes keep matching soloCups.
        initialPositions.push_back(cup ? cup->Object().LocalPosition() : Vec3{});
        sum += initialPositions.back();
    }
    if (!initialPositions.empty()) tableCenter = sum / float(initialPositions.size());
}

void CupManager::OnStartServer() {
    if (tableMoneyCounter) tableMoneyCounter->OnTotalMoneyChangedEvent.Subscribe(this, &CupManager::ServerOnPotChanged);
}

void CupManager::OnStopServer() {
    if (tableMoneyCounter) tableMoneyCounter->OnTotalMoneyChangedEvent.Unsubscribe(this);
}

void CupManager::ServerOnPotChanged(int before, int now) {
    if (now == 0) {
        // Emptied by anything but a pick (the match's start, a cash-out): the game ends here, on every peer.
        if (!isResolvingGuess && isGameRunning) ServerStopGame();
        tableMoneyCounter->RemoveBlocker(*this);
        isGameRunning = false;
        canGuess = false;
        return;
    }
    // Pot changes during the payout must neither start a game nor be paid back.
    if (isResolvingGuess) return;
    const auto stake = std::ranges::find(LevelStakes, now);
    // Going from 0 to 25 finds index 2 and starts level 3. Going from 0 to 15, or from 25 to 100,
    // is paid back instead.
    if (before == 0 && stake != LevelStakes.end()) {
        tableMoneyCounter->AddBlocker(*this);
        ServerStartGame(int(stake - LevelStakes.begin()) + 1);
    } else {
        tableMoneyCounter->ServerCashOut();
    }
}

void CupManager::ServerStopGame() {
    // The round and its shuffle are separate tasks, so both must stop, or the cups would go on
    // moving after being put back.
    serverGame.Stop();
    shuffle.Stop();
    RpcPutCupsBack();
}

void CupManager::ServerStartGame(int level) {
    if (!RequireServer() || isGameRunning) return;
    isGameRunning = true;
    canGuess = false;
    // Kept for the end of the round, when the prize cup is revealed with the same index.
    currentRevealIndex = level;
    std::vector<SoloCup*> cups;
    for (SoloCup* cup : soloCups)
        if (cup) cups.push_back(cup);
    if (cups.empty()) return;
    RpcPutCupsBack();
    serverChosenCup = Random::Pick(cups);
    serverChosenCup->RpcReveal(level);
    serverGame = Start(ServerCoGame(level));
}

Routine CupManager::ServerCoGame(int level) {
    co_await Seconds(2);
    const uint64_t seed = gameSeedRng.ULong();
    RpcStartShuffle(level, seed);
    // This copy of the shuffle tells the server when to open the guess. StartShuffle does nothing
    // on the server, so the cups are not moved twice there.
    shuffle = Start(CoShuffle(level, seed));
    while (shuffle.IsRunning()) co_await NextFrame();
    canGuess = true;
    while (isGameRunning && (canGuess || isResolvingGuess)) co_await NextFrame();
}

void CupManager::ServerHandleGuess(SoloCup& cup) {
    if (!RequireServer() || !isGameRunning || !canGuess || isResolvingGuess) return;
    // With this raised and canGuess lowered, a second pick is refused while the loop in
    // ServerCoGame keeps waiting for the result.
    isResolvingGuess = true;
    canGuess = false;
    Start(ServerCoResolveGuess(&cup));
}

Routine CupManager::ServerCoResolveGuess(Ref<SoloCup> cup) {
    if (serverChosenCup) serverChosenCup->RpcReveal(currentRevealIndex);
    co_await Seconds(0.25);
    for (SoloCup* other : soloCups)
        if (other && other != serverChosenCup) other->RpcReveal(0);
    // An empty reference never wins, even if the chosen cup is gone as well.
    if (cup && cup == serverChosenCup) {
        tableMoneyCounter->ServerApplyMultiplier(2);
        tableMoneyCounter->ServerCashOut();
        RpcPlayWinSfx();
    } else {
        tableMoneyCounter->ServerResetMoney();
        RpcPlayLoseSfx();
    }
    // Lowered only after the payout, so that ServerOnPotChanged leaves alone the changes raised
    // during the calls above.
    isResolvingGuess = false;
    isGameRunning = false;
}

void CupManager::StartShuffle(int level, uint64_t seed) {
    if (IsServer()) return;
    shuffle.Stop();
    shuffle = Start(CoShuffle(level, seed));
}

void CupManager::PutCupsBack() {
    // A shuffle still running on a client would pull the cups away again. On the server,
    // ServerStopGame stops it before sending this.
    if (!IsServer()) shuffle.Stop();
    for (size_t i = 0; i < soloCups.size() && i < initialPositions.size(); ++i)
        if (SceneObject* cup = CupObject(int(i))) cup->SetLocalPosition(initialPositions[i]);
}

SceneObject* CupManager::CupObject(int index) const {
    const SoloCup* cup = index >= 0 && index < int(soloCups.size()) ? soloCups[size_t(index)].Get() : nullptr;
    return cup ? &cup->Object() : nullptr;
}

std::pair<int, int> CupManager::GetRandomCupPair(TovRandom& rng) const {
    const auto count = uint64_t(soloCups.size());
    if (count < 2) return {0, 0};
    const auto a = int(rng.ULong() % count);
    // Drawing from one fewer and stepping past a gives a different cup without a retry. With three
    // cups and a = 1, a draw of 0 stays 0 and a draw of 1 becomes 2.
    auto b = int(rng.ULong() % (count - 1));
    if (b >= a) ++b;
    return {a, b};
}

Vec3 CupManager::GetRandomPointInRadius(TovRandom& rng, float radius) const {
    // Each draw has its own statement because C++ leaves the order of function arguments open, and
    // all peers must use the numbers in the same order.
    const float angle = NextFloat(rng, 0, 2 * Pi);
    const float distance = NextFloat(rng, 3, radius);
    const float height = NextFloat(rng, 0, 2);
    return {tableCenter.x + std::cos(angle) * distance, height, tableCenter.z + std::sin(angle) * distance};
}

CupManager::CrazySwapData CupManager::BuildCrazySwapData(TovRandom& rng) const {
    CrazySwapData data;
    // When this is false the move is a feint: both cups fly about and land where they began.
    data.performActualSwap = rng.Double() < 0.5;
    data.p1A = GetRandomPointInRadius(rng, 10);
    data.p2A = GetRandomPointInRadius(rng, 10);
    data.p1B = GetRandomPointInRadius(rng, 10);
    data.p2B = GetRandomPointInRadius(rng, 10);
    return data;
}

Routine CupManager::CoShuffle(int level, uint64_t seed) {
    TovRandom rng(seed);
    if (level >= 1 && level <= 3) {
        const ShuffleStep& step = NormalLevels[size_t(level - 1)];
        for (int i = 0; i < step.swaps; ++i) {
            const auto [a, b] = GetRandomCupPair(rng);
            co_await SwapCups(a, b, step.seconds, step.height, step.curve);
        }
    } else if (level == 4) {
        // On average 9 moves are wild ones of 1 second and 21 are quick ones of 0.15 seconds, some
        // 12 seconds in all. Only a wild move draws path points, so the chance must be drawn
        // before them.
        for (int i = 0; i < 30; ++i) {
            const auto [a, b] = GetRandomCupPair(rng);
            if (NextChance(rng, 0.3f))
                co_await CrazySwapCups(a, b, 1, BuildCrazySwapData(rng));
            else
                co_await SwapCups(a, b, 0.15f, 0.9f, 0.7f);
        }
    }
}

Routine CupManager::SwapCups(int a, int b, float duration, float maxHeight, float curveAmount) {
    // References rather than plain pointers, since a cup may be destroyed while the routine waits;
    // they are checked again after each frame.
    const Ref<SceneObject> cupA = CupObject(a), cupB = CupObject(b);
    if (!cupA || !cupB) co_return;
    const Vec3 startA = cupA->LocalPosition(), startB = cupB->LocalPosition();
    const Vec3 across = startB - startA;
    // A level direction square to the line between the cups. They bulge to opposite sides of it
    // and so pass without meeting. Cups in nearly the same place give no usable direction, hence
    // the fallback.
    const Vec3 side = Length(across) > 0.01f ? Normalized(Cross(across, Axis::Up)) : Axis::Right;
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        if (!cupA || !cupB) co_return;
        elapsed += Time::Delta();
        const float t = elapsed / duration;
        const float h = std::sin(Pi * t);
        const float along = Clamp01(t);
        cupA->SetLocalPosition(startA + across * along + Axis::Up * (h * maxHeight) + side * (h * curveAmount));
        cupB->SetLocalPosition(startB - across * along + Axis::Up * (h * maxHeight) - side * (h * curveAmount));
    }
    // The last frame overshoots by a different amount on each peer. Writing the exact ends keeps
    // that error out of the next swap.
    cupA->SetLocalPosition(startB);
    cupB->SetLocalPosition(startA);
}

Routine CupManager::CrazySwapCups(int a, int b, float duration, CrazySwapData data) {
    const Ref<SceneObject> cupA = CupObject(a), cupB = CupObject(b);
    if (!cupA || !cupB) co_return;
    const Vec3 startA = cupA->LocalPosition(), startB = cupB->LocalPosition();
    const Vec3 endA = data.performActualSwap ? startB : startA;
    const Vec3 endB = data.performActualSwap ? startA : startB;
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        if (!cupA || !cupB) co_return;
        elapsed += Time::Delta();
        const float t = Clamp01(elapsed / duration);
        Vec3 atA = CalculateCubicBezier(startA, data.p1A, data.p2A, endA, t);
        Vec3 atB = CalculateCubicBezier(startB, data.p1B, data.p2B, endB, t);
        // Two sines, at 1.4 and 2.7 cycles a second, shake the height within 0 to 2. The other cup
        // has different phases, so the two do not bob together.
        atA.y =
            Clamp(atA.y + 0.4f * std::sin(Tau * 1.4f * elapsed) + 0.25f * std::sin(Tau * 2.7f * elapsed + 1.3f), 0, 2);
        atB.y = Clamp(
            atB.y + 0.4f * std::sin(Tau * 1.4f * elapsed + 0.8f) + 0.25f * std::sin(Tau * 2.7f * elapsed + 2.1f), 0, 2);
        cupA->SetLocalPosition(atA);
        cupB->SetLocalPosition(atB);
    }
    cupA->SetLocalPosition(endA);
    cupB->SetLocalPosition(endB);
}

void CupManager::PlayWinSfx() {
    if (headsSfx) headsSfx->Play();
}

void CupManager::PlayLoseSfx() {
    if (!tailsSfx) return;
    tailsSfx->Play();
    tailsSfx->Seek(1.3f);
}

} // namespace Roviraz
