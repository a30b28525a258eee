/*
 * Runs the loading screen as a chain of coroutines and drives the vibrations that go with its
 * prompt. A scene is loaded with activation held back, the prompt appears after the minimum time,
 * and `TurnOfClicktoContinue` releases the scene from a tap or from the scheduled call. `IsCalled`
 * and `_asyncLoad` tie these steps together, so each prompted load resets `IsCalled` first. The
 * haptics run one routine at a time and end an endless one through `IsHapticOn`.
 */
#include "ads/qe_loading.hpp"

#include <cmath>
#include <numbers>

#include "ads/ad_backends.hpp"
#include "ads/ad_networks.hpp"
#include "ads/ad_scenes.hpp"
#include "ads/add_ids.hpp"
#include "ads/adds.hpp"
#include "ads/ads_provider.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/tween.hpp"
#include "engine/widgets/widget.hpp"
#include "helpers/activation.hpp"

namespace Roviraz {
namespace {

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1, with a slow start and end: 0.25 gives about 0.15.
float EaseInOutSine(float t) {
    return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
}

/// How many bytes of `full` show `visible` characters, with every tag that starts within them whole.
size_t TypedLength(const std::string& full, size_t visible) {
    // For "<b>Hi</b>", 0 visible characters give 3 bytes, 1 gives 4, and 2 give all 9, because a
    // tag is skipped before the count is compared. A "<" without a closing ">" counts as a visible
    // character.
    size_t index = 0;
    for (size_t shown = 0; index < full.size();) {
        if (full[index] == '<') {
            const size_t close = full.find('>', index);
            if (close != std::string::npos) {
                index = close + 1;
                continue;
            }
        }
        if (shown == visible) break;
        ++index;
        while (index < full.size() && (static_cast<unsigned char>(full[index]) & 0xC0) == 0x80) ++index;
        ++shown;
    }
    return index;
}

size_t VisibleCount(const std::string& full) {
    size_t count = 0;
    while (TypedLength(full, count) < full.size()) ++count;
    return count;
}

QeHaptics* Haptics() {
    return QeHaptics::Instance();
}

} // namespace

void QeLoading::OnCreate() {
    if (!ClaimInstanceOrDestroy()) return;
    if (IsPersistent) Object().KeepAcrossScenes();
}

void QeLoading::SplashLoad(std::string str) {
    TempDelay = 7;
    IsCalled = false;
    autoClick = true;
    Start(LoadSceneWait(str));
    Start(CheckForSplashNative());
}

void QeLoading::BeforeGameplayLoadScene(std::string str, float customDelay) {
    // A delay of -1 selects `Delay`; 0 is a real value and means no minimum time.
    TempDelay = customDelay == -1 ? Delay : customDelay;
    IsCalled = false;
    autoClick = true;
    Start(LoadSceneWait(std::move(str)));
}

void QeLoading::DefaultLoadScene(std::string str) {
    Start(DefaultLoading(std::move(str)));
}

Routine QeLoading::LoadSceneWait(std::string str) {
    GetWorld().clocks.scale = 1;
    if (Loading) SetShown(&Loading->Object(), true);
    if (LoadingTxt) {
        SetShown(&LoadingTxt->Object(), true);
        TypeEffect(LoadingTxt);
    }
    if (ClickForContinueTxt) SetShown(&ClickForContinueTxt->Object(), true);
    float timer = 0;
    co_await Seconds(3);

    _asyncLoad = GetWorld().LoadSceneAsync(str);
    // Without this the new scene could take over as soon as it is loaded, before the prompt. The
    // load is kept in a member so that the continue step can release it.
    _asyncLoad->allowActivation = false;
    // The minimum time counts from the start of the load, so loading and waiting overlap.
    while (_asyncLoad->progress < 0.9f) {
        timer += Time::Delta();
        co_await NextFrame();
    }
    // Waits only for what is left: with a `TempDelay` of 7, a load of 2 s waits 5 s more and a
    // load of 9 s not at all. The 3 s before the load come on top.
    while (timer < TempDelay) {
        timer += Time::Delta();
        co_await NextFrame();
    }

    SetShown(ClickForContinue, true);
    if (ClickForContinueTxt) TypeEffect(ClickForContinueTxt);
    Start(PromptHaptics());
    if (autoClick) scheduledContinue = After(5, [this] { TurnOfClicktoContinue(); });
}

void QeLoading::TurnOfClicktoContinue() {
    // The tap and the scheduled call both end up here, and only the first of them may release the
    // scene and start the fade.
    if (IsCalled) return;
    scheduledContinue.Stop();
    if (_asyncLoad) _asyncLoad->allowActivation = true;
    IsCalled = true;
    SetShown(ClickForContinue, false);
    if (LoadingTxt) SetShown(&LoadingTxt->Object(), false);
    if (ClickForContinueTxt) SetShown(&ClickForContinueTxt->Object(), false);
    // Ends the prompt's endless vibration, whose loop tests this flag every frame.
    if (Haptics()) Haptics()->IsHapticOn = false;
    Start(FadeOut());
}

Routine QeLoading::FadeOut() {
    WidgetGroup* panel = Loading;
    if (!panel) co_return;
    co_await Seconds(1);
    co_await Tween(0.65f, [panel](float t) { panel->alpha = 1 - EaseInOutSine(t); });
    // The alpha goes back to 1 in the same step that hides the panel, so the next load shows it
    // opaque again.
    panel->alpha = 1;
    SetShown(&panel->Object(), false);
}

Routine QeLoading::PromptHaptics() {
    if (!Haptics()) co_return;
    Haptics()->PlayHaptics(QeHaptics::VibrationTypes::Strong, 1, false);
    co_await Seconds(0.5);
    // A tap during the wait has already continued: the prompt's vibration must not start after it.
    if (IsCalled || !Haptics()) co_return;
    Haptics()->PlayHaptics(QeHaptics::VibrationTypes::Normal, 1, true);
}

void QeLoading::TypeEffect(Text* txt) {
    if (!txt) return;
    Start(CoType(txt, txt->text));
}

Routine QeLoading::CoType(Ref<Text> txt, std::string full) {
    const size_t characters = VisibleCount(full);
    // Unscaled time keeps the typing at one second whatever the clock scale is.
    const double start = GetWorld().clocks.unscaled;
    for (;;) {
        if (!txt) co_return;
        const float t = std::min(1.f, float(GetWorld().clocks.unscaled - start));
        // With 20 characters, a quarter of a second in, the eased value is about 0.15 and 3
        // characters show.
        const size_t shown = static_cast<size_t>(std::round(EaseInOutSine(t) * characters));
        txt->text = full.substr(0, TypedLength(full, shown));
        if (t >= 1) co_return;
        co_await NextFrame();
    }
}

// Brings up the native banner during the splash, once the SDK is ready and the remote
// configuration has arrived. The banner may finish loading late: if the loading screen is still
// active it stays, but if play has already moved past the first scene it is hidden again.
Routine QeLoading::CheckForSplashNative() {
    while (!AppLovinAdsManager::Instance() || !AppLovinAdsManager::Instance()->IsSdkInitialised()) co_await NextFrame();
    if (AddIds::Get().JsonLink.empty()) co_return;
    while (!AdsProvider::Is_JsonLoaded()) co_await NextFrame();
    if (Adds::AdsSuppressed() || Adds::Pacing() == Adds::AdsPercentage::P55) co_return;
    if (AddsCalling::Instance()) AddsCalling::Instance()->ShowNativeBanner();
    while (!AdmobAdsManager::Instance() || !AdmobAdsManager::Instance()->IsNativeBannerLoaded) co_await NextFrame();
    if (Loading && Loading->Object().IsActive()) co_return;
    if (!IsInFirstScene() && AddsCalling::Instance()) AddsCalling::Instance()->HideNativeBanner();
}

// The plain variant: no minimum time, no prompt and no held activation. It keeps its load in a
// local, so it leaves `_asyncLoad` alone.
Routine QeLoading::DefaultLoading(std::string str) {
    GetWorld().clocks.scale = 1;
    if (Loading) SetShown(&Loading->Object(), true);
    if (LoadingTxt) SetShown(&LoadingTxt->Object(), true);
    const std::shared_ptr<SceneLoad> load = GetWorld().LoadSceneAsync(str);
    while (!load->isDone) co_await NextFrame();
    if (Loading) SetShown(&Loading->Object(), false);
}

void QeHaptics::OnCreate() {
    if (!Instance()) ClaimInstance();
}

void QeHaptics::PlayHaptics(VibrationTypes vibrationType, int Loops, bool RunUntilStopped) {
    // The old routine has to stop first, since both would write `IsHapticOn` and
    // `tempVibrateDelay`.
    CurrentRoutine.Stop();
    CurrentRoutine = Start(IEnumHaptic(vibrationType, Loops, RunUntilStopped));
}

void QeHaptics::PlayVibration(VibrationTypes vibrationTypes) {
    // The device receives the enumerator's number, from 0 for `ButtonClick` to 3 for `Strong`, so
    // reordering the enum changes the vibrations.
    PerWorld<AdBackends>().device->Vibrate(static_cast<int>(vibrationTypes));
}

Routine QeHaptics::IEnumHaptic(VibrationTypes vibrationType, int Loops, bool RunUntilStopped) {
    IsHapticOn = true;
    float elapsed = 0;
    int count = 0;
    if (RunUntilStopped) {
        // Here `tempVibrateDelay` is the next due time on the `elapsed` scale: the first vibration
        // comes just after 0.5 s, the next about 0.5 s later.
        tempVibrateDelay = 0.5f;
        do {
            elapsed += Time::UnscaledDelta();
            if (elapsed > tempVibrateDelay) {
                PlayVibration(vibrationType);
                tempVibrateDelay = elapsed + 0.5f;
            }
            co_await NextFrame();
        } while (IsHapticOn);
    } else {
        tempVibrateDelay = VibrateDelay;
        // A counted run ends by its count alone and doesn't look at `IsHapticOn`.
        while (count < Loops) {
            elapsed += Time::UnscaledDelta();
            if (elapsed > tempVibrateDelay) {
                PlayVibration(vibrationType);
                ++count;
                tempVibrateDelay = elapsed + VibrateDelay;
            }
            co_await NextFrame();
        }
    }
    CurrentRoutine = {};
}

} // namespace Roviraz
