/*
 * Binds Vosk's C library at run time and puts its models and recognisers behind the game's speech
 * interfaces. A single table of function pointers is filled on first use and shared by all the
 * code here. `Load` checks that table before it makes a model, and recognisers come from a loaded
 * model, so the calls after it use the pointers without checking again. Each wrapper owns one
 * native handle and frees it in its destructor.
 */
#include "voice/commands/vosk_speech_model.hpp"

#include <dlfcn.h>
#include <mutex>

namespace Roviraz {
namespace {

struct VoskRecognizerHandle;

/// The nine calls that we make of Vosk's library.
struct VoskLibrary {
    void (*vosk_set_log_level)(int level) = nullptr;
    void* (*vosk_model_new)(const char* path) = nullptr;
    void (*vosk_model_free)(void* model) = nullptr;
    VoskRecognizerHandle* (*vosk_recognizer_new)(void* model, float sampleRate) = nullptr;
    VoskRecognizerHandle* (*vosk_recognizer_new_grm)(void* model, float sampleRate, const char* grammar) = nullptr;
    void (*vosk_recognizer_set_max_alternatives)(VoskRecognizerHandle* recognizer, int count) = nullptr;
    int (*vosk_recognizer_accept_waveform_s)(VoskRecognizerHandle* recognizer, const short* data, int length) = nullptr;
    const char* (*vosk_recognizer_result)(VoskRecognizerHandle* recognizer) = nullptr;
    void (*vosk_recognizer_free)(VoskRecognizerHandle* recognizer) = nullptr;

    // Set only when every name was found. The search stops at the first one missing, so while this
    // is false some pointers may be filled and others null.
    bool isLoaded = false;
};

// Empty when the link cannot be read; joined with the library's name, that leaves the bare name,
// which `dlopen` looks for in the system's folders.
std::filesystem::path ProgramFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : program.parent_path();
}

template <class Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

VoskLibrary Open() {
    VoskLibrary vosk;
    // RTLD_NOW resolves the library's own symbols here, so an unmet dependency fails the load
    // instead of a later call.
    void* library = dlopen((ProgramFolder() / "libvosk.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) library = dlopen("libvosk.so", RTLD_NOW | RTLD_LOCAL);
    if (!library) return vosk;
    // Kept open for the life of the process: models and recognisers may outlive any one owner.
    vosk.isLoaded = Find(library, "vosk_set_log_level", vosk.vosk_set_log_level) &&
                    Find(library, "vosk_model_new", vosk.vosk_model_new) &&
                    Find(library, "vosk_model_free", vosk.vosk_model_free) &&
                    Find(library, "vosk_recognizer_new", vosk.vosk_recognizer_new) &&
                    Find(library, "vosk_recognizer_new_grm", vosk.vosk_recognizer_new_grm) &&
                    Find(library, "vosk_recognizer_set_max_alternatives", vosk.vosk_recognizer_set_max_alternatives) &&
                    Find(library, "vosk_recognizer_accept_waveform_s", vosk.vosk_recognizer_accept_waveform_s) &&
                    Find(library, "vosk_recognizer_result", vosk.vosk_recognizer_result) &&
                    Find(library, "vosk_recognizer_free", vosk.vosk_recognizer_free);
    return vosk;
}

/// Opened once for the process and never changed after.
const VoskLibrary& Library() {
    // A failed attempt is kept as well: a library installed while the game runs is not found until
    // it is started again.
    static const VoskLibrary library = Open();
    return library;
}

class VoskRecognizer final : public SpeechRecognizer {
public:
    explicit VoskRecognizer(VoskRecognizerHandle* handle) : recognizer(handle) {}
    ~VoskRecognizer() override { Library().vosk_recognizer_free(recognizer); }

    bool AcceptWaveform(std::span<const int16_t> samples) override {
        // Vosk answers 1 at the end of an utterance, 0 while it goes on and a negative number on
        // failure, so a failure reads as no result yet.
        return Library().vosk_recognizer_accept_waveform_s(recognizer, samples.data(), int(samples.size())) == 1;
    }
    std::string Result() override {
        // The text belongs to the recogniser and lasts only until its next call, so it is copied
        // out at once.
        const char* text = Library().vosk_recognizer_result(recognizer);
        return text ? text : "";
    }

private:
    VoskRecognizerHandle* recognizer;
};

} // namespace

// Has no members, as it only gives Vosk's opaque pointer a type of its own.
struct VoskSpeechModel::VoskModel {};

bool VoskSpeechModel::IsLibraryAvailable() {
    return Library().isLoaded;
}

std::unique_ptr<VoskSpeechModel> VoskSpeechModel::Load(const std::filesystem::path& folder, std::string& error) {
    if (!IsLibraryAvailable()) {
        error = "Vosk's library is not installed";
        return nullptr;
    }
    Library().vosk_set_log_level(-1);
    void* model = Library().vosk_model_new(folder.c_str());
    if (!model) {
        error = "Vosk could not load the model at " + folder.string();
        return nullptr;
    }
    return std::unique_ptr<VoskSpeechModel>(new VoskSpeechModel(static_cast<VoskModel*>(model)));
}

VoskSpeechModel::~VoskSpeechModel() {
    // Vosk counts references to a model, so a recogniser still alive keeps the data that it needs.
    Library().vosk_model_free(model);
}

std::unique_ptr<SpeechRecognizer> VoskSpeechModel::NewRecognizer(std::string_view grammar, int maxAlternatives,
                                                                 const PhraseCommands&) {
    // A string view need not end in a null, which Vosk's C call relies on.
    const std::string grammarText(grammar);
    // No grammar means open recognition over the model's whole vocabulary. The rate must be that
    // of the audio fed in, which `RecognizerTap` makes 16 kHz.
    VoskRecognizerHandle* recognizer = grammarText.empty()
                                           ? Library().vosk_recognizer_new(model, 16000)
                                           : Library().vosk_recognizer_new_grm(model, 16000, grammarText.c_str());
    if (!recognizer) return nullptr;
    Library().vosk_recognizer_set_max_alternatives(recognizer, maxAlternatives);
    return std::make_unique<VoskRecognizer>(recognizer);
}

} // namespace Roviraz
