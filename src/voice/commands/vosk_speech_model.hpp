#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "voice/commands/speech_recognizer.hpp"

namespace Roviraz {

/// A speech model unpacked from a language's archive, recognised by Vosk's library, which is opened when first asked
/// for so that the game runs where it is missing.
class VoskSpeechModel final : public SpeechModel {
public:
    /// Where Vosk's library is looked for: beside the program, then wherever the system keeps libraries.
    static bool IsLibraryAvailable();
    /// Nothing when the library is missing or the model does not load; `error` then says why.
    static std::unique_ptr<VoskSpeechModel> Load(const std::filesystem::path& folder, std::string& error);

    ~VoskSpeechModel() override;
    std::unique_ptr<SpeechRecognizer> NewRecognizer(std::string_view grammar, int maxAlternatives,
                                                    const PhraseCommands& commands) override;

private:
    struct VoskModel;
    explicit VoskSpeechModel(VoskModel* loaded) : model(loaded) {}

    VoskModel* model;
};

} // namespace Roviraz
