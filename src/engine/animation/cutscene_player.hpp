#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/transform.hpp"

namespace Roviraz {

/// Plays a cutscene: moves its object through timed poses on game time, and says when it starts and when it has
/// stopped, at its end or when stopped early.
class CutscenePlayer final : public Component {
public:
    struct Key {
        double time;
        Pose pose;
    };
    /// In order of time; the cutscene lasts until the last.
    std::vector<Key> keys;
    bool playOnAwake = false;

    Event<CutscenePlayer&> played;
    Event<CutscenePlayer&> stopped;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    double Time() const { return time; }
    /// Jumping to the end lets it end by itself on the next frames.
    void SetTime(double seconds) { time = seconds; }
    double Duration() const { return keys.empty() ? 0 : keys.back().time; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Apply();

    bool playing = false;
    double time = 0;
};

} // namespace Roviraz
