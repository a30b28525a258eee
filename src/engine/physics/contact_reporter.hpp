#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/physics/contact.hpp"

namespace Roviraz {

/// Turns what touches in each step into the calls of `ContactListener`. Internal to physics.
class ContactReporter {
public:
    /// As the first of two colliders sees it.
    struct Impact {
        Vec3 point;
        Vec3 normal;
        Vec3 relativeVelocity;
        bool isAsleep = false;
    };

    /// The serials of the two colliders.
    using Key = std::pair<uint64_t, uint64_t>;
    /// How a pair of colliders in touch was noted.
    struct Noted {
        Key key;
        /// Where the pair lay in the lists once it was noted, until a pair before it comes or goes.
        uint32_t at = 0;
    };

    void NoteOverlap(Collider& trigger, Collider& other) { Note(trigger, other, true); }
    Noted NoteImpact(Collider& first, Collider& second, const Impact& impact);
    /// Notes again, without looking at them, two colliders of two sides asleep that were in touch as `key` in the
    /// step before, and last lay at `at`, which follows the pair where it has moved in the lists since. False where
    /// the pair is no longer noted as in touch, and must be noted anew.
    bool NoteAsleepAgain(const Key& key, uint32_t& at);
    /// Reports what was noted since the last call, and the end of what was not.
    void Deliver();

private:
    struct Listener {
        Ref<Component> component;
        ContactListener* calls;
    };
    struct Side {
        Ref<Collider> collider;
        std::vector<Listener> listeners;
    };
    struct Pair {
        Side first;
        Side second;
        /// Only while it is heard: that of two sleeping sides is never read.
        Impact impact;
    };
    /// What each step reads of every pair, kept apart from its sides.
    struct State {
        bool isOverlap = false;
        bool isNew = true;
        bool isNoted = false;
        bool isAsleep = false;
    };

    static Side SideOf(Collider& collider);
    static void Tell(const Pair& pair, const State& state, const Side& side, Collider& other, float facing);
    size_t Note(Collider& first, Collider& second, bool isOverlap);

    /// By the age of the colliders, so that the order of the calls never depends on addresses; `states` and `pairs`
    /// lie beside in the same order. Most pairs rest in touch from one step to the next, so the keys are looked up far
    /// more often than any is added, and are searched in one block of their own.
    std::vector<Key> keys;
    std::vector<State> states;
    std::vector<Pair> pairs;
};

} // namespace Roviraz
