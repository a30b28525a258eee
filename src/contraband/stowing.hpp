#pragma once

#include "contraband/stored_item.hpp"
#include "engine/core/scene_object.hpp"

// What bags and bodies have in common: an item goes in as a record, and comes out as a new copy of its template.
namespace Roviraz {

class HeldItemInteractable;

/// Between two items of one dump.
inline constexpr float DelayBetweenEachItemDumpSeconds = 0.05f;

/// Whether a carried item may be hidden at all. A record would lose a bag's contents, and make a spent thing new.
bool CanBeStowed(const HeldItemInteractable& item);
/// Takes the item out of its holder's hand and out of everybody's reach, and gives its record, without its look.
StoredItem ServerTakeForStowing(HeldItemInteractable& item);

/// A fresh, tiny copy of the template, somewhere within `radius` of `center` but not behind a wall or under the floor.
SceneObject& InstantiateDumped(const Template& source, Vec3 center, float radius);
/// The same for a record; null when its template is not known.
SceneObject* InstantiateDumped(const StoredItem& record, Vec3 center, float radius);
/// Spawns such a copy and pops it up to its full size.
void ServerSpawnDumped(SceneObject& instance);

/// The items that are still flying into a bag or a body, on the server. Each shrinks away and is destroyed.
class ItemFlights {
public:
    /// Metres a second.
    static constexpr float ItemLerpSpeed = 10;

    void Add(HeldItemInteractable& item, Vec3 destination);
    /// Each frame, with where the destination is by now.
    void Advance(Vec3 destination);
    void DestroyAll();
    bool IsEmpty() const { return flights.empty(); }

private:
    struct Flight {
        Ref<SceneObject> item;
        double startTime;
        float duration;
        Vec3 startPosition;
        Vec3 startScale;
    };

    std::vector<Flight> flights;
};

} // namespace Roviraz
