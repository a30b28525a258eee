#pragma once

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace Roviraz {

class CrossPromoController;
class ScrollView;

/// Turns an in-house promotion slot of the level-ad kind into a tile of a scrolling list. The tile leaves the list
/// until its promotion shows, and comes back at its place. At most three tiles live at once, numbered 0 to 2; the
/// number picks the app and the video that the tile shows.
class LevelsAdsHandler final : public Component {
public:
    /// The list arranges its children itself, so the tile stays in it while it waits.
    bool useAutoIndexing = false;
    Ref<ScrollView> m_ScrollRect;
    Ref<CrossPromoController> m_ScrollViewAdd;
    /// The tile's place among its siblings when it was made.
    int SiblingIndex = 0;
    int InhouseIndex = -1;

    /// A video has been downloaded for the tile's number.
    bool CanUseVideo() const;
    int GetIndex() const { return InhouseIndex; }
    void AssignIndex();
    /// One more than the highest number that a live tile has.
    static int GetUniqueIndex();

private:
    void OnCreate() override;
    Routine AdsLoadCheck();
};

} // namespace Roviraz
