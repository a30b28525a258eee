/*
 * Puts peers into chairs and the wardrobe and gets them out again by jump, by interacting, or by
 * the start of a match. The host's sitter reference says who occupies a place, while poses,
 * prompts and outfits are read from the copies held by other peers. Late joiners and a slow link
 * are brought in to show that the seated state survives both. The wardrobe tests add the outfit
 * choice, which must travel from the occupant's button to a watcher.
 */
#include <gtest/gtest.h>

#include "facilities/chair_interactable.hpp"
#include "facilities/wardrobe_interactable.hpp"
#include "match/outfits/cop_skin_handler.hpp"
#include "match/outfits/skin_button.hpp"
#include "match/outfits/skin_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "player/body/sit_animator.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player_controller.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

/// The host's copy of the seat nearest the middle of the first seating.
ChairInteractable& FirstSeat(Party& party) {
    const Vec3 middle = PlanOf(party.Host().GetWorld()).seating.front().middle.position;
    ChairInteractable* nearest = nullptr;
    for (ChairInteractable* chair : party.Host().FindAll<ChairInteractable>())
        if (!nearest || Distance(chair->Object().Position(), middle) < Distance(nearest->Object().Position(), middle))
            nearest = chair;
    return *nearest;
}

// Approaches from half a metre beyond the exit point, in the direction the chair faces, and aims
// 0.8 m above the chair's origin so that the interaction hits the seat.
void UseSeat(Party& party, Peer& peer, const ChairInteractable& chair) {
    const SceneObject& exit = *chair.exitPoint;
    PlaceAt(party, peer, Flat(exit.Position() + chair.Object().Forward() * 0.5f));
    LookAt(party, peer, chair.Object().Position() + Axis::Up * 0.8f);
    HoldFor(party, peer, Actions::Interact);
}

bool LooksSeated(Peer& viewer, Peer& whom) {
    return viewer.View<SitAnimator>(whom).isSitting;
}

TEST(Seat, ASmugglerSitsEveryoneSeesItAndAJumpOrTheSeatGetsThemUp) {
    Party party;
    Peer& guest = party.Guest();
    ChairInteractable& chair = FirstSeat(party);
    // Both ways out run in one party on one chair, so the second pass also shows that the seat can
    // be taken again.
    for (const bool byJumping : {true, false}) {
        UseSeat(party, guest, chair);
        // The host stores its own copy of the guest, so the comparison has to use the host's view
        // and not the guest's local object.
        ASSERT_EQ(chair.sitter.Get(), &party.Host().View<PlayerInteractor>(guest));
        party.Step(1);
        EXPECT_TRUE(LooksSeated(party.Host(), guest));
        EXPECT_TRUE(LooksSeated(guest, guest));
        EXPECT_LT(Distance(guest.Player().Position(), chair.sitPoint->Position()), 0.05f);

        // Joins while the guest is already seated, so the pose must come with the joining state
        // and not from having watched them sit down.
        Peer& joiner = party.Join();
        party.Settle();
        EXPECT_TRUE(LooksSeated(joiner, guest));

        if (byJumping) {
            guest.Tap(Actions::Jump);
        } else {
            // Aims at the chair again from the seated position, because the hold must land on the
            // seat to count.
            LookAt(party, guest, chair.Object().Position() + Axis::Up * 0.8f);
            HoldFor(party, guest, Actions::Interact);
        }
        party.Settle();
        EXPECT_FALSE(chair.sitter);
        EXPECT_FALSE(LooksSeated(joiner, guest));
        EXPECT_LT(Distance(guest.Player().Position(), chair.exitPoint->Position()), 0.3f);
        // Sends the joiner away so that the next pass starts with the same peers as this one.
        party.Leave(joiner);
        party.Settle();
    }
}

/// The sitter hears that they are up a trip after the host let them up; a knock-down begun in that trip holds.
TEST(Seat, AKnockDownAsTheSitterGetsUpHolds) {
    Party party;
    Peer& guest = party.Guest();
    ChairInteractable& chair = FirstSeat(party);
    UseSeat(party, guest, chair);
    ASSERT_TRUE(chair.sitter);
    // Raised only once the guest is seated, so the delay affects the getting up and not the
    // sitting down.
    party.network->delay = 0.5;
    guest.Tap(Actions::Jump);
    ASSERT_TRUE(party.StepUntil([&] { return !chair.sitter; }, 3));
    auto& body = party.Host().View<PlayerRagdollManager>(guest);
    body.ServerBeginRagdoll({}, 5);
    // Long enough for the delayed news to reach the guest and be answered, yet half of the 5 s
    // knock-down, so a ragdoll that has ended by now was cut short.
    party.Step(2.5);
    EXPECT_TRUE(body.IsRagdollActive());
    EXPECT_FALSE(LooksSeated(party.Host(), guest));
}

TEST(Seat, AnOfficerMayNotSitAndAMatchStartGetsEveryoneUp) {
    Party party({.guests = 2});
    Peer &smuggler = party.Guest(0), &officer = party.Guest(1);
    MakeOfficer(party, officer);
    ChairInteractable& chair = FirstSeat(party);
    UseSeat(party, officer, chair);
    EXPECT_FALSE(chair.sitter);
    // Clears the officer out of the smuggler's way to the same seat.
    PlaceAt(party, officer, QuietSpot);

    UseSeat(party, smuggler, chair);
    ASSERT_TRUE(chair.sitter);
    StartMatch(party);
    EXPECT_FALSE(chair.sitter);
    EXPECT_FALSE(LooksSeated(party.Host(), smuggler));
}

} // namespace
} // namespace Roviraz

namespace Roviraz {
namespace {

// Stands 1.6 m out on the side the booth faces and looks 1.3 m up. The plan is read from the
// peer's own world.
void UseWardrobe(Party& party, Peer& peer) {
    const Pose& booth = PlanOf(peer.GetWorld()).lobby.wardrobe;
    PlaceAt(party, peer, Flat(booth.position + booth.rotation * Axis::Forward * 1.6f));
    LookAt(party, peer, booth.position + Axis::Up * 1.3f);
    HoldFor(party, peer, Actions::Interact);
}

TEST(Wardrobe, ASmugglerStepsInAsAnOfficerPicksAnOutfitEveryoneSeesAndStepsOutWithE) {
    Party party({.guests = 2});
    Peer &guest = party.Guest(0), &watcher = party.Guest(1);
    auto& wardrobe = party.Host().Find<WardrobeInteractable>();
    auto& owned = guest.Find<SkinManager>();
    // Unlocking a piece first makes sure the guest owns something they are not wearing, which the
    // search further down depends on.
    const std::optional<SkinManager::Skin> bought = owned.PickLocked(guest.Local<CopSkinHandler>());
    ASSERT_TRUE(bought);
    owned.Unlock(bought->category, bought->item);
    UseWardrobe(party, guest);
    ASSERT_EQ(wardrobe.sitter.Get(), &party.Host().View<PlayerInteractor>(guest));
    party.Step(0.5);
    // Smile shows the occupancy with a lag: above 95 half a second after stepping in, below 5 a
    // second after stepping out.
    EXPECT_GT(wardrobe.Smile(), 95);
    EXPECT_TRUE(party.Host().View<PlayerModeManager>(guest).isAgent);
    // Active for the occupant alone; the watcher's copy of the same wardrobe must leave it off.
    EXPECT_TRUE(guest.Find<WardrobeInteractable>().objectWhileSitting->IsActive());
    EXPECT_FALSE(watcher.Find<WardrobeInteractable>().objectWhileSitting->IsActive());
    // Only the one inside is offered the way out.
    EXPECT_EQ(guest.Find<WardrobeInteractable>().tutorialHoveredInteractText, "Step Out");
    EXPECT_EQ(watcher.Find<WardrobeInteractable>().tutorialHoveredInteractText, "Try On Outfits");

    // A piece that is not worn yet, and where it lies in its category.
    auto& outfit = guest.Local<CopSkinHandler>();
    std::optional<std::pair<int, int>> picked;
    for (SkinButton* button : guest.FindAll<SkinButton>()) {
        const auto categories = outfit.Categories();
        for (int category = 0; category < int(categories.size()) && !picked; ++category) {
            const int index = categories[category]->IndexOf(button->skinName);
            // An index below zero means the button's piece belongs to another category. The worn
            // piece is skipped because clicking it would change nothing for the watcher to see.
            if (index >= 0 && index != categories[category]->currentIndex) {
                picked = {category, index};
                button->OnClick();
            }
        }
        // The inner condition ends only the category loop, so the walk over the buttons needs its
        // own exit after one click.
        if (picked) break;
    }
    ASSERT_TRUE(picked);
    party.Settle();
    // The synced list has one entry per category, holding the position of the worn piece: a pick
    // of {2, 3} would need entry 2 to read 3 on the watcher.
    EXPECT_EQ(watcher.View<CopSkinHandler>(guest).syncedIndexes.Items()[picked->first], picked->second);

    guest.Tap(Actions::Interact);
    party.Settle();
    EXPECT_FALSE(wardrobe.sitter);
    // The outfit buttons exist for the guest only during the visit, so finding none means the menu
    // was taken down.
    EXPECT_TRUE(guest.FindAll<SkinButton>().empty());
    EXPECT_FALSE(guest.Find<WardrobeInteractable>().objectWhileSitting->IsActive());
    EXPECT_EQ(guest.Find<WardrobeInteractable>().tutorialHoveredInteractText, "Try On Outfits");
    party.Step(1);
    EXPECT_LT(wardrobe.Smile(), 5);
}

TEST(Wardrobe, AJumpOrAMatchStartLetsTheOccupantOut) {
    Party party;
    Peer& guest = party.Guest();
    auto& wardrobe = party.Host().Find<WardrobeInteractable>();
    UseWardrobe(party, guest);
    ASSERT_TRUE(wardrobe.sitter);
    guest.Tap(Actions::Jump);
    party.Settle();
    EXPECT_FALSE(wardrobe.sitter);

    // Moves the guest off so that the host can stand in front of the booth.
    PlaceAt(party, guest, QuietSpot);
    UseWardrobe(party, party.Host());
    ASSERT_TRUE(wardrobe.sitter);
    StartMatch(party);
    EXPECT_FALSE(wardrobe.sitter);
    // Being let out is not enough: the host's controller must also be free to move again.
    EXPECT_TRUE(party.Host().Local<TovPlayerController>().blocker.CanSimulate());
}

} // namespace
} // namespace Roviraz
