#pragma once

#include "voice/commands/vosk_command.hpp"

namespace Roviraz {

/// The languages that commands can be spoken in, named as the interface names them, with their speech models.
const std::vector<VoskConfig>& VoiceCommandLanguages();
/// What travellers and smugglers are told, and the dog's summons.
const std::vector<VoskCommand>& GeneralVoiceCommands();
/// What the police dog is told: its German words in every language, and each language's own.
const std::vector<VoskCommand>& DogVoiceCommands();

} // namespace Roviraz
