/*
 * Runs a host and a guest together and checks the markers and screen texts that voice commands
 * bring up. The host spawns one traveller, and each test finds the marker on the copy that a
 * chosen peer holds, by the network id they share. Time passes only when the party steps, at 30
 * frames a second, so the tests can place each check just before or after a change is due.
 */
#include <gtest/gtest.h>

#include "engine/widgets/text.hpp"
#include "npc/npc_ai.hpp"
#include "npc/npc_ai_controller.hpp"
#include "npc/npc_manager.hpp"
#include "npc/npc_ragdoll_manager.hpp"
#include "support/play.hpp"
#include "voice/commands/smuggler_voice_command_text.hpp"
#include "voice/commands/voice_controlled_indicator.hpp"

namespace Roviraz {
namespace {

using enum VoskCommandType;

class CommandMarkers : public testing::Test {
protected:
    CommandMarkers() {
        StartMatch(party);
        NpcManager& manager = host.Find<NpcManager>();
        // Leaves the manager no place for periodic spawns, so that other travellers do not turn up
        // from them during a test.
        manager.periodicSpawnLocations.clear();
        manager.maxConcurrentNpcs = 100;
        host.GetWorld();
        npc = manager.ServerSpawnNpc({Vec3(0, 0, -40)}, false);
        npcId = npc->NetId();
        // 15 frames for the spawn to reach the guest; without its copy there, MarkerOn(guest)
        // would throw.
        party.Step(0.5);
    }

    // Inactive copies are searched too. A missing one throws, so a test stops here and not at a
    // null marker later.
    VoiceControlledIndicator& MarkerOn(Peer& peer) {
        peer.GetWorld();
        for (NpcAiController* copy : peer.GetWorld().FindAll<NpcAiController>(Inactive::Include))
            if (copy->NetId() == npcId) return *copy->GetVoiceControlledIndicator();
        throw std::runtime_error("no such traveller");
    }

    // Members are initialised in the order they are declared, so the party must stay above the
    // references taken from it.
    Party party{{.frameSeconds = 1 / 30.f}};
    Peer& host = party.Host();
    Peer& guest = party.Guest();
    Ref<NpcAiController> npc;
    uint32_t npcId = 0;
};

TEST_F(CommandMarkers, TiringCommandsNeedMoreStaminaThanTheyCost) {
    VoiceControlledIndicator& marker = MarkerOn(host);
    struct Case {
        float stamina;
        VoskCommandType type;
        bool obeyed;
        float left;
    };
    // Dance costs 4 and Wait 1, and the stamina must be above the cost, not equal to it: 4 refuses
    // a Dance, 4.01 allows it and leaves 0.01. A refused command takes nothing, and Continue and
    // Jump are obeyed even at 0.
    for (const Case& c :
         {Case{5, Dance, true, 1}, Case{4, Dance, false, 4}, Case{4.01f, Dance, true, 0.01f}, Case{1, Wait, false, 1},
          Case{1.5f, Wait, true, 0.5f}, Case{0, Continue, true, 0}, Case{0, Jump, true, 0}}) {
        marker.voiceStamina = c.stamina;
        EXPECT_EQ(marker.TryVoiceControl(c.type), c.obeyed) << c.stamina << " " << int(c.type);
        EXPECT_NEAR(marker.voiceStamina, c.left, 1e-4f) << c.stamina << " " << int(c.type);
    }
    marker.voiceStamina = 0;
    party.Step(10);
    EXPECT_NEAR(marker.voiceStamina, 1, 0.05f);
}

TEST_F(CommandMarkers, AMarkerShowsForItsTimeFromTheLastAskAndGoesWhenTheTravellerFalls) {
    VoiceControlledIndicator& marker = MarkerOn(guest);
    marker.ShowForSeconds(2);
    EXPECT_TRUE(marker.models.front()->IsActive());
    EXPECT_FALSE(marker.questionModels.front()->IsActive());
    party.Step(1);
    marker.ShowQuestionForSeconds(2);
    EXPECT_FALSE(marker.models.front()->IsActive());
    EXPECT_TRUE(marker.questionModels.front()->IsActive());
    // 2.8 s after the first ask, whose time ended at 2 s, but before the question's end at 1 + 2 =
    // 3 s. The next step, to 3.1 s, passes that too.
    party.Step(1.8);
    EXPECT_TRUE(marker.IsIndicatorVisible());
    party.Step(0.3);
    EXPECT_FALSE(marker.IsIndicatorVisible());
    EXPECT_FALSE(marker.questionModels.front()->IsActive());

    marker.ShowForSeconds(2);
    host.GetWorld();
    npc->Object().Get<NpcRagdollManager>()->ServerBeginRagdoll({}, {}, false, false);
    // Only 0.1 s of the marker's 2 s, so it is the fall, begun on the host, that must hide it on
    // the guest.
    party.StepFrames(3);
    EXPECT_FALSE(marker.IsIndicatorVisible());
}

TEST_F(CommandMarkers, AMarkerShowsAboveTheHeadOfATravellerWhoTurnedWhileItWasHidden) {
    VoiceControlledIndicator& marker = MarkerOn(host);
    party.StepFrames(2);
    // Lying on their side, where an upright marker under the head would float beside it.
    npc->Object().SetRotation(Euler(0, 0, 90) * npc->Object().Rotation());
    const auto isOverTheHead = [&] {
        return marker.models.front()->Position().y > marker.Object().Parent()->Position().y + 0.3f &&
               marker.Object().Up().y > 0.99f;
    };
    marker.ShowForSeconds(2);
    // No frame has run since the marker was shown, so showing it must itself put it in place and
    // upright.
    EXPECT_TRUE(isOverTheHead());
    party.StepFrames(3);
    EXPECT_TRUE(isOverTheHead());

    // It follows the head while it shows, and again once it shows after it was hidden.
    const auto isNearTheHead = [&] {
        const Vec3 apart = marker.Object().Position() - marker.Object().Parent()->Position();
        return std::hypot(apart.x, apart.z) < 0.5f;
    };
    // Each move of 1.5 is three times the distance allowed, so a marker left behind fails. The
    // second move still falls within the 2 s of showing; the 2.5 s after it run past their end.
    for (const float seconds : {0.5f, 2.5f}) {
        npc->Object().SetPosition(npc->Object().Position() + Vec3(1.5f, 0, 0));
        party.StepFrames(2);
        EXPECT_TRUE(isNearTheHead());
        party.Step(seconds);
    }
    EXPECT_FALSE(marker.IsIndicatorVisible());
    npc->Object().SetPosition(npc->Object().Position() + Vec3(1.5f, 0, 0));
    party.StepFrames(2);
    marker.ShowQuestionForSeconds(2);
    party.StepFrames(2);
    EXPECT_TRUE(isOverTheHead());
    EXPECT_TRUE(isNearTheHead());
}

TEST_F(CommandMarkers, ASmugglersScreenShowsCommandsInTurnAndDropsTheOldestOfTooMany) {
    guest.GetWorld();
    SmugglerVoiceCommandText& screen = guest.Find<SmugglerVoiceCommandText>();
    const Text& text = *screen.text;
    // All six come before a frame runs: "WAIT!" goes on screen at once and five are left waiting,
    // one too many, so "DANCE!", the oldest of those, is dropped.
    for (const char* command : {"WAIT!", "DANCE!", "JUMP!", "CONTINUE!", "FREEZE!", "STOP RUNNING!"})
        screen.ShowText(command);
    EXPECT_EQ(text.text, "WAIT!");
    EXPECT_FLOAT_EQ(text.color.a, screen.textBaseColor.a);
    std::vector<std::string> shown{text.text};
    // Looks once a frame for 4 s and notes each change of text, passing over moments when the
    // screen is empty.
    for (int frame = 0; frame < 120; ++frame) {
        party.StepFrames(1);
        if (!text.text.empty() && text.text != shown.back()) shown.push_back(text.text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"WAIT!", "JUMP!", "CONTINUE!", "FREEZE!", "STOP RUNNING!"}));
    EXPECT_EQ(text.text, "");
    EXPECT_FALSE(screen.IsDisplaying());

    // With nothing waiting, the text has begun to fade by 1.5 s, and a new command must replace it
    // within a frame at full strength.
    screen.ShowText("WAIT!");
    party.Step(1.5);
    EXPECT_LT(text.color.a, screen.textBaseColor.a);
    screen.ShowText("DANCE!");
    party.StepFrames(1);
    EXPECT_EQ(text.text, "DANCE!");
    EXPECT_FLOAT_EQ(text.color.a, screen.textBaseColor.a);
}

} // namespace
} // namespace Roviraz
