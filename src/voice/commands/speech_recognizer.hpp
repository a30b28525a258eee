#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Roviraz {

/// Listens to one stream of 16 kHz speech and says what was heard at the end of each utterance, as a JSON result of
/// the recogniser's kind. Used on one thread at a time.
class SpeechRecognizer {
public:
    virtual ~SpeechRecognizer() = default;
    /// Whether this audio ended an utterance, whose result `Result` then gives.
    virtual bool AcceptWaveform(std::span<const int16_t> samples) = 0;
    virtual std::string Result() = 0;
};

/// The command that each phrase gives: phrases of one command may sound alike, those of two had better not.
using PhraseCommands = std::map<std::string, int>;
/// A phrase that is no command of this listener's, but another listener's, said where this one hears it: talk.
constexpr int OverheardPhrase = -1;

/// A loaded speech model of one language, which makes recognisers on any thread.
class SpeechModel {
public:
    virtual ~SpeechModel() = default;
    /// `grammar` is a JSON array of the phrases to listen for (see `GrammarText`); empty lets it hear any words.
    /// `commands` may leave phrases out.
    virtual std::unique_ptr<SpeechRecognizer> NewRecognizer(std::string_view grammar, int maxAlternatives,
                                                            const PhraseCommands& commands) = 0;
};

} // namespace Roviraz
