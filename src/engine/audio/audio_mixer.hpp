#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref_list.hpp"

namespace Roviraz {

class AudioOutput;
class AudioSource;
class World;
struct MixPlan;

/// A mixer's groups and the snapshots that it can blend between.
struct MixerLayout {
    struct Group {
        std::string name;
        /// The first group is the master and has none; any other names an earlier one.
        std::string parent;
        /// The name under which its volume can be set, in decibels.
        std::string volumeParameter;
    };

    /// What a snapshot does to a group, on top of its volume.
    struct Effect {
        float decibels = 0;
        float lowPassCutoff = 22000;
    };

    std::vector<Group> groups{{"Master"}};
    std::string defaultGroup;
    /// By name, the effects by group name. A mixer starts with no effect at all.
    std::map<std::string, std::map<std::string, Effect>, std::less<>> snapshots;
};

/// The world's sound, as a service: keeps time for every source, and tells the output, if any, what to play.
class AudioMixer {
public:
    explicit AudioMixer(World& world);

    /// While paused nothing is heard, and every sound stands where it was.
    bool paused = false;

    /// Also resets volumes and snapshots.
    void SetLayout(MixerLayout newLayout);
    /// The output must outlive the mixer, or be replaced with null first.
    void SetOutput(AudioOutput* newOutput) { output = newOutput; }

    /// False when no group has that parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;
    /// Whether anything is mixed at all: not without an output, nor while paused.
    bool IsMixing() const { return output && !paused; }
    /// Whether the source, placed where it is now, would be mixed at all: never without an output or while paused.
    /// What would not be can be left unmade.
    bool MightHear(const AudioSource& source) const;
    /// Blends from wherever the groups are now, over real seconds. An unknown name is ignored.
    void TransitionTo(std::string_view snapshot, float seconds);
    /// Where the blend between snapshots has got to for that group.
    MixerLayout::Effect CurrentEffect(std::string_view group) const { return EffectOf(groups[IndexOf(group)]); }

private:
    friend AudioSource;

    struct GroupState {
        float decibels = 0;
        MixerLayout::Effect from, to;
    };

    /// Starts keeping time for the source, and gives a new playback its id.
    uint64_t Admit(AudioSource& source);
    void Step();
    void PlanGroups(MixPlan& plan) const;
    void PlanSources(MixPlan& plan) const;
    size_t IndexOf(std::string_view group) const;
    MixerLayout::Effect EffectOf(const GroupState& group) const;

    MixerLayout layout;
    std::vector<GroupState> groups{1};
    float blend = 1;
    float blendSeconds = 0;
    RefList<AudioSource> sounding;
    uint64_t lastPlaybackId = 0;
    AudioOutput* output = nullptr;
};

float DecibelsToVolume(float decibels);
float VolumeToDecibels(float volume);

} // namespace Roviraz
