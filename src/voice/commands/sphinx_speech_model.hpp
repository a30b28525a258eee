#pragma once

#include <filesystem>
#include <optional>

#include "voice/commands/speech_recognizer.hpp"

namespace Roviraz {

/// How far a free reading of the phones may stray from the phrase that the grammar heard, in phones added, dropped
/// or changed for each phone of the phrase, before the utterance counts as talk.
struct SphinxRejection {
    float mismatchPerPhone = 0.75f;
};

/// The recogniser that needs no download: PocketSphinx's English acoustic model on a grammar of the phrases, with a
/// rejection step for talk that is none of them, which it reports as "[unk]". Words that its dictionary lacks, such
/// as the dog's German ones, are spoken with pronunciations of our own.
class SphinxSpeechModel final : public SpeechModel {
public:
    SphinxRejection rejection;

    /// Nothing when the acoustic model is not installed.
    static std::optional<SphinxSpeechModel> Load();

    std::unique_ptr<SpeechRecognizer> NewRecognizer(std::string_view grammar, int maxAlternatives) override;

private:
    explicit SphinxSpeechModel(std::filesystem::path folder) : modelFolder(std::move(folder)) {}

    std::filesystem::path modelFolder;
};

} // namespace Roviraz
