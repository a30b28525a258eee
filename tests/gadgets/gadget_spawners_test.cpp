/*
 * Starts a match in each terminal scene with the host alone, gives it two seconds, and expects at
 * least one of every listed gadget in the host's world.
 */
#include <gtest/gtest.h>

#include "gadgets/boom_vest_interactable.hpp"
#include "gadgets/c4_detonator_held_item.hpp"
#include "gadgets/extension_ladder_interactable.hpp"
#include "gadgets/fpv_interactable.hpp"
#include "gadgets/javelin_interactable.hpp"
#include "gadgets/pepper_spray_interactable.hpp"
#include "gadgets/smoke_bomb_interactable.hpp"
#include "gadgets/speed_boost_on_left_click.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

class GadgetSpawners : public testing::TestWithParam<const char*> {};

TEST_P(GadgetSpawners, PutEveryGadgetOutWhenAMatchStarts) {
    Party party({.guests = 0, .scene = GetParam()});
    StartMatch(party);
    party.Step(2);
    Peer& host = party.Host();
    EXPECT_FALSE(host.FindAll<SmokeBombInteractable>().empty());
    EXPECT_FALSE(host.FindAll<PepperSprayInteractable>().empty());
    EXPECT_FALSE(host.FindAll<SpeedBoostOnLeftClick>().empty());
    EXPECT_FALSE(host.FindAll<C4DetonatorHeldItem>().empty());
    EXPECT_FALSE(host.FindAll<JavelinInteractable>().empty());
    EXPECT_FALSE(host.FindAll<BoomVestInteractable>().empty());
    EXPECT_FALSE(host.FindAll<FpvInteractable>().empty());
    EXPECT_FALSE(host.FindAll<ExtensionLadderInteractable>().empty());
}

// Comparing with a std::string compares the text, not the pointers. Anything but "Level 1" is
// named Island, so a third scene needs a branch of its own: GoogleTest requires unique test names.
INSTANTIATE_TEST_SUITE_P(Terminals, GadgetSpawners, testing::Values("Level 1", "Level 2"),
                         [](const auto& info) { return info.param == std::string("Level 1") ? "Main" : "Island"; });

} // namespace
} // namespace Roviraz
