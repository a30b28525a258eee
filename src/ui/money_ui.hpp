#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/core/color.hpp"
#include "engine/core/curve.hpp"
#include "ui/scene_singleton.hpp"

namespace Roviraz {

class AudioSource;
class Text;
class TextRainbow;

/// The HUD's money, unseen until the local player gains some: the gain counts up, the total flies into it, and the
/// new total pops out and fades. Distances are in canvas units.
class MoneyUI final : public SceneSingleton<MoneyUI> {
public:
    /// The two have the same anchor.
    Ref<Text> earnedText;
    Ref<Text> totalText;
    /// A gain of at least this takes twice as long, and ends in a rainbow.
    int rainbowThreshold = 500;
    Ref<TextRainbow> rainbowEffect;
    int startingTotal = 500;

    Ref<AudioSource> audioSource;
    AudioClipPtr tickSound, completeSound, rainbowSound, flashSound;

    float totalDuration = 1.2f;
    Curve easeCurve = Curve::EaseInOut(0, 0, 1, 1);
    float baseShakeAmount = 2;
    float maxShakeAmount = 12;
    float delayBeforeMerge = 0.25f;
    float totalStartYOffset = -60;
    float riseDuration = 0.25f;
    float moveDuration = 0.35f;
    float popScaleMultiplier = 1.3f;
    float popDuration = 0.15f;
    float visibleAfterPop = 0.8f;
    float fadeOutDuration = 0.4f;
    Color flashColor = Colors::Green;
    float flashDuration = 0.15f;
    float impactShakeAmount = 18;
    float impactShakeDuration = 0.15f;

    int TotalAmount() const { return totalAmount; }
    /// Ends a running gain, which the new total already includes.
    void SetTotalAmount(int amount);
    int EarnedAmount() const { return earnedAmount; }
    void SetEarnedAmount(int amount);
    /// Plays a gain of this much on top of the present total.
    void ShowMoney(int amount);

private:
    /// How a text was designed.
    struct Rest {
        Vec2 position;
        Color color;
    };

    void OnCreate() override;
    void OnDisable() override;
    void ResetUIState();
    void WriteTotal(int amount);
    void SetRainbow(float alpha);
    void Play(const AudioClipPtr& clip);
    void ShakeTransform(Text& text, Vec2 rest, float strength);

    Routine CoGain(int amount);
    Routine CoCountUp(int amount, bool isBig);
    Routine CoRiseAndMerge(bool isBig);
    Routine CoPopAndFade(bool isBig);
    Routine FlashText(Ref<Text> text, Color designed);

    int earnedAmount = 0;
    int totalAmount = 0;
    Rest earnedRest;
    Rest totalRest;
    Vec3 totalStartScale{1};
};

} // namespace Roviraz
