/*
 * Keeps a sorted list of the collider pairs in touch and turns the changes in it from step to step
 * into enter, stay and exit calls. During a step, pairs are noted as overlaps or impacts;
 * `Deliver` then calls the listeners, clears the marks and drops the pairs that were not marked.
 * `keys`, `states` and `pairs` are parallel, so an entry is added, moved and dropped in all three
 * at the same place.
 */
#include "engine/physics/contact_reporter.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Roviraz {

namespace {

ContactReporter::Impact Reversed(const ContactReporter::Impact& impact) {
    return {impact.point, -impact.normal, -impact.relativeVelocity, impact.isAsleep};
}

} // namespace

// The sides are put in order before the lookup, so that A against B and B against A share an
// entry. A second impact for the pair in the same step replaces the first.
ContactReporter::Noted ContactReporter::NoteImpact(Collider& first, Collider& second, const Impact& impact) {
    if (Ref(&second) < Ref(&first)) return NoteImpact(second, first, Reversed(impact));
    const size_t at = Note(first, second, false);
    pairs[at].impact = impact;
    states[at].isAsleep = impact.isAsleep;
    return {keys[at], static_cast<uint32_t>(at)};
}

bool ContactReporter::NoteAsleepAgain(const Key& key, uint32_t& at) {
    // Most steps add and drop no pair before it, so it is where it was, and the keys need no search.
    if (at >= keys.size() || keys[at] != key) {
        const auto place = std::ranges::lower_bound(keys, key);
        if (place == keys.end() || *place != key) return false;
        at = static_cast<uint32_t>(place - keys.begin());
    }
    State& state = states[at];
    // An overlap under this key is another kind of touch; the refusal makes the caller note the
    // pair anew.
    if (state.isOverlap) return false;
    state.isNoted = true;
    state.isAsleep = true;
    return true;
}

void ContactReporter::Deliver() {
    size_t kept = 0;
    for (size_t at = 0; at < states.size(); ++at) {
        State& state = states[at];
        // Two bodies asleep in touch have nothing to say, which spares looking at their sides.
        if (state.isOverlap || (state.isNoted && !state.isAsleep)) {
            const Pair& pair = pairs[at];
            if (pair.first.collider && pair.second.collider) {
                Tell(pair, state, pair.first, *pair.second.collider, 1);
                Tell(pair, state, pair.second, *pair.first.collider, -1);
            }
        }
        state.isNew = false;
        // Clearing the mark here lets an entry that nobody notes again last until the next call,
        // where it gives its exit, if it is an overlap, and is dropped.
        if (!std::exchange(state.isNoted, false)) continue;
        if (kept != at) {
            keys[kept] = keys[at];
            states[kept] = state;
            pairs[kept] = std::move(pairs[at]);
        }
        ++kept;
    }
    keys.resize(kept);
    states.resize(kept);
    pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(kept), pairs.end());
}

ContactReporter::Side ContactReporter::SideOf(Collider& collider) {
    Side side{collider};
    const auto gather = [&](const SceneObject& object) {
        for (const auto& component : object.Components())
            if (auto* calls = dynamic_cast<ContactListener*>(component.get()))
                side.listeners.push_back({component.get(), calls});
    };
    gather(collider.Object());
    // Where the body sits on the collider's own object, a second pass would make its listeners
    // hear of each contact twice.
    if (const Rigidbody* body = collider.AttachedBody(); body && &body->Object() != &collider.Object())
        gather(body->Object());
    return side;
}

void ContactReporter::Tell(const Pair& pair, const State& state, const Side& side, Collider& other, float facing) {
    for (const auto& [component, calls] : side.listeners) {
        // An earlier call may have destroyed or disabled the component, and `calls` alone could
        // not tell.
        if (!component || !component->IsRunning()) continue;
        if (state.isOverlap) {
            const auto call = !state.isNoted ? &ContactListener::OnTriggerExit
                              : state.isNew  ? &ContactListener::OnTriggerEnter
                                             : &ContactListener::OnTriggerStay;
            (calls->*call)(other);
        } else if (state.isNoted && !state.isAsleep) {
            const Impact& impact = pair.impact;
            const Collision collision{other, impact.point, impact.normal * facing, impact.relativeVelocity * facing};
            state.isNew ? calls->OnCollisionEnter(collision) : calls->OnCollisionStay(collision);
        }
    }
}

size_t ContactReporter::Note(Collider& first, Collider& second, bool isOverlap) {
    const Key key{Ref(&first).Serial(), Ref(&second).Serial()};
    const auto place = std::ranges::lower_bound(keys, key);
    const auto at = static_cast<size_t>(place - keys.begin());
    const bool isNew = place == keys.end() || *place != key;
    if (isNew) {
        keys.insert(place, key);
        states.emplace(states.begin() + static_cast<std::ptrdiff_t>(at));
        pairs.emplace(pairs.begin() + static_cast<std::ptrdiff_t>(at));
    }
    if (isNew || states[at].isOverlap != isOverlap) {
        pairs[at] = {SideOf(first), SideOf(second)};
        // The fields left out take their defaults, so a pair that turns from impact to overlap
        // counts as new and starts with an enter.
        states[at] = {isOverlap};
    }
    states[at].isNoted = true;
    return at;
}

} // namespace Roviraz
