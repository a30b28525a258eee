/*
 * Turns the recogniser's JSON into readings, and the text of a reading into the commands it says.
 * RecognitionResult fills its phrases from one of three shapes of object. MatchResult then takes
 * those phrases in order and hands each text to MatchCommands, which collects the places where
 * known phrases occur, sorts them by position and drops the covered ones. Malformed JSON throws
 * nothing here: it ends as an empty reading, which MatchResult passes over.
 */
#include "voice/commands/recognition_result.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Roviraz {
namespace {

using Json = nlohmann::json;

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A field that is missing or of the wrong type keeps its default, so a malformed alternative still
// takes its place in the list, as an empty phrase.
RecognizedPhrase ReadPhrase(const Json& object) {
    RecognizedPhrase phrase;
    if (!object.is_object()) return phrase;
    const auto confidence = object.find(RecognizedPhrase::ConfidenceKey);
    if (confidence != object.end() && confidence->is_number()) phrase.Confidence = confidence->get<float>();
    const auto text = object.find(RecognizedPhrase::TextKey);
    if (text != object.end() && text->is_string()) phrase.Text = Trimmed(text->get<std::string>());
    return phrase;
}

// Changes ASCII letters alone, so the bytes of a multi-byte UTF-8 character pass through whole.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), Lower);
    return text;
}

size_t FindIgnoringCase(std::string_view text, std::string_view phrase, size_t from) {
    // An empty phrase would match at once wherever the search starts, and MatchCommands, which
    // steps on by the phrase's length, would never get past it.
    if (phrase.empty() || phrase.size() > text.size()) return std::string_view::npos;
    for (size_t start = from; start + phrase.size() <= text.size(); ++start)
        if (EqualsIgnoringCase(text.substr(start, phrase.size()), phrase)) return start;
    return std::string_view::npos;
}

struct Match {
    size_t start;
    CommandPhrase command;

    size_t End() const { return start + command.phrase.size(); }
};

/// Whether `b` holds `a` and wins over it: longer, or as long and earlier.
bool Covers(const Match& b, size_t bIndex, const Match& a, size_t aIndex) {
    // In "stop running", "stop" spans 0 to 4 and the whole phrase 0 to 12, so the longer covers
    // the shorter. Matches that overlap only in part do not cover each other, and both stay.
    if (b.start > a.start || a.End() > b.End()) return false;
    const size_t aLength = a.command.phrase.size(), bLength = b.command.phrase.size();
    // Equal lengths here mean the same span. The index lets just one of two such matches win;
    // without it they would cover each other and both be dropped.
    return bLength > aLength || (bLength == aLength && bIndex < aIndex);
}

} // namespace

RecognitionResult::RecognitionResult(std::string_view json) {
    const Json root = Json::parse(json, nullptr, false);
    if (!root.is_object()) {
        Phrases = {RecognizedPhrase{}};
        return;
    }
    if (const auto alternatives = root.find(AlternativesKey); alternatives != root.end()) {
        if (alternatives->is_array())
            for (const Json& alternative : *alternatives) Phrases.push_back(ReadPhrase(alternative));
    } else if (root.contains(ResultKey)) {
        Phrases = {ReadPhrase(root)};
    } else if (const auto partial = root.find(PartialKey); partial != root.end()) {
        Partial = true;
        Phrases = {RecognizedPhrase{.Text = partial->is_string() ? partial->get<std::string>() : std::string{}}};
    } else {
        Phrases = {RecognizedPhrase{}};
    }
}

std::string GrammarText(const std::vector<std::string>& keyPhrases) {
    if (keyPhrases.empty()) return {};
    Json grammar = Json::array();
    for (const std::string& phrase : keyPhrases) grammar.push_back(Lowered(phrase));
    grammar.push_back("[unk]");
    // Invalid UTF-8 in a phrase becomes the replacement character, where the default handler would
    // throw.
    return grammar.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<CommandPhrase> MatchCommands(std::string_view text, const std::vector<CommandPhrase>& phrases) {
    std::vector<Match> matches;
    for (const CommandPhrase& phrase : phrases)
        for (size_t at = FindIgnoringCase(text, phrase.phrase, 0); at != std::string_view::npos;
             at = FindIgnoringCase(text, phrase.phrase, at + phrase.phrase.size()))
            matches.push_back({at, phrase});
    // Stable, so that matches with the same start keep the order of the phrase list, which settles
    // ties in Covers.
    std::ranges::stable_sort(matches, {}, &Match::start);

    std::vector<CommandPhrase> commands;
    for (size_t a = 0; a < matches.size(); ++a) {
        bool isCovered = false;
        for (size_t b = 0; b < matches.size() && !isCovered; ++b)
            isCovered = b != a && Covers(matches[b], b, matches[a], a);
        if (!isCovered) commands.push_back(matches[a].command);
    }
    return commands;
}

MatchedResult MatchResult(const RecognitionResult& result, const std::vector<CommandPhrase>& phrases) {
    for (const RecognizedPhrase& phrase : result.Phrases) {
        if (phrase.Text.empty() || phrase.Text == "[unk]") continue;
        std::vector<CommandPhrase> commands = MatchCommands(phrase.Text, phrases);
        if (!commands.empty()) return {phrase.Text, std::move(commands)};
    }
    return {};
}

} // namespace Roviraz
