/*
 * Stages one spoken command in each of two levels and takes it from both sides: the officer's view
 * and the smuggler's screen. The guest is made the officer and the host the smuggler, three
 * travellers are spawned around them, and the command is given straight to the officer's voice
 * manager on the host, so no speech is recognised.
 */
#include "content/levels/terminal_plan.hpp"
#include "content/text/voice_commands.hpp"
#include "match/player_mode_manager.hpp"
#include "npc/npc_ai_controller.hpp"
#include "npc/npc_manager.hpp"
#include "screenshots/studio.hpp"
#include "support/play.hpp"
#include "voice/commands/player_voice_control_manager.hpp"
#include "voice/commands/voice_controlled_indicator.hpp"

namespace Roviraz {
namespace {

/// An officer tells the travellers about them to wait, and one who has danced too much asks why; the smuggler
/// among them sees the command on their screen.
void ShootCommands(Studio& studio, const std::string& level) {
    // Both worlds are attached, since both players' views are photographed.
    Party party({.scene = level, .prepare = [&studio](World& world, int) { studio.Attach(world); }, .signIn = true});
    StartMatch(party);
    party.Host().View<PlayerModeManager>(party.Host()).ServerSetIsAgent(false);
    MakeOfficer(party, party.Guest());
    const Vec3 spot = PlanOf(party.Host().GetWorld()).enterTarget.center;
    PlaceAt(party, party.Guest(), spot);
    PlaceAt(party, party.Host(), spot + Vec3(-1.5f, 0, 4));
    LookAt(party, party.Host(), spot + Vec3(1, 1.2f, 0));

    party.Host().GetWorld();
    NpcManager& crowd = party.Host().Find<NpcManager>();
    crowd.maxConcurrentNpcs = 10;
    std::vector<NpcAiController*> travellers;
    for (const Vec3& offset : {Vec3(1.5f, 0, 3), Vec3(2.8f, 0, 4.5f), Vec3(0.3f, 0, 6)}) {
        NpcAiController* traveller = crowd.ServerSpawnNpc({spot + offset}, false);
        // Zero at both ends leaves no spread between travellers or runs.
        traveller->voiceCommandObeyChanceRange = {0, 0};
        travellers.push_back(traveller);
    }
    party.Step(0.5);
    party.Host().GetWorld();
    // Lowered before the command is given, and only for the last traveller, who is the one to ask
    // why.
    travellers.back()->GetVoiceControlledIndicator()->voiceStamina = 0.5f;
    PlayerVoiceControlManager& officer = party.Host().View<PlayerVoiceControlManager>(party.Guest());
    officer.ServerVoiceCommand(*officer.Owner(), spot, VoskCommandType::Wait,
                               TranslationsOf(GeneralVoiceCommands().front(), VoiceCommandLanguages().size()), 12);
    // Time for the command to reach both screens, but too short for its signs to fade.
    party.StepFrames(8);
    const std::string suffix = level == "Level 1" ? "1" : "2";
    // The officer's side is taken from a set viewpoint behind the spot; the smuggler's is what
    // that player sees.
    studio.Look(party.Guest().GetWorld(), spot + Vec3(-0.5f, 1.9f, -1.5f), spot + Vec3(1.2f, 1.6f, 5));
    studio.ShootBare(party.Guest().GetWorld(), suffix + "-officer");
    studio.Shoot(party.Host().GetWorld(), suffix + "-smuggler");
}

const Screenshot commands("commands", [](Studio& studio) {
    ShootCommands(studio, "Level 1");
    ShootCommands(studio, "Level 2");
});

} // namespace
} // namespace Roviraz
