#include "engine/physics/contact_reporter.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Roviraz {

namespace {

ContactReporter::Impact Reversed(const ContactReporter::Impact& impact) {
    return {impact.point, -impact.normal, -impact.relativeVelocity, impact.isAsleep};
}

} // namespace

ContactReporter::Noted ContactReporter::NoteImpact(Collider& first, Collider& second, const Impact& impact) {
    if (Ref(&second) < Ref(&first)) return {NoteImpact(second, first, Reversed(impact)).key, true};
    Note(first, second, false).impact = impact;
    return {{Ref(&first).Serial(), Ref(&second).Serial()}};
}

void ContactReporter::NoteImpactAgain(const Noted& noted, Collider& first, Collider& second, const Impact& impact) {
    const auto place = std::ranges::lower_bound(keys, noted.key);
    if (place == keys.end() || *place != noted.key) {
        NoteImpact(first, second, impact);
        return;
    }
    Pair& pair = pairs[static_cast<size_t>(place - keys.begin())];
    if (pair.isOverlap) {
        NoteImpact(first, second, impact);
        return;
    }
    pair.isNoted = true;
    pair.impact = noted.isSwapped ? Reversed(impact) : impact;
}

void ContactReporter::Deliver() {
    size_t kept = 0;
    for (size_t at = 0; at < pairs.size(); ++at) {
        Pair& pair = pairs[at];
        // Two bodies asleep in touch have nothing to say, which spares looking at their listeners.
        const bool isHeard = pair.isOverlap || (pair.isNoted && !pair.impact.isAsleep);
        if (isHeard && pair.first.collider && pair.second.collider) {
            Tell(pair, pair.first, *pair.second.collider, 1);
            Tell(pair, pair.second, *pair.first.collider, -1);
        }
        pair.isNew = false;
        if (!std::exchange(pair.isNoted, false)) continue;
        if (kept != at) {
            keys[kept] = keys[at];
            pairs[kept] = std::move(pair);
        }
        ++kept;
    }
    keys.resize(kept);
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
    if (const Rigidbody* body = collider.AttachedBody(); body && &body->Object() != &collider.Object())
        gather(body->Object());
    return side;
}

void ContactReporter::Tell(const Pair& pair, const Side& side, Collider& other, float facing) {
    for (const auto& [component, calls] : side.listeners) {
        if (!component || !component->IsRunning()) continue;
        if (pair.isOverlap) {
            const auto call = !pair.isNoted ? &ContactListener::OnTriggerExit
                              : pair.isNew  ? &ContactListener::OnTriggerEnter
                                            : &ContactListener::OnTriggerStay;
            (calls->*call)(other);
        } else if (pair.isNoted && !pair.impact.isAsleep) {
            const Impact& impact = pair.impact;
            const Collision collision{other, impact.point, impact.normal * facing, impact.relativeVelocity * facing};
            pair.isNew ? calls->OnCollisionEnter(collision) : calls->OnCollisionStay(collision);
        }
    }
}

ContactReporter::Pair& ContactReporter::Note(Collider& first, Collider& second, bool isOverlap) {
    const Key key{Ref(&first).Serial(), Ref(&second).Serial()};
    const auto place = std::ranges::lower_bound(keys, key);
    const auto at = place - keys.begin();
    const bool isNew = place == keys.end() || *place != key;
    if (isNew) {
        keys.insert(place, key);
        pairs.emplace(pairs.begin() + at);
    }
    Pair& pair = pairs[static_cast<size_t>(at)];
    if (isNew || pair.isOverlap != isOverlap) pair = {SideOf(first), SideOf(second), isOverlap};
    pair.isNoted = true;
    return pair;
}

} // namespace Roviraz
