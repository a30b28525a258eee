/*
 * Tosses the coin as a rigid body on the host, waits until it lies still, reads which face is up
 * and hands that to GamblingCoinNet, which settles the pot. isFlipping covers the toss from launch
 * to settlement: while it is set, further tosses are refused, and its hook keeps this component
 * registered as a blocker on the table's counter, so no stake can join in mid-air. Sounds reach
 * the peers through broadcasts.
 */
#include "facilities/casino/gambling_coin_fx_net.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/rigidbody.hpp"
#include "facilities/casino/gambling_coin_net.hpp"
#include "facilities/casino/gambling_coin_stack_net.hpp"
#include "facilities/casino/table_money_counter.hpp"
#include "replication/network_transform.hpp"

namespace Roviraz {
namespace {

void PlayOnce(AudioSource* source, float lowestPitch, float highestPitch, float volume) {
    if (!source || !source->clip) return;
    source->pitch = Random::Range(lowestPitch, highestPitch);
    source->PlayOneShot(source->clip, volume);
}

} // namespace

void GamblingCoinFxNet::OnCreate() {
    restPose = Object().LocalPose();
}

void GamblingCoinFxNet::OnStartClient() {
    serverRb = Object().Get<Rigidbody>();
    // Only the host simulates the coin. Elsewhere the body is kinematic, so local forces cannot
    // pull it away from the host's result.
    if (serverRb) serverRb->SetKinematic(!IsServer());
    FindTable();
}

void GamblingCoinFxNet::FindTable() {
    if (!gamblingCoinStack && Object().Parent())
        gamblingCoinStack = Object().Parent()->GetInChildren<GamblingCoinStackNet>(Inactive::Include);
    if (!gamblingCoin) gamblingCoin = Object().GetInParent<GamblingCoinNet>();
}

bool GamblingCoinFxNet::CanInteract(Interactor&) {
    return !isFlipping && tableMoneyCounter && tableMoneyCounter->TotalMoney() > 0;
}

void GamblingCoinFxNet::ServerFlip() {
    if (!RequireServer() || isFlipping) return;
    FindTable();
    if (gamblingCoinStack && serverRb) Start(ServerCoFlip());
}

GamblingCoinFxNet::CoinOrientation GamblingCoinFxNet::GetOrientation() const {
    // The dot product is the cosine of the tilt, so 0.5 means 60 degrees from vertical. A coin
    // leaning at 70 degrees gives about 0.34 and counts as Side.
    const float up = Dot(Object().Up(), Axis::Up);
    if (up >= 0.5f) return CoinOrientation::Tails;
    if (up <= -0.5f) return CoinOrientation::Heads;
    return CoinOrientation::Side;
}

Routine GamblingCoinFxNet::ServerCoFlip() {
    isFlipping = true;
    RpcPlayLaunchSfxes();
    const double launched = Time::Now();
    serverRb->WakeUp();
    serverRb->AddForce(Axis::Up * launchVelocity, ForceMode::VelocityChange);
    co_await Seconds(torqueDelay);
    // Both axes lie in the plane of the coin, so the torque tumbles it over its edge instead of
    // spinning it flat.
    const Vec3 axis = Random::Value() > 0.5f ? Object().Forward() : Object().Right();
    serverRb->AddTorque(axis * Random::Range(-torque, torque), ForceMode::VelocityChange);
    co_await Seconds(1);
    // Both speeds must drop to 0.01, so a coin that hangs at the top of its arc but still spins is
    // not taken as landed.
    while (serverRb && (Length(serverRb->Velocity()) > 0.01f || Length(serverRb->AngularVelocity()) > 0.01f)) {
        // Counted from the launch, both waits included. Giving up skips ServerOnCoinFlipped, so
        // stakes and streak stay as they were.
        if (Time::Now() - launched > LongestFlightSeconds) {
            ServerPutBack();
            isFlipping = false;
            co_return;
        }
        co_await NextFrame();
    }
    const CoinOrientation face = GetOrientation();
    RpcPlaySfxForOrientation(int(face));
    FindTable();
    // Settled before isFlipping falls, so the table still refuses stakes while the multiplier is
    // applied.
    if (gamblingCoin) gamblingCoin->ServerOnCoinFlipped(face);
    isFlipping = false;
}

void GamblingCoinFxNet::ServerPutBack() {
    if (serverRb) {
        serverRb->SetVelocity({});
        serverRb->SetAngularVelocity({});
    }
    Object().SetLocalPose(restPose);
    if (auto* carrier = Object().Get<NetworkTransform>()) carrier->Teleport();
}

void GamblingCoinFxNet::DeltaIsFlipping() {
    if (!tableMoneyCounter || !IsServer()) return;
    isFlipping ? tableMoneyCounter->AddBlocker(*this) : tableMoneyCounter->RemoveBlocker(*this);
}

void GamblingCoinFxNet::OnDisable() {
    // A coin disabled in mid-toss still exists, so the counter would not drop it by itself and the
    // table would stay closed.
    if (tableMoneyCounter && IsServer()) tableMoneyCounter->RemoveBlocker(*this);
}

void GamblingCoinFxNet::OnCollisionEnter(const Collision& collision) {
    if (!IsServer()) return;
    // An impact at 1 m/s or less plays at 0.1, at 8 m/s at 0.55, and from 15 m/s at full volume.
    RpcPlayClinkSfx(0.1f + 0.9f * Clamp01((Length(collision.relativeVelocity) - 1) / 14));
}

void GamblingCoinFxNet::PlayLaunchSfxes() {
    for (AudioSource* source : launchSfxes) PlayOnce(source, 0.9f, 1.1f, Random::Range(0.75f, 1));
}

void GamblingCoinFxNet::PlayClinkSfx(float volumeScale) {
    PlayOnce(clinkSfx, 0.8f, 1.2f, Clamp01(volumeScale));
}

void GamblingCoinFxNet::PlaySfxForOrientation(int orientation) {
    switch (CoinOrientation(orientation)) {
    case CoinOrientation::Heads:
        if (headsSfx) headsSfx->Play();
        break;
    case CoinOrientation::Tails:
        if (tailsSfx) {
            tailsSfx->Play();
            tailsSfx->Seek(1.3f);
        }
        break;
    case CoinOrientation::Side:
        if (sideSfx) sideSfx->Play();
        break;
    }
}

} // namespace Roviraz
