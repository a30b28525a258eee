/*
 * Takes a promotion tile out of its scrolling list and puts it back when the promotion window
 * becomes active. OnCreate notes the tile's place and list, claims a number, then detaches the
 * tile and starts AdsLoadCheck, which does the return. The numbers are stored on the tiles
 * themselves, so a new one is found by scanning the world.
 */
#include "ads/levels_ads_handler.hpp"

#include <algorithm>

#include "ads/adds.hpp"
#include "ads/cross_promo_controller.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/widget.hpp"
#include "helpers/activation.hpp"

namespace Roviraz {
namespace {

constexpr int MostTiles = 3;

int SiblingIndexOf(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    if (!parent) return 0;
    const auto siblings = parent->Children();
    return static_cast<int>(std::ranges::find(siblings, &object) - siblings.begin());
}

} // namespace

void LevelsAdsHandler::OnCreate() {
    if (Adds::AdsSuppressed()) {
        Object().Destroy();
        return;
    }
    // The place and the list must be read while the tile still has its parent, because
    // AdsLoadCheck needs both after the tile has left.
    SiblingIndex = SiblingIndexOf(Object());
    if (!useAutoIndexing) m_ScrollRect = Object().GetInParent<ScrollView>();
    m_ScrollViewAdd = Object().Get<CrossPromoController>();
    AssignIndex();
    // AssignIndex destroys the tile when no number is left, and a doomed tile must not start the
    // routine.
    if (Object().IsDoomed()) return;
    if (m_ScrollViewAdd) SetShown(m_ScrollViewAdd->PromoWindow, false);
    // Out of the list, a tile takes no room while it has nothing to show.
    if (!useAutoIndexing) Object().SetParent(nullptr, false);
    Start(AdsLoadCheck());
}

bool LevelsAdsHandler::CanUseVideo() const {
    const IH_VideoAdsManager* videos = IH_VideoAdsManager::Instance();
    return videos && InhouseIndex >= 0 && static_cast<size_t>(InhouseIndex) < videos->downloadedFiles.size();
}

void LevelsAdsHandler::AssignIndex() {
    // -1 means not numbered yet, so a number that was set beforehand is kept.
    if (InhouseIndex != -1) return;
    const int next = GetUniqueIndex();
    if (next >= MostTiles) {
        Object().Destroy();
        return;
    }
    InhouseIndex = next;
}

int LevelsAdsHandler::GetUniqueIndex() {
    // Starting from -1 makes the first number 0. With tiles 0 and 1 live the result is 2, the last
    // that AssignIndex accepts.
    int highest = -1;
    for (const LevelsAdsHandler* tile : World::Current().FindAll<LevelsAdsHandler>(Inactive::Include))
        if (!tile->Object().IsDoomed()) highest = std::max(highest, tile->InhouseIndex);
    return highest + 1;
}

Routine LevelsAdsHandler::AdsLoadCheck() {
    while (!m_ScrollViewAdd || !m_ScrollViewAdd->PromoWindow || !m_ScrollViewAdd->PromoWindow->IsActive())
        co_await NextFrame();
    if (!useAutoIndexing && m_ScrollRect && m_ScrollRect->content) {
        Object().SetParent(&m_ScrollRect->content->Object(), false);
        Object().SetSiblingIndex(static_cast<size_t>(SiblingIndex));
    }
    Object().SetLocalScale(1);
}

} // namespace Roviraz
