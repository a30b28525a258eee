#pragma once

#include "engine/physics/contact.hpp"
#include "player/interaction/interactable.hpp"

namespace Roviraz {

class AudioSource;
class GamblingCoinNet;
class GamblingCoinStackNet;
class Rigidbody;
class TableMoneyCounter;

/// The big coin of the coin table. Anybody may toss it while the pot holds money; the host throws it with real
/// physics and reads the face that it comes to rest on.
class GamblingCoinFxNet final : public Interactable, public ContactListener {
public:
    enum class CoinOrientation { Heads = 0, Tails = 1, Side = 2 };

    /// Seconds before a coin that never comes to rest is put back, with no result.
    static constexpr float LongestFlightSeconds = 15;

    /// Metres a second, straight up.
    float launchVelocity = 10;
    /// The largest spin, in radians a second.
    float torque = 50;
    float torqueDelay = 0.25f;
    Ref<AudioSource> clinkSfx;
    std::vector<Ref<AudioSource>> launchSfxes;
    Ref<AudioSource> headsSfx, tailsSfx, sideSfx;
    Ref<TableMoneyCounter> tableMoneyCounter;

    Synced<bool> isFlipping{this, false, &GamblingCoinFxNet::DeltaIsFlipping};

    Broadcast<> RpcPlayLaunchSfxes{this, "RpcPlayLaunchSfxes", &GamblingCoinFxNet::PlayLaunchSfxes};
    Broadcast<float> RpcPlayClinkSfx{this, "RpcPlayClinkSfx", &GamblingCoinFxNet::PlayClinkSfx};
    Broadcast<int> RpcPlaySfxForOrientation{this, "RpcPlaySfxForOrientation",
                                            &GamblingCoinFxNet::PlaySfxForOrientation};

    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor&) override { ServerFlip(); }
    void ServerFlip();
    /// From the way that its +y face looks: up is Tails.
    CoinOrientation GetOrientation() const;

private:
    void OnCreate() override;
    void OnStartClient() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;

    void FindTable();
    Routine ServerCoFlip();
    void ServerPutBack();
    void DeltaIsFlipping();
    void PlayLaunchSfxes();
    void PlayClinkSfx(float volumeScale);
    void PlaySfxForOrientation(int orientation);

    Ref<Rigidbody> serverRb;
    Ref<GamblingCoinStackNet> gamblingCoinStack;
    Ref<GamblingCoinNet> gamblingCoin;
    /// Where it lies between tosses, under its parent.
    Pose restPose;
};

} // namespace Roviraz
