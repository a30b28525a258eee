/*
 * Plays a gain as a chain of routines: CoGain awaits the count-up, the merge and the pop in turn,
 * while shakes run beside them as routines of their own. ResetUIState stops them all and puts both
 * texts back in their designed places, invisible, so that a new gain starts from a known state.
 * The total takes in the gain only at the merge, through WriteTotal, which does not disturb the
 * running animation as SetTotalAmount would.
 */
#include "ui/money_ui.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/tween.hpp"
#include "ui/fx/text_rainbow.hpp"

namespace Roviraz {
namespace {

constexpr float PopShakeFactor = 1.3f;

// A factor for durations: at the default settings a gain of 500 counts up for 2.4 seconds, and one
// of 499 for 1.2.
float Pace(bool isBig) {
    return isBig ? 2 : 1;
}

Vec2 Jitter(float strength) {
    return Vec2{Random::Range(-1, 1), Random::Range(-1, 1)} * strength;
}

} // namespace

void MoneyUI::OnCreate() {
    // The designed state has to be recorded before SetTotalAmount, whose reset writes it back to
    // the texts.
    earnedRest = {earnedText->AnchoredPosition(), earnedText->color};
    totalRest = {totalText->AnchoredPosition(), totalText->color};
    totalStartScale = totalText->Object().LocalScale();
    SetTotalAmount(startingTotal);
    SetEarnedAmount(0);
}

void MoneyUI::OnDisable() {
    SceneSingleton::OnDisable();
    ResetUIState();
}

void MoneyUI::ResetUIState() {
    StopAllRoutines();
    // Routines are stopped even when a text is missing; only the restoring is skipped.
    if (!earnedText || !totalText) return;
    SetRainbow(0);
    totalText->Object().SetLocalScale(totalStartScale);
    totalText->SetAnchoredPosition(totalRest.position);
    totalText->color = totalRest.color.WithAlpha(0);
    earnedText->SetAnchoredPosition(earnedRest.position);
    earnedText->color = earnedRest.color.WithAlpha(0);
}

void MoneyUI::SetTotalAmount(int amount) {
    ResetUIState();
    WriteTotal(amount);
}

void MoneyUI::WriteTotal(int amount) {
    totalAmount = amount;
    totalText->text = fmt::format("${}", amount);
}

void MoneyUI::SetEarnedAmount(int amount) {
    earnedAmount = amount;
    earnedText->text = fmt::format("+{}", amount);
}

void MoneyUI::SetRainbow(float alpha) {
    if (!rainbowEffect) return;
    rainbowEffect->SetAlpha(alpha);
    rainbowEffect->SetEnabled(alpha > 0);
}

void MoneyUI::Play(const AudioClipPtr& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void MoneyUI::ShakeTransform(Text& text, Vec2 rest, float strength) {
    // The strength falls to 0 at the end of the tween, so the text finishes exactly at its resting
    // place.
    Start(Tween(impactShakeDuration,
                [&text, rest, strength](float t) { text.SetAnchoredPosition(rest + Jitter(strength * (1 - t))); }));
}

void MoneyUI::ShowMoney(int amount) {
    ResetUIState();
    Start(CoGain(amount));
}

Routine MoneyUI::CoGain(int amount) {
    const bool isBig = amount >= rainbowThreshold;
    co_await CoCountUp(amount, isBig);
    co_await Seconds(delayBeforeMerge);
    co_await CoRiseAndMerge(isBig);
    co_await CoPopAndFade(isBig);
}

Routine MoneyUI::CoCountUp(int amount, bool isBig) {
    earnedText->color.a = 1;
    SetEarnedAmount(0);
    co_await Tween(totalDuration * Pace(isBig), [this, amount](float t) {
        // Ticks only when the rounded number changes, not on every frame.
        if (const int shown = RoundToInt(easeCurve.Evaluate(t) * amount); shown != earnedAmount) {
            SetEarnedAmount(shown);
            Play(tickSound);
        }
        earnedText->SetAnchoredPosition(earnedRest.position + Jitter(Lerp(baseShakeAmount, maxShakeAmount, t)));
    });

    // Writes the exact gain, whatever value the curve ends on; the merge adds this number to the
    // total.
    SetEarnedAmount(amount);
    Play(isBig && rainbowSound ? rainbowSound : completeSound);
    // Not awaited, so it runs together with the flash. It also brings the text back from wherever
    // the last jitter of the count left it.
    ShakeTransform(*earnedText, earnedRest.position, impactShakeAmount);
    co_await FlashText(earnedText, earnedRest.color);
}

Routine MoneyUI::CoRiseAndMerge(bool isBig) {
    totalText->color.a = 1;
    co_await Tween(riseDuration * Pace(isBig), [this](float t) {
        // Starts at the offset and ends at rest: with -60, the total is 30 units below its place
        // halfway through.
        totalText->SetAnchoredPosition(totalRest.position + Vec2(0, totalStartYOffset * (1 - SmoothStep(t))));
    });
    co_await Tween(moveDuration * Pace(isBig), [this](float t) {
        // The cube makes the flight start slowly and end fast; at half time only an eighth of the
        // way is covered.
        totalText->SetAnchoredPosition(Lerp(totalRest.position, earnedRest.position, t * t * t));
    });

    earnedText->color.a = 0;
    // Added in 64 bits and capped, because the sum of two ints can overflow.
    WriteTotal(int(std::min<int64_t>(int64_t{totalAmount} + earnedAmount, std::numeric_limits<int>::max())));
    if (isBig) SetRainbow(1);
    // Shakes around the total's own resting place, so the total leaves the earned text's position
    // here.
    ShakeTransform(*totalText, totalRest.position, impactShakeAmount);
    co_await FlashText(totalText, totalRest.color);
}

Routine MoneyUI::CoPopAndFade(bool isBig) {
    ShakeTransform(*totalText, totalRest.position, impactShakeAmount * PopShakeFactor);
    co_await Tween(popDuration, [this](float t) {
        // Jumps to the enlarged scale and shrinks back: 1.3 at the start, 1.15 halfway, 1 at the
        // end.
        totalText->Object().SetLocalScale(totalStartScale * Lerp(popScaleMultiplier, 1, t));
    });
    co_await Seconds(visibleAfterPop * Pace(isBig));
    co_await Tween(fadeOutDuration, [this, isBig](float t) {
        totalText->color.a = 1 - t;
        // The last step passes 0, which also disables the effect.
        if (isBig) SetRainbow(1 - t);
    });
}

Routine MoneyUI::FlashText(Ref<Text> text, Color designed) {
    Play(flashSound);
    // Replaces the whole colour, alpha included, so the caller's designed colour is needed to undo
    // it.
    text->color = flashColor;
    co_await Seconds(flashDuration);
    text->color = designed;
}

} // namespace Roviraz
