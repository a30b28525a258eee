#include "content/templates/player_voice_commands.hpp"

#include "content/templates/player.hpp"
#include "content/text/voice_commands.hpp"
#include "voice/commands/player_voice_control_manager.hpp"
#include "voice/commands/vosk_vc_input_filter.hpp"
#include "voice/push_to_talk_vc_input_filter.hpp"
#include "voice/tov_vc.hpp"

namespace Roviraz {
namespace {

VoskVcInputFilter& AddListener(SceneObject& root, std::string name, const std::vector<VoskCommand>& commands,
                               const std::vector<VoskCommand>& overheard) {
    auto& listener = root.AddChild(std::move(name)).Add<VoskVcInputFilter>();
    listener.voskConfigs = VoiceCommandLanguages();
    listener.voskCommands = commands;
    listener.overheardCommands = overheard;
    listener.vc = root.Get<TovVc>();
    return listener;
}

} // namespace

void AddVoiceCommands(const PlayerParts& player) {
    SceneObject& root = player.root;
    VoskVcInputFilter& general = AddListener(root, "SpokenCommands", GeneralVoiceCommands(), DogVoiceCommands());
    VoskVcInputFilter& dog = AddListener(root, "DogCommands", DogVoiceCommands(), GeneralVoiceCommands());
    // Both hear what the gate lets out, and silence while it is shut, before the suppressor takes the room out of what
    // is sent: the recognisers hear a word in a room's faint noise as they hear it in digital silence, but the word
    // after the suppressor fainter than it was said, its F taken down with the room.
    auto& gate = *root.Get<PushToTalkVcInputFilter>();
    dog.optionalNextInputFilter = gate.optionalNextInputFilter;
    gate.optionalNextInputFilter = general;
    general.optionalNextInputFilter = dog;

    auto& commands = *root.Get<PlayerVoiceControlManager>();
    commands.vosk = general;
    commands.dogVosk = dog;
}

} // namespace Roviraz
