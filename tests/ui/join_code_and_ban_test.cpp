/*
 * Drives whole machines through their menus to check that a join code copied in a game lets others
 * in, and that a kick and a ban differ in what they allow afterwards. The code travels as a player
 * would carry it: from the pause menu to the clipboard, then typed on another machine.
 */
#include "engine/input/input.hpp"
#include "player/actions.hpp"
#include "support/interface.hpp"
#include "support/machines.hpp"

#include <gtest/gtest.h>

namespace Roviraz {
namespace {

struct HostsMenus : testing::Test, Machines {
    void Tap(Machine& machine, const ActionBinding& action) {
        machine.GetWorld().Service<Input>().Action(action).Tap();
        Step(0.1);
    }
    // Leaves the pause menu closed again, so that the next tap on Pause opens it.
    std::string CopyCode(Machine& machine) {
        Tap(machine, Actions::Pause);
        Press(machine, "Copy join code");
        Press(machine, "Resume");
        return machine.GetWorld().Service<Input>().Clipboard();
    }
    bool GetsIn(Machine& guest, const std::string& code) {
        TypeCode(guest, code);
        // A refusal is known only by waiting out the full 15 s.
        return StepUntil([&] { return guest.IsPlaying(); }, 15);
    }
};

TEST_F(HostsMenus, WhatHostOrGuestCopiesLetsAFriendInWithOrWithoutTheLobbyService) {
    for (const bool noSteam : {false, true}) {
        Machine &host = Launch({.noSteam = noSteam, .port = 8123}), &guest = Launch({.noSteam = noSteam});
        Host(host, "Private");
        const std::string code = CopyCode(host);
        Tap(host, Actions::Pause);
        EXPECT_TRUE(FindText(host.GetWorld(), "Join code: " + code)) << "beside the button, to read out";
        Press(host, "Resume");
        ASSERT_TRUE(GetsIn(guest, code));
        EXPECT_EQ(CopyCode(guest), code);
        Quit(guest);
        Quit(host);
    }
}

TEST_F(HostsMenus, AKickedPlayerMayComeBackAndABannedOneMayNot) {
    Machine &host = Launch(), &guest = Launch();
    Host(host);
    const std::string code = CopyCode(host);
    Tap(host, Actions::Scoreboard);
    // The ban comes last, because nobody could return for a kick after it.
    for (const char* button : {"Kick", "Ban"}) {
        ASSERT_TRUE(GetsIn(guest, code));
        Step(0.2);
        Press(host, button);
        ASSERT_TRUE(StepUntil([&] { return guest.IsInMenu(); }));
    }
    EXPECT_FALSE(GetsIn(guest, code));
    // A new machine gets in with the same code, so the ban bars the player and does not spend the
    // code.
    EXPECT_TRUE(GetsIn(Launch(), code));
}

} // namespace
} // namespace Roviraz
