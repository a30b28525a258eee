/*
 * Forwards the game's ad, rating, store and analytics requests to the facade or logger that exists
 * at the moment of the call, and keeps no state of its own. Facade calls other than
 * `Privacy_Policy` go through one helper, which does nothing without a facade and logs a standard
 * exception instead of passing it on.
 */
#include "ads/ads_manager.hpp"

#include <exception>
#include <stdexcept>

#include "ads/adds_calling.hpp"
#include "ads/qe_analytics.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {
namespace {

/// Runs `call` on the facade when there is one; a failure inside the kit never reaches the game.
template <class Call>
void OnFacade(Call call) {
    try {
        if (AddsCalling* facade = AddsCalling::Instance()) call(*facade);
    } catch (const std::exception& error) {
        Log::Error("[AdsManager] {}", error.what());
    }
}

} // namespace

void AdsManager::PlayAd() {
    Interstitial_Ad();
}

void AdsManager::Interstitial_Ad() {
    OnFacade([](AddsCalling& facade) { facade.ShowAds(); });
}

// Asks with a time of 3, no loading panel and `MustCall` off.
void AdsManager::Persistent_Interstitial_Ad() {
    OnFacade([](AddsCalling& facade) { facade.PersistentShowAds(3, false, false); });
}

void AdsManager::Interstitial_Ad_WithAdLoading(float time, bool ConsiderTime) {
    OnFacade([&](AddsCalling& facade) { facade.ShowAdsWithADLoading(time, ConsiderTime); });
}

// The reward moves into the facade; when there is none, the callback is dropped without being run.
void AdsManager::Rewarded_Ad(std::function<void()> m_Reward) {
    OnFacade([&](AddsCalling& facade) { facade.ShowRewardedAds(std::move(m_Reward)); });
}

void AdsManager::Analytics(const std::string& str) {
    try {
        if (QEAnalytics* analytics = QEAnalytics::Instance()) analytics->LogScreen(str);
    } catch (const std::exception& error) {
        Log::Error("[AdsManager] {}", error.what());
    }
}

void AdsManager::Rate_Us() {
    OnFacade([](AddsCalling& facade) { facade.ShowRating(); });
}

// With `hasProbility` false the facade is asked on every call; with true, only when a draw falls
// below 0.5.
void AdsManager::ShowNativeRating(bool hasProbility) {
    OnFacade([&](AddsCalling& facade) {
        if (!hasProbility || ProbabilityCheck(0.5f)) facade.ShowNativeRating();
    });
}

bool AdsManager::ProbabilityCheck(float val) {
    return Random::Value() < val;
}

void AdsManager::Privacy_Policy(const std::string& link) {
    if (AddsCalling* facade = AddsCalling::Instance()) facade->OpenLink(link);
}

void AdsManager::MoreGames() {
    OnFacade([](AddsCalling& facade) { facade.MoreGames(); });
}

void AdsManager::RestrictAppOpen() {
    OnFacade([](AddsCalling& facade) { facade.RestrictAppOpenOnClickedEvents(); });
}

// Matches the scene name exactly, including case, and callers must be ready for the exception.
int AdsManager::GetCurrentSceneType() {
    const std::string& scene = World::Current().SceneName();
    if (scene == "MainMenu") return 0;
    if (scene == "GamePlay") return 1;
    throw std::runtime_error("No matching scene found from loaded scenes.");
}

} // namespace Roviraz
