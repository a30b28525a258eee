/*
 * Checks that opening a gift bag unlocks a piece on the opener's machine alone while the new
 * outfit shows on everyone's, and that clearing the skins forgets every unlocked piece. Outfits
 * are compared as lists of worn names, read from each peer's own copy of the player.
 */
#include <gmock/gmock.h>

#include "content/templates/match_items.hpp"
#include "match/outfits/cop_skin_handler.hpp"
#include "match/outfits/cosmetic_bag.hpp"
#include "match/outfits/skin_manager.hpp"
#include "player/interaction/player_interactor.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

std::vector<std::string> Worn(CopSkinHandler& outfit) {
    std::vector<std::string> names;
    // A piece counts as worn when the first of its objects is active, and pieces without objects
    // are skipped.
    for (const auto* category : outfit.Categories())
        for (const auto& item : category->items)
            if (!item.activeObjects.empty() && item.activeObjects.front()->IsActive()) names.push_back(item.name);
    return names;
}

TEST(Outfits, AGiftBagUnlocksAndDressesItsOpenerForEverybodyAndForJoiners) {
    Party party;
    Peer& guest = party.Guest();
    const auto& bag = *GiveItem(party, guest, CosmeticBagTemplate()).Object().Get<CosmeticBag>();
    // Copies the names now, because the bag is used up when it is opened.
    const std::string category = bag.cosmeticCategory, piece = bag.cosmeticName;
    // The piece is still locked, so asking for it by name must change nothing.
    guest.Local<CopSkinHandler>().EquipByName(piece);
    const auto uniform = Worn(guest.Local<CopSkinHandler>());
    EXPECT_THAT(uniform, testing::Not(testing::Contains(piece)));

    HoldFor(party, guest, Actions::Attack);
    EXPECT_FALSE(guest.Local<PlayerInteractor>().IsHoldingItem());
    EXPECT_TRUE(guest.Find<SkinManager>().IsUnlocked(category, piece));
    EXPECT_FALSE(party.Host().Find<SkinManager>().IsUnlocked(category, piece));
    const auto dressed = Worn(guest.Local<CopSkinHandler>());
    EXPECT_NE(dressed, uniform);
    party.Join();
    for (Peer& peer : party.Everyone()) EXPECT_EQ(Worn(peer.View<CopSkinHandler>(guest)), dressed);
}

TEST(Outfits, ClearingForgetsAPieceWhoseNameIsPartOfAnothers) {
    World world;
    auto& skins = world.Create("Skins").Add<SkinManager>();
    // The longer name goes in first, so Cap is already part of a stored name when it is unlocked
    // itself.
    skins.Unlock("Hat", "Cap Two");
    skins.Unlock("Hat", "Cap");
    skins.ClearAllSkins();
    EXPECT_FALSE(skins.IsUnlocked("Hat", "Cap"));
}

} // namespace
} // namespace Roviraz
