#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.hpp"

struct btDbvt;

namespace Roviraz {

class Collider;

/// Finds the enabled colliders by place. It catches up with those that have moved only when it is asked something.
/// Internal to physics.
class ColliderIndex {
public:
    ColliderIndex();
    ~ColliderIndex();

    void Add(Collider& collider) { NoteChange(collider); }
    void Remove(Collider& collider);
    void NoteChange(Collider& collider);

    /// These two replace the contents of `found`, and may find a little more than was asked.
    void FindIn(const Bounds& area, std::vector<Collider*>& found);
    void FindAlong(Vec3 from, Vec3 to, float radius, std::vector<Collider*>& found);
    const std::vector<Collider*>& Triggers();

    /// Replaces the contents of `changed` with the colliders that have changed since the last call.
    void TakeChanges(std::vector<Collider*>& changed);

private:
    void CatchUp();
    template <class Test>
    void Find(Test reaches, std::vector<Collider*>& found);

    std::unique_ptr<btDbvt> tree;
    int leavesWhenBalanced = 0;
    std::vector<Collider*> triggers;
    std::vector<Collider*> awaitingIndex;
    std::vector<Collider*> awaitingDynamics;
};

} // namespace Roviraz
