/*
 * Scales an icon up from nothing and then lets it swell and shrink until it is stopped. Restart on
 * a hidden object only leaves a flag, which OnEnable uses up, so showing the icon again without a
 * new Restart plays nothing.
 */
#include "ads/tween_animation.hpp"

#include <numbers>
#include <utility>

#include "engine/core/math.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "engine/widgets/tween.hpp"

namespace Roviraz {

void TweenAnimation::Restart() {
    playing.Stop();
    // A promotion fills its window before it shows it.
    restartWhenShown = !Object().IsActiveInHierarchy();
    if (!restartWhenShown) playing = Start(CoPlay());
}

void TweenAnimation::OnEnable() {
    if (std::exchange(restartWhenShown, false)) playing = Start(CoPlay());
}

void TweenAnimation::RestartById(SceneObject& object, std::string_view id) {
    for (TweenAnimation* animation : object.GetAll<TweenAnimation>())
        if (animation->id == id) animation->Restart();
}

void TweenAnimation::OnDisable() {
    playing.Stop();
    // A pop cut short would otherwise leave the icon at a partial size.
    Object().SetLocalScale(1);
}

Routine TweenAnimation::CoPlay() {
    co_await RealTween(popSeconds, [this](float t) { Object().SetLocalScale(EaseOutBack(t)); });
    const double breathFrom = Time::UnscaledNow();
    for (;;) {
        // The sine starts at 0, so breathing takes over at scale 1. With the defaults, 0.4 s is a
        // quarter turn and gives 1.05.
        const double phase = (Time::UnscaledNow() - breathFrom) / breathSeconds * 2 * std::numbers::pi;
        Object().SetLocalScale(1 + breathAmount * float(std::sin(phase)));
        co_await NextFrame();
    }
}

} // namespace Roviraz
