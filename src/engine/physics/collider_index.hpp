#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/layer_mask.hpp"

struct btDbvt;
struct btDbvtNode;

namespace Roviraz {

class Collider;

/// Finds the enabled colliders by layer and place. It catches up with those that have moved only when it is asked
/// something. Internal to physics.
class ColliderIndex {
public:
    ColliderIndex();
    ~ColliderIndex();

    void Add(Collider& collider) { NoteChange(collider); }
    void Remove(Collider& collider);
    void NoteChange(Collider& collider);

    /// For each layer, either null or a list that holds every collider of that layer which is wanted.
    using Shortlists = std::array<const std::vector<Collider*>*, 32>;

    /// These three replace the contents of `found`, and may find a little more than was asked.
    void FindIn(const Bounds& area, LayerMask layers, std::vector<Collider*>& found);
    /// Where a layer has a shortlist, only what is on it is looked at, which spares the search of a tree that holds
    /// the whole level for the few colliders that are wanted. The order is the same as that of the tree's search.
    void FindIn(const Bounds& area, LayerMask layers, const Shortlists& shortlists, std::vector<Collider*>& found);
    void FindAlong(Vec3 from, Vec3 to, float radius, LayerMask layers, std::vector<Collider*>& found);

    /// Where a trigger last looked for what overlaps it, and what it found there (a range of the caller's list). Every
    /// physics step reads all of them, two to a line.
    struct TriggerLook {
        Collider* trigger = nullptr;
        LayerMask layers;
        uint32_t first = 0;
        uint32_t count = 0;
        /// The cells of the grid of moves that the area looked in covers, as the grid folds them (the first column
        /// and row, and how many of each); none where it counts as too wide to look at.
        std::array<uint8_t, 4> cells{};
        /// It is new, or has changed since.
        bool isStale = true;
    };
    /// One for each enabled trigger.
    std::vector<TriggerLook>& TriggerLooks();
    /// Sets the look's cells from the area that it looks in.
    static void Place(TriggerLook& look, const Bounds& area);
    /// Whether a collider on the look's layers may have been filed, moved or taken out where its box reached the look's
    /// area, at any time since the last call of `ForgetMoves`. Only the layers watched then are known.
    bool HasMovedNear(const TriggerLook& look) const;
    /// Starts noting the moves on `watched` afresh.
    void ForgetMoves(LayerMask watched);

    /// Replaces the contents of `changed` with the colliders that have changed since the last call.
    void TakeChanges(std::vector<Collider*>& changed);

    /// Brings the boxes of those that have moved up to date, as any search does first.
    void CatchUp();
    /// Where a filed collider stands in the index: a search finds it wherever this box reaches the area.
    static Bounds FiledBounds(const Collider& collider);
    /// Puts filed colliders in the order in which a search would find them.
    static void SortAsFound(std::vector<Collider*>& colliders);

private:
    struct Tree {
        std::unique_ptr<btDbvt> nodes;
        int leavesWhenBalanced = 0;
    };

    void File(Collider& collider);
    void Unfile(Collider& collider);
    void ListTrigger(Collider& collider);
    void UnlistTrigger(Collider& collider);
    bool NotesMoves(size_t layer) const;
    void NoteMove(size_t layer, const std::array<int, 4>& cells);
    static size_t CellAt(int x, int z);
    template <class Test>
    static void Pick(const std::vector<Collider*>& shortlist, size_t layer, const Test& reaches,
                     std::vector<Collider*>& found);
    template <class Test>
    void Find(Test reaches, LayerMask layers, const Shortlists* shortlists, std::vector<Collider*>& found);

    /// One for each layer in use, so that a crowd neither slows the queries that ignore it nor unsettles the level's
    /// tree.
    std::array<Tree, 32> trees;
    LayerMask layersInUse;
    std::vector<TriggerLook> triggerLooks;

    /// The places on the floor where something on a watched layer was filed, moved or taken out since the moves were
    /// last forgotten, by layer, in cells of a coarse grid that is folded onto itself, so that a cell stands for
    /// several places far apart. A mover's cell thus tells which triggers it may have come to or left, and a trigger
    /// that nothing came near needs no new search.
    static constexpr int GridSide = 64;
    using Cells = std::bitset<GridSide * GridSide>;
    std::array<Cells, 32> movedCells;
    LayerMask watchedLayers;
    LayerMask movedLayers;
    /// Those that had a move too wide for the grid, or too many moves, which count as moves everywhere.
    LayerMask movedEverywhere;
    std::array<int, 32> movesNoted{};
    std::vector<Collider*> awaitingIndex;
    std::vector<Collider*> awaitingDynamics;
    /// The nodes that a search has yet to look into, kept to save allocating.
    std::vector<const btDbvtNode*> pending;
};

} // namespace Roviraz
