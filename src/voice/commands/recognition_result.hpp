#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "voice/commands/vosk_command.hpp"

namespace Roviraz {

/// One reading of what was said.
struct RecognizedPhrase {
    static constexpr std::string_view ConfidenceKey = "confidence";
    static constexpr std::string_view TextKey = "text";

    std::string Text;
    /// Carried, but no rule reads it.
    float Confidence = 0;
};

/// One result as the recogniser writes it in JSON: its alternatives, best first, or a single reading.
struct RecognitionResult {
    static constexpr std::string_view AlternativesKey = "alternatives";
    static constexpr std::string_view ResultKey = "result";
    static constexpr std::string_view PartialKey = "partial";

    std::vector<RecognizedPhrase> Phrases;
    bool Partial = false;

    /// Text that is no JSON object reads as a single empty phrase.
    explicit RecognitionResult(std::string_view json);
};

/// The grammar that limits the recogniser to the phrases: a compact JSON array of them in lower case, then "[unk]"
/// for anything else. Empty for no phrases, which leaves the recogniser free.
std::string GrammarText(const std::vector<std::string>& keyPhrases);

/// The commands that one text says, in spoken order. A phrase inside a longer one that was heard counts only as the
/// longer one, and one span counts once.
std::vector<CommandPhrase> MatchCommands(std::string_view text, const std::vector<CommandPhrase>& phrases);

/// The commands of the first alternative that says any, with its text; nothing when none does.
struct MatchedResult {
    std::string text;
    std::vector<CommandPhrase> commands;
};
MatchedResult MatchResult(const RecognitionResult& result, const std::vector<CommandPhrase>& phrases);

} // namespace Roviraz
