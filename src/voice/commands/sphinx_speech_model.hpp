#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "voice/commands/speech_recognizer.hpp"

namespace Roviraz {

/// The recogniser that needs no download: PocketSphinx's English acoustic model on a grammar of the phrases, beside
/// a loop of talk that hears what is none of them, which it reports as "[unk]". Words that its dictionary lacks, such
/// as the dog's German ones, are spoken with pronunciations of our own.
class SphinxSpeechModel final : public SpeechModel {
public:
    /// Nothing when the acoustic model is not installed. `language`, a name of the interface's languages, says how
    /// the words are spoken.
    static std::optional<SphinxSpeechModel> Load(std::string language = "English");

    std::unique_ptr<SpeechRecognizer> NewRecognizer(std::string_view grammar, int maxAlternatives,
                                                    const PhraseCommands& commands) override;

private:
    SphinxSpeechModel(std::filesystem::path folder, std::string language)
        : modelFolder(std::move(folder)), language(std::move(language)) {}

    std::filesystem::path modelFolder;
    std::string language;
};

} // namespace Roviraz
