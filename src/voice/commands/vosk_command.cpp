/*
 * Keeps command tables in shape and answers questions about them by language index. That index is
 * a position in the configs and equally in each row's translations, a match that
 * NormalizeVoskCommands establishes and the lookups depend on. A row too short for the index is
 * passed over rather than read.
 */
#include "voice/commands/vosk_command.hpp"

#include <algorithm>

namespace Roviraz {
namespace {

char Lower(char c) {
    // Changes ASCII capitals only. The bytes of a multi-byte UTF-8 letter lie outside A to Z and
    // pass through untouched.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

const VoskCommandAlternative* EntryFor(const VoskCommand& command, int languageIndex) {
    if (languageIndex < 0 || size_t(languageIndex) >= command.translations.size()) return nullptr;
    return &command.translations[size_t(languageIndex)];
}

} // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Texts of different length are unequal, so a phrase never matches by its beginning alone.
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

void NormalizeVoskCommands(std::vector<VoskCommand>& commands, const std::vector<VoskConfig>& configs) {
    for (VoskCommand& command : commands) {
        // Entries keep their phrases by position, not by name: surplus ones at the end are
        // dropped, and new ones start without phrases.
        command.translations.resize(configs.size());
        for (size_t k = 0; k < configs.size(); ++k) command.translations[k].name = configs[k].language;
        // The check matters because `front()` needs an entry, and without configs there is none.
        if (!configs.empty()) command.translations.front().alternatives = {command.name};
    }
}

std::vector<CommandPhrase> PhrasesForLanguage(const std::vector<VoskCommand>& commands, int languageIndex) {
    std::vector<CommandPhrase> phrases;
    for (const VoskCommand& command : commands)
        if (const VoskCommandAlternative* entry = EntryFor(command, languageIndex))
            for (const std::string& phrase : entry->alternatives)
                if (!phrase.empty()) phrases.push_back({command.type, phrase});
    return phrases;
}

PhraseCommands CommandsOfPhrases(const std::vector<VoskCommand>& commands, const std::vector<VoskCommand>& overheard,
                                 int languageIndex) {
    PhraseCommands phrases;
    for (const CommandPhrase& phrase : PhrasesForLanguage(commands, languageIndex))
        phrases.emplace(phrase.phrase, int(phrase.type));
    // Added second because `emplace` leaves an existing key alone: a phrase in both tables keeps
    // its command.
    for (const CommandPhrase& phrase : PhrasesForLanguage(overheard, languageIndex))
        phrases.emplace(phrase.phrase, OverheardPhrase);
    return phrases;
}

std::vector<std::string> TranslationsOf(const VoskCommand& command, size_t languageCount) {
    // Sized by the caller's count, not by the row: with three languages and two entries, the third
    // text stays empty.
    std::vector<std::string> translations(languageCount);
    for (size_t k = 0; k < languageCount && k < command.translations.size(); ++k) {
        const auto& phrases = command.translations[k].alternatives;
        translations[k] = phrases.empty() ? command.name : phrases.front();
    }
    return translations;
}

const VoskCommand* FindVoskCommand(const std::vector<VoskCommand>& commands, VoskCommandType type,
                                   std::string_view phrase, int languageIndex) {
    for (const VoskCommand& command : commands) {
        if (command.type != type) continue;
        const VoskCommandAlternative* entry = EntryFor(command, languageIndex);
        if (entry && std::ranges::any_of(entry->alternatives,
                                         [&](const std::string& said) { return EqualsIgnoringCase(said, phrase); }))
            return &command;
    }
    return nullptr;
}

} // namespace Roviraz
