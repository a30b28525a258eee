/*
 * Interns parameter names as small numbers, and prepares for each state of a controller what an
 * animator needs in every frame. The constructor works in two passes: it gathers the bones that
 * the clips move into one list, then builds an index for each state against that finished list.
 * The exits in an index point into `transitions`, which is const and so keeps its elements in
 * place.
 */
#include "engine/animation/animator_controller.hpp"

#include <mutex>
#include <unordered_map>

namespace Roviraz {
namespace {

struct ParameterNames {
    struct Hash {
        using is_transparent = void;
        // Together with `std::equal_to<>`, lets `find` take a `string_view` without building a
        // string.
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    std::mutex mutex;
    std::unordered_map<std::string, uint32_t, Hash, std::equal_to<>> numbers;
};

ParameterNames& Names() {
    static ParameterNames names;
    return names;
}

} // namespace

AnimatorParameter::AnimatorParameter(std::string_view name) {
    ParameterNames& names = Names();
    const std::scoped_lock lock(names.mutex);
    const auto found = names.numbers.find(name);
    // A new name gets the count of names before it: the first 0, the second 1. Nothing is erased,
    // so no number is given twice.
    id = found != names.numbers.end() ? found->second
                                      : names.numbers.emplace(name, uint32_t(names.numbers.size())).first->second;
}

std::optional<AnimatorParameter> AnimatorParameter::Find(std::string_view name) {
    ParameterNames& names = Names();
    const std::scoped_lock lock(names.mutex);
    const auto found = names.numbers.find(name);
    return found == names.numbers.end() ? std::nullopt : std::optional(AnimatorParameter(found->second));
}

AnimatorController::AnimatorController(std::vector<AnimatorState> allStates, std::vector<AnimatorTransition> ways)
    : states(std::move(allStates)), transitions(std::move(ways)) {
    for (const AnimatorState& state : states)
        for (const AnimatorState::Motion& motion : state.motions)
            for (const AnimationClip::Track& track : motion.clip->Tracks())
                if (std::ranges::find(bones, track.bone) == bones.end()) bones.push_back(track.bone);
    for (const AnimatorState& state : states) indexes.push_back(IndexState(state));
}

AnimatorControllerPtr AnimatorController::OneShots(const std::vector<AnimationClipPtr>& clips) {
    std::vector<AnimatorState> states{{"Rest"}};
    std::vector<AnimatorTransition> transitions;
    for (const AnimationClipPtr& clip : clips) {
        states.push_back({clip->name, {{clip}}});
        transitions.push_back({.to = clip->name, .trigger = clip->name, .fadeSeconds = 0.03f});
    }
    // `from` is empty in all of these, so a trigger plays its clip from any state, even over
    // itself. This last one has no trigger, so `IndexState` leaves it out of Rest's own exits.
    transitions.push_back({.to = "Rest", .atEnd = true});
    return std::make_shared<const AnimatorController>(std::move(states), std::move(transitions));
}

AnimatorControllerPtr AnimatorController::Playing(AnimationClipPtr clip) {
    return std::make_shared<const AnimatorController>(std::vector<AnimatorState>{{clip->name, {{clip}}}},
                                                      std::vector<AnimatorTransition>{});
}

std::optional<size_t> AnimatorController::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? std::nullopt : std::optional<size_t>(found - states.begin());
}

AnimatorController::StateIndex AnimatorController::IndexState(const AnimatorState& state) const {
    StateIndex index{.blend = AnimatorParameter(state.blendParameter)};
    for (const AnimatorState::Motion& motion : state.motions) {
        // Starts as one empty span for each bone; those that this clip has no track for stay
        // empty.
        auto& tracks = index.tracks.emplace_back(bones.size());
        for (const AnimationClip::Track& track : motion.clip->Tracks())
            tracks[std::ranges::find(bones, track.bone) - bones.begin()] = track.frames;
    }
    for (const AnimatorTransition& way : transitions) {
        const bool startsHere = way.from.empty() || way.from == state.name || way.from == state.tag;
        const bool leadsOn = way.to != state.name || !way.trigger.empty();
        // A way to an unknown state is dropped without a word. The rest keep the order of
        // `transitions`, on which their precedence rests.
        if (const auto to = FindState(way.to); to && startsHere && leadsOn) index.exits.push_back({&way, *to});
    }
    return index;
}

} // namespace Roviraz
