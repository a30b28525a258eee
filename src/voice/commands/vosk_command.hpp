#pragma once

#include <string>
#include <vector>

#include "voice/commands/speech_recognizer.hpp"
#include "voice/commands/vosk_command_type.hpp"

// The vocabulary of spoken commands, as a speech-recognition tap carries it.
namespace Roviraz {

/// One language that commands can be spoken in.
struct VoskConfig {
    /// As the interface language names it, such as "English".
    std::string language;
    /// The file name of the language's speech-model archive among the speech models.
    std::string modelPath;
};

/// The ways of saying one command in one language.
struct VoskCommandAlternative {
    /// The language's name.
    std::string name;
    /// Each is matched on its own.
    std::vector<std::string> alternatives;
};

/// One row of a command table.
struct VoskCommand {
    /// The phrase in the first language.
    std::string name;
    VoskCommandType type = VoskCommandType::Wait;
    /// One for each language, in the order of the tap's configs.
    std::vector<VoskCommandAlternative> translations;
};

/// The level of silence in dB, as the push-to-talk gate measures it.
inline constexpr float SilenceDecibelLevel = -80;

/// A command that was heard, with its phrase in every language of the tap that heard it (index = language index).
struct TranslatedVoskCommand {
    VoskCommandType commandType = VoskCommandType::Wait;
    std::vector<std::string> translations;
    /// How loud the speaker was in the utterance that it was heard in, in dB, however long ago that was.
    float decibelLevel = SilenceDecibelLevel;
};

/// A phrase of the active language and the command that it says.
struct CommandPhrase {
    VoskCommandType type;
    std::string phrase;
};

/// Restores the table's rules after an edit: one entry per language, named after it, and the first language's entry
/// holding the row's name alone.
void NormalizeVoskCommands(std::vector<VoskCommand>& commands, const std::vector<VoskConfig>& configs);

/// Every non-empty phrase of the language with its command, rows in table order. None for an index outside the rows.
std::vector<CommandPhrase> PhrasesForLanguage(const std::vector<VoskCommand>& commands, int languageIndex);

/// What a recogniser of the language listens for: each phrase of the table with its command, and each phrase of the
/// overheard table that the table lacks as `OverheardPhrase`, for talk.
PhraseCommands CommandsOfPhrases(const std::vector<VoskCommand>& commands, const std::vector<VoskCommand>& overheard,
                                 int languageIndex);

/// The row's phrase in each language: an entry's first phrase, or the row's name where the entry has none. Slots
/// beyond the row's entries stay empty.
std::vector<std::string> TranslationsOf(const VoskCommand& command, size_t languageCount);

/// The first row of the type whose entry for the language holds the phrase, compared without case; null if none.
const VoskCommand* FindVoskCommand(const std::vector<VoskCommand>& commands, VoskCommandType type,
                                   std::string_view phrase, int languageIndex);

/// Compares letters without case, as the recogniser spells them; multi-byte letters compare as they stand.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

} // namespace Roviraz
