#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace Roviraz {

/// Words of the command tables that the English dictionary lacks or says otherwise, in its phones, as a speaker of
/// the language says them: those for every listener, and those for the listener of `language` (a name of the
/// interface's languages) alone, as the dog's German words read by a Spanish speaker. A word may have several lines.
std::vector<std::pair<std::string_view, std::string_view>> OwnPronunciations(std::string_view language);

/// Readings of the English dictionary that the listener of `language` leaves out: its speakers never say the word
/// so, and the reading fitted their other words better than those words' own readings did.
std::vector<std::pair<std::string_view, std::string_view>> DictionaryReadingsNotSaid(std::string_view language);

/// The commonest words of a language's small talk, for a listener's loop of talk, the replies among them that are
/// said alone as often as any sound, and the sayings of a few words said alone as often. Nothing for English, whose
/// talk the listener holds itself.
struct OwnTalk {
    std::vector<std::string_view> words, replies, sayings;
};
OwnTalk OwnTalkOf(std::string_view language);

} // namespace Roviraz
