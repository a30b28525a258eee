#include "support/speech.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "support/process.hpp"
#include "support/temporary_folder.hpp"
#include "voice/one_way_resampler.hpp"

namespace Roviraz {
namespace {

constexpr int Rate = 16000;

/// The samples of a mono 16-bit RIFF file, and its rate.
std::vector<int16_t> ReadWave(const std::string& path, int& rate) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    std::vector<int16_t> samples;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        const std::string_view id(bytes.data() + at, 4);
        if (id == "fmt " && at + 16 <= bytes.size()) std::memcpy(&rate, bytes.data() + at + 12, 4);
        if (id == "data") {
            size = uint32_t(std::min<size_t>(size, bytes.size() - at - 8));
            samples.resize(size / 2);
            std::memcpy(samples.data(), bytes.data() + at + 8, samples.size() * 2);
            break;
        }
        at += 8 + size + (size & 1);
    }
    return samples;
}

/// At 16 kHz through a band-limiting resampler, as a sound server or the voice chat's own conversion makes it: a
/// synthesiser's 22.05 kHz speech taken sample by sample between its neighbours folds its high sounds (S, F, SH) down
/// into the band that the recognisers hear.
std::vector<int16_t> Resampled(const std::vector<int16_t>& samples, int rate) {
    if (rate == Rate || samples.empty()) return samples;
    // The resampler holds back its filter's length: silence after the speech lets all of it out.
    std::vector<float> in(samples.begin(), samples.end()), out(size_t(double(samples.size() + 480) * Rate / rate) + 1);
    in.resize(samples.size() + 480);
    OneWayResampler resampler;
    resampler.Configure(1, rate, Rate, 10);
    uint32_t inLength = uint32_t(in.size()), outLength = uint32_t(out.size());
    resampler.ProcessInterleaved(in, inLength, out, outLength);
    out.resize(std::min<size_t>(outLength, samples.size() * Rate / size_t(rate)));
    std::vector<int16_t> pcm(out.size());
    std::ranges::transform(out, pcm.begin(),
                           [](float sample) { return int16_t(std::clamp(sample, -32768.f, 32767.f)); });
    return pcm;
}

std::vector<int16_t> Synthesised(const std::string& text, const std::string& voice) {
    const TemporaryFolder folder;
    const std::string wave = folder / "speech.wav";
    std::vector<std::string> command{"flite", "-voice", voice, "-t", text, "-o", wave};
    if (voice.starts_with("espeak:")) {
        std::istringstream options(voice.substr(7));
        command = {"espeak-ng", "-v"};
        for (std::string option; options >> option;) command.push_back(option);
        command.insert(command.end(), {"-w", wave, text});
    }
    if (voice.starts_with("festival:")) {
        // Its voice, and how much slower than its own pace it speaks, if given.
        std::istringstream options(voice.substr(9));
        std::string name, stretch;
        options >> name >> stretch;
        const std::string said = folder / "speech.txt";
        std::ofstream(said) << text << "\n";
        command = {"text2wave", "-eval", "(voice_" + name + ")"};
        if (!stretch.empty())
            command.insert(command.end(), {"-eval", "(Parameter.set 'Duration_Stretch " + stretch + ")"});
        command.insert(command.end(), {said, "-o", wave});
    }
    Process synthesiser(command);
    synthesiser.Wait();
    int rate = Rate;
    const std::vector<int16_t> samples = ReadWave(wave, rate);
    return Resampled(samples, rate);
}

} // namespace

std::vector<int16_t> Spoken(const std::string& text, const std::string& voice) {
    const char* kept = std::getenv("ROVIRAZ_SPEECH_FOLDER");
    if (!kept) return Synthesised(text, voice);
    const std::filesystem::path file =
        std::filesystem::path(kept) / (std::to_string(std::hash<std::string>()(voice + '\n' + text)) + ".raw");
    std::vector<int16_t> samples(std::filesystem::exists(file) ? std::filesystem::file_size(file) / 2 : 0);
    if (!samples.empty()) {
        std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(samples.data()), long(samples.size() * 2));
        return samples;
    }
    samples = Synthesised(text, voice);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(samples.data()), long(samples.size() * 2));
    return samples;
}

std::vector<int16_t> WithSilence(std::vector<int16_t> speech, double seconds) {
    std::vector<int16_t> padded(size_t(seconds * Rate), 0);
    padded.insert(padded.end(), speech.begin(), speech.end());
    padded.resize(padded.size() + size_t(seconds * Rate), 0);
    return padded;
}

} // namespace Roviraz
