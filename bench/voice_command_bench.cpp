#include <benchmark/benchmark.h>

#include <ctime>
#include <thread>

#include "content/text/voice_commands.hpp"
#include "engine/core/time.hpp"
#include "match/player_mode_manager.hpp"
#include "support/play.hpp"
#include "support/speech.hpp"
#include "support/voices.hpp"
#include "ui/dropdown_setting.hpp"
#include "ui/settings_ui.hpp"
#include "voice/commands/recognition_result.hpp"
#include "voice/commands/sphinx_speech_model.hpp"
#include "voice/commands/voice_controlled_indicator.hpp"

namespace Roviraz {
namespace {

constexpr double FrameSeconds = 1 / 60.0;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

/// The CPU that the two listeners of one speaking player take, as a share of one core: both tables' recognisers
/// hear the same talk, a command every few seconds, one frame at a time, in the language at `index` of the command
/// languages.
double RecogniserCpuShare(size_t index, const std::vector<std::string>& said, const std::string& voice) {
    std::optional<SphinxSpeechModel> model = SphinxSpeechModel::Load(VoiceCommandLanguages()[index].language);
    if (!model) return 0;
    std::vector<int16_t> talk;
    for (const std::string& words : said) {
        const std::vector<int16_t> spoken = WithSilence(Spoken(words, voice), 0.6);
        talk.insert(talk.end(), spoken.begin(), spoken.end());
    }
    double busy = 0;
    for (const auto* table : {&GeneralVoiceCommands(), &DogVoiceCommands()}) {
        std::vector<std::string> phrases;
        PhraseCommands commands;
        for (CommandPhrase& phrase : PhrasesForLanguage(*table, int(index))) {
            commands.emplace(phrase.phrase, int(phrase.type));
            phrases.push_back(std::move(phrase.phrase));
        }
        const std::unique_ptr<SpeechRecognizer> recognizer = model->NewRecognizer(GrammarText(phrases), 3, commands);
        const double start = ThreadCpuSeconds();
        for (size_t at = 0; at + 320 <= talk.size(); at += 320)
            if (recognizer->AcceptWaveform({talk.data() + at, 320})) benchmark::DoNotOptimize(recognizer->Result());
        busy += ThreadCpuSeconds() - start;
    }
    return busy / (double(talk.size()) / 16000);
}

/// From the end of an officer's "wait" to the host taking the command and marking the smuggler before them, with the
/// party stepped in real time.
void VoiceCommand(benchmark::State& state) {
    std::array<FedMicrophones, 2> microphones;
    Party party({.frameSeconds = float(FrameSeconds),
                 .prepare = [&](World& world, int index) { microphones[size_t(index)].Install(world); }});
    Peer& host = party.Host();
    Peer& guest = party.Guest();
    for (Peer& peer : party.Everyone()) peer.Find<SettingsUi>().voiceChatNoiseSuppressionSetting->SetValue("Off");
    StartMatch(party);
    host.View<PlayerModeManager>(host).ServerSetIsAgent(false);
    MakeOfficer(party, guest);
    PlaceAt(party, guest, QuietSpot);
    // A smuggler, who stands still, unlike a traveller.
    PlaceAt(party, host, QuietSpot + Vec3(0, 0, 3));
    const auto marker = [&]() -> VoiceControlledIndicator& { return host.View<VoiceControlledIndicator>(host); };
    const std::vector<int16_t> wait = Spoken("wait");
    const double speechSeconds = double(wait.size()) / 16000;
    party.Step(1);

    std::vector<double> delays;
    for (auto _ : state) {
        marker().SetAllModelsActive(false);
        marker().voiceStamina = VoiceControlledIndicator::voiceStaminaMax;
        guest.GetWorld();
        const double start = Time::UnscaledNow() + 0.2;
        microphones[1].voice = [&wait, start](double seconds) {
            const double at = (seconds - start) * 16000;
            return at < 0 || at >= double(wait.size()) ? 0.f : float(wait[size_t(at)]) / 32768.f;
        };
        guest.Press(Actions::PushToTalk);
        const double spokenUntil = start + speechSeconds;
        double heardAt = 0;
        for (int frame = 0; frame < 300 && heardAt == 0; ++frame) {
            const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(FrameSeconds);
            party.StepFrames();
            guest.GetWorld();
            if (marker().IsIndicatorVisible()) heardAt = Time::UnscaledNow();
            std::this_thread::sleep_until(due);
        }
        guest.Release(Actions::PushToTalk);
        party.Step(1.5);
        if (heardAt == 0) return state.SkipWithError("The host never took the command.");
        delays.push_back((heardAt - spokenUntil) * 1000);
        state.SetIterationTime(heardAt - spokenUntil);
    }
    state.counters["ms"] =
        benchmark::Counter(std::accumulate(delays.begin(), delays.end(), 0.0), benchmark::Counter::kAvgIterations);
    state.counters["recogniser_cpu_percent"] =
        100 * RecogniserCpuShare(
                  0, {"wait", "where is the gate for my plane", "sitz", "dance", "this bag is really heavy"}, "slt");
    // The other languages' listeners hear a phrase heard with talk at one end again on the phrases alone.
    state.counters["recogniser_cpu_percent_spanish"] =
        100 *
        RecogniserCpuShare(1, {"espera", "dónde está la puerta de embarque", "sitz", "baila", "esta maleta pesa mucho"},
                           "espeak:es");
}
BENCHMARK(VoiceCommand)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Roviraz
