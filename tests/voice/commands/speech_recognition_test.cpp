#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "content/text/voice_commands.hpp"
#include "support/speech.hpp"
#include "voice/commands/recognition_result.hpp"
#include "voice/commands/sphinx_speech_model.hpp"
#include "voice/commands/vosk_vc_input_filter.hpp"
#include "voice/commands/vosk_worker_thread.hpp"
#include "voice/denoiser_worker.hpp"
#include "voice/fixed_length_array_pool.hpp"
#include "voice/one_way_resampler.hpp"
#include "voice/rnnoise_denoiser.hpp"

namespace Roviraz {
namespace {

constexpr size_t SamplesPerFrame = 320;

std::vector<std::string> PhrasesOf(const std::vector<VoskCommand>& table, int language = 0) {
    std::vector<std::string> phrases;
    for (CommandPhrase& phrase : PhrasesForLanguage(table, language)) phrases.push_back(std::move(phrase.phrase));
    return phrases;
}

/// The dog sits for any of these, so that one heard as another is obeyed as said.
bool SitsTheDog(VoskCommandType type) {
    using enum VoskCommandType;
    return type == Sitz || type == Platz || type == Steh || type == SoIstBrav || type == Bleib;
}

/// What the recogniser made of the audio, fed a frame at a time, as one text for each utterance.
std::vector<std::string> Hear(SpeechRecognizer& recognizer, const std::vector<int16_t>& audio) {
    std::vector<std::string> texts;
    for (size_t at = 0; at < audio.size(); at += SamplesPerFrame) {
        const std::span<const int16_t> frame(audio.data() + at, std::min(SamplesPerFrame, audio.size() - at));
        if (!recognizer.AcceptWaveform(frame)) continue;
        for (const RecognizedPhrase& phrase : RecognitionResult(recognizer.Result()).Phrases)
            texts.push_back(phrase.Text);
    }
    return texts;
}

std::vector<float> Resampled(std::span<const float> in, int from, int to,
                             int quality = RecognizerTap::ResamplerQuality) {
    std::vector<float> padded(in.begin(), in.end()), out(size_t(double(in.size() + 480) * to / from) + 1);
    padded.resize(in.size() + 480);
    OneWayResampler resampler;
    resampler.Configure(1, from, to, quality);
    uint32_t inLength = uint32_t(padded.size()), outLength = uint32_t(out.size());
    resampler.ProcessInterleaved(padded, inLength, out, outLength);
    out.resize(outLength);
    return out;
}

/// Through the noise suppressor, in place: samples at the microphone's rate, in 16-bit units.
void Denoise(std::vector<float>& samples) {
    samples.resize(samples.size() / RnnoiseDenoiser::FrameSize * RnnoiseDenoiser::FrameSize);
    RnnoiseDenoiser denoiser;
    for (size_t at = 0; at < samples.size(); at += RnnoiseDenoiser::FrameSize)
        denoiser.ProcessFrame(std::span(samples).subspan(at, RnnoiseDenoiser::FrameSize));
}

/// Through the noise suppressor at the microphone's rate, and back.
std::vector<int16_t> Suppressed(const std::vector<int16_t>& audio) {
    std::vector<float> samples(audio.begin(), audio.end());
    samples = Resampled(samples, 16000, 48000);
    Denoise(samples);
    samples = Resampled(samples, 48000, 16000);
    std::vector<int16_t> out(samples.size());
    std::ranges::transform(samples, out.begin(),
                           [](float sample) { return int16_t(std::clamp(sample, -32768.f, 32767.f)); });
    return out;
}

/// As the microphone's chain has it: at the microphone's rate, as a sound server would make it, in [-1, 1] and in
/// whole frames of the voice chat.
std::vector<float> AtMicrophone(const std::vector<int16_t>& audio) {
    std::vector<float> samples(audio.begin(), audio.end());
    samples = Resampled(samples, 16000, 48000, 10);
    samples.resize(samples.size() / 960 * 960);
    for (float& sample : samples) sample /= 32768;
    return samples;
}

/// What the recogniser made of the voice chat's frames, each made 16 kHz and 16-bit as the listening link makes it.
std::vector<std::string> HearTapped(SpeechRecognizer& recognizer, std::span<const float> samples, RecognizerTap& tap) {
    std::vector<std::string> texts;
    for (size_t at = 0; at + 960 <= samples.size(); at += 960) {
        std::vector<float> frame(samples.begin() + long(at), samples.begin() + long(at + 960));
        const std::span<const int16_t> pcm = tap.Convert(frame);
        if (!recognizer.AcceptWaveform(pcm)) continue;
        for (const RecognizedPhrase& phrase : RecognitionResult(recognizer.Result()).Phrases)
            texts.push_back(phrase.Text);
    }
    return texts;
}

class SpeechRecognition : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!SphinxSpeechModel::Load()) GTEST_SKIP() << "PocketSphinx's English model is not installed";
    }

    /// As the player's link of that table has it, with the other link's phrases as talk.
    std::unique_ptr<SpeechRecognizer> Recognizer(const std::vector<VoskCommand>& table, int language = 0) {
        const auto& overheard = &table == &DogVoiceCommands() ? GeneralVoiceCommands() : DogVoiceCommands();
        // Each language's listener speaks the words as that language's speakers do.
        std::optional<SphinxSpeechModel> spoken =
            SphinxSpeechModel::Load(VoiceCommandLanguages()[size_t(language)].language);
        return spoken->NewRecognizer(GrammarText(PhrasesOf(table, language)), 3,
                                     CommandsOfPhrases(table, overheard, language));
    }

    /// Whether the phrase, said by the voice to a new recogniser, is heard as just that phrase; a miss is printed with
    /// what was heard.
    bool IsHeardAsSaid(const std::vector<VoskCommand>& table, int language, const char* voice, const char* phrase) {
        const std::vector<std::string> texts = Hear(*Recognizer(table, language), WithSilence(Spoken(phrase, voice)));
        if (texts == std::vector<std::string>{phrase}) return true;
        std::cout << voice << " said \"" << phrase << "\", heard " << testing::PrintToString(texts) << "\n";
        return false;
    }

    /// Whether the phrase, said by the voice to a new recogniser, is heard as a phrase of its own command, which is
    /// obeyed alike; a miss is printed with what was heard.
    bool IsHeardAsItsCommand(const std::vector<VoskCommand>& table, const char* voice, const char* phrase) {
        const std::vector<std::string> texts = Hear(*Recognizer(table), WithSilence(Spoken(phrase, voice)));
        std::map<std::string, VoskCommandType> types;
        for (const CommandPhrase& row : PhrasesForLanguage(table, 0)) types.emplace(row.phrase, row.type);
        if (texts.size() == 1 && types.contains(texts[0]) && types.at(texts[0]) == types.at(phrase)) return true;
        std::cout << voice << " said \"" << phrase << "\", heard " << testing::PrintToString(texts) << "\n";
        return false;
    }

    /// How many of the phrases, each said by its voice to a new recogniser, are heard as just that phrase.
    int HeardAsSaid(const std::vector<VoskCommand>& table, int language,
                    std::span<const std::pair<const char*, const char*>> said) {
        return int(std::ranges::count_if(said, [&](const auto& utterance) {
            return IsHeardAsSaid(table, language, utterance.first, utterance.second);
        }));
    }

    /// The same for phrases of either table and any language.
    int HeardAsSaid(std::span<const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*>> said) {
        return int(std::ranges::count_if(said, [&](const auto& utterance) {
            const auto& [table, language, voice, phrase] = utterance;
            return IsHeardAsSaid(*table, language, voice, phrase);
        }));
    }

    /// Each piece of talk, said by its voice to a new recogniser, commands nothing.
    void ExpectHeardAsTalk(
        std::span<const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*>> talk) {
        for (const auto& [table, language, voice, words] : talk)
            for (const std::string& text : Hear(*Recognizer(*table, language), WithSilence(Spoken(words, voice))))
                EXPECT_EQ(text, "[unk]") << voice << " said \"" << words << "\"";
    }

    std::optional<SphinxSpeechModel> model = SphinxSpeechModel::Load();
};

TEST_F(SpeechRecognition, HearsNineCommandsInTenFromSeveralVoices) {
    const std::unique_ptr<SpeechRecognizer> recognizer = Recognizer(GeneralVoiceCommands());
    ASSERT_TRUE(recognizer);
    int said = 0, heard = 0;
    for (const std::string& phrase : PhrasesOf(GeneralVoiceCommands()))
        for (const char* voice : {"slt", "rms", "awb", "kal16"}) {
            const std::vector<std::string> texts = Hear(*recognizer, WithSilence(Spoken(phrase, voice)));
            ++said;
            heard += texts == std::vector<std::string>{phrase};
            if (texts != std::vector<std::string>{phrase})
                std::cout << voice << " said \"" << phrase << "\", heard " << testing::PrintToString(texts) << "\n";
        }
    EXPECT_GE(heard * 10, said * 9) << heard << " of " << said;
}

TEST_F(SpeechRecognition, HearsMostOfTheDogsWordsGermanOrNot) {
    const std::unique_ptr<SpeechRecognizer> recognizer = Recognizer(DogVoiceCommands());
    ASSERT_TRUE(recognizer);
    int said = 0, heard = 0;
    for (const VoskCommand& row : DogVoiceCommands())
        for (const char* voice : {"slt", "rms"}) {
            const std::vector<std::string> texts = Hear(*recognizer, WithSilence(Spoken(row.name, voice)));
            ++said;
            heard += texts == std::vector<std::string>{row.name};
            if (texts != std::vector<std::string>{row.name})
                std::cout << voice << " said \"" << row.name << "\", heard " << testing::PrintToString(texts) << "\n";
        }
    EXPECT_GE(heard * 4, said * 3) << heard << " of " << said;
}

// "stay" is the English "bleib" and "steh" another command, but the dog sits for either, and an English voice may say
// "steh" just as it says "stay". Synthetic voices' "stay", whose closing "ay" glides on into "ee", was heard as "steh"
// and a sound of talk; and their "hey", which glides so too, is still no command. Where "stay" and "steh" fit a voice
// about as well, either is heard, as the dog obeys them alike.
TEST_F(SpeechRecognition, HearsStayAndStehAsTheDogsSitting) {
    std::map<std::string, VoskCommandType> types;
    for (const CommandPhrase& row : PhrasesForLanguage(DogVoiceCommands(), 0)) types.emplace(row.phrase, row.type);
    int said = 0, heard = 0;
    for (const char* voice :
         {"slt", "rms", "awb", "kal16", "espeak:en", "espeak:en-us", "espeak:en-gb-x-rp", "espeak:en+linda"})
        for (const char* word : {"stay", "steh"}) {
            const std::vector<std::string> texts =
                Hear(*Recognizer(DogVoiceCommands()), WithSilence(Spoken(word, voice)));
            ++said;
            heard += texts.size() == 1 && types.contains(texts[0]) && SitsTheDog(types.at(texts[0]));
            for (const std::string& text : texts)
                EXPECT_TRUE(!types.contains(text) || SitsTheDog(types.at(text)))
                    << voice << " said \"" << word << "\", heard \"" << text << "\"";
        }
    EXPECT_GE(heard, 15) << heard << " of " << said;
    for (const char* voice : {"espeak:en", "espeak:en-us"})
        for (const std::string& text : Hear(*Recognizer(DogVoiceCommands()), WithSilence(Spoken("hey", voice))))
            EXPECT_EQ(text, "[unk]") << voice << " said \"hey\"";
}

// Through English sounds near their own, so less well than English, and Russian at all.
TEST_F(SpeechRecognition, HearsTheOtherLanguagesCommandsInTheirOwnSounds) {
    const std::pair<int, const char*> languages[]{{1, "es"}, {2, "fr"}, {3, "de"}, {4, "pt"}, {5, "ru"}};
    int said = 0, heard = 0;
    for (const auto& [language, voice] : languages) {
        const std::unique_ptr<SpeechRecognizer> recognizer = Recognizer(GeneralVoiceCommands(), language);
        ASSERT_TRUE(recognizer) << voice;
        for (const std::string& phrase : PhrasesOf(GeneralVoiceCommands(), language)) {
            const std::vector<std::string> texts =
                Hear(*recognizer, WithSilence(Spoken(phrase, std::string("espeak:") + voice)));
            ++said;
            heard += texts == std::vector<std::string>{phrase};
        }
    }
    EXPECT_GE(heard * 3, said) << heard << " of " << said;
}

// Spanish as its own voices say it, with pure vowels where English glides, heard by new recognisers.
TEST_F(SpeechRecognition, HearsSpanishDogWordsInSpanishVoices) {
    const std::pair<const char*, const char*> said[]{
        {"espeak:es", "sentado"}, {"espeak:es", "buen chico"}, {"espeak:es-419", "sentado"}, {"espeak:es-419", "trae"}};
    const int heard = HeardAsSaid(DogVoiceCommands(), 1, said);
    EXPECT_GE(heard, 3) << heard << " of " << std::size(said);
}

// The travellers' Spanish words as Spanish voices say them, with a tapped r, a j far back in the mouth and a soft d,
// and as an English-speaking player reads them, each to a new recogniser.
TEST_F(SpeechRecognition, HearsSpanishCommandsAsSpanishAndEnglishVoicesSayThem) {
    const std::pair<const char*, const char*> said[]{{"espeak:es", "baila"},
                                                     {"espeak:es-419", "baila"},
                                                     {"espeak:es", "deja de correr"},
                                                     {"espeak:es-419", "deja de correr"},
                                                     {"espeak:en-us", "baila"},
                                                     {"espeak:en-us", "espera"},
                                                     {"slt", "espera"}};
    const int heard = HeardAsSaid(GeneralVoiceCommands(), 1, said);
    EXPECT_GE(heard, 6) << heard << " of " << std::size(said);
}

// A player's recogniser is new at every spawn, and must hear the first words as well as one that has heard more.
TEST_F(SpeechRecognition, ANewRecognizerHearsItsFirstWords) {
    const std::pair<const char*, const char*> firstWords[]{
        {"espeak:en-us", "sitz"}, {"espeak:en-us", "steh"}, {"espeak:en-us", "down"}, {"espeak:en-us", "good boy"},
        {"espeak:en", "sitz"},    {"espeak:en", "kennel"},  {"slt", "hopp"},          {"slt", "komm"},
        {"slt", "kennel"},        {"rms", "hopp"},          {"kal16", "down"},        {"kal16", "hopp"}};
    int heard = 0;
    for (const auto& [voice, phrase] : firstWords) {
        const std::unique_ptr<SpeechRecognizer> recognizer = Recognizer(DogVoiceCommands());
        ASSERT_TRUE(recognizer);
        const std::vector<std::string> texts = Hear(*recognizer, WithSilence(Spoken(phrase, voice)));
        heard += texts == std::vector<std::string>{phrase};
        if (texts != std::vector<std::string>{phrase})
            std::cout << voice << " said \"" << phrase << "\" first, heard " << testing::PrintToString(texts) << "\n";
    }
    EXPECT_GE(heard, 10) << heard << " of " << std::size(firstWords);
    // The same word again and again to a new recogniser, as a player repeats a command that went unheard.
    const std::unique_ptr<SpeechRecognizer> recognizer = Recognizer(DogVoiceCommands());
    int sitz = 0;
    for (int said = 0; said < 3; ++said)
        sitz += Hear(*recognizer, WithSilence(Spoken("sitz", "espeak:en-us"))) == std::vector<std::string>{"sitz"};
    EXPECT_GE(sitz, 2) << "\"sitz\" heard " << sitz << " times of 3";
    for (const char* talk : {"thanks", "good luck", "is this seat taken"})
        for (const std::string& text : Hear(*Recognizer(DogVoiceCommands()), WithSilence(Spoken(talk, "espeak:en-us"))))
            EXPECT_EQ(text, "[unk]") << "a new recogniser heard \"" << talk << "\"";
}

// A handler says a command again and again, and is heard the fifth time as the first: the running mean of the cepstra,
// carried on from one utterance to the next, had come to be the word's own, and these were heard once or twice and
// then not at all.
TEST_F(SpeechRecognition, ACommandSaidAgainAndAgainIsHeardEachTime) {
    std::map<std::string, VoskCommandType> types;
    for (const CommandPhrase& row : PhrasesForLanguage(DogVoiceCommands(), 0)) types.emplace(row.phrase, row.type);
    for (const auto& [voice, phrase] : {std::pair{"espeak:en-us+f2 -s 160", "down"},
                                        {"espeak:en-us+f2 -s 160", "stay"},
                                        {"espeak:en-us+f2 -s 160", "sit"}}) {
        const std::unique_ptr<SpeechRecognizer> recognizer = Recognizer(DogVoiceCommands());
        const std::vector<int16_t> audio = WithSilence(Spoken(phrase, voice));
        std::vector<std::string> heard;
        for (int said = 0; said < 5; ++said)
            for (const std::string& text : Hear(*recognizer, audio)) heard.push_back(text);
        const auto obeyed = std::ranges::count_if(
            heard, [&](const std::string& text) { return types.contains(text) && types.at(text) == types.at(phrase); });
        EXPECT_GE(obeyed, 4) << voice << " said \"" << phrase << "\" five times, heard "
                             << testing::PrintToString(heard);
    }
}

/// Samples at the microphone's rate, in [-1, 1], as one hold of the push-to-talk key, through the game's suppressor
/// kept for the player: the hold's samples begin at `recorded` in the recording, a frame at a time, as the gate lets
/// them through.
std::vector<float> HeldThrough(DenoiserWorker& suppressor, std::span<const float> hold, uint64_t recorded) {
    constexpr size_t FrameSize = 960;
    std::vector<float> cleaned(hold.size() / FrameSize * FrameSize);
    suppressor.Restart(recorded);
    for (size_t at = 0; at < cleaned.size(); at += FrameSize) {
        suppressor.Feed(recorded + at, hold.subspan(at, FrameSize), 1);
        suppressor.WaitFor(recorded + at + FrameSize);
        if (!suppressor.TryTake(recorded + at, std::span(cleaned).subspan(at, FrameSize)))
            ADD_FAILURE() << "a frame of the hold was not cleaned";
    }
    return cleaned;
}

/// While the key is up, the gate is closed for 57 frames of 20 ms, as between a handler's commands 3.65 s apart.
constexpr size_t FramesWithTheKeyUp = 57;

/// What a listener kept over a match hears of holds of the push-to-talk key, each cleaned by the game's suppressor: a
/// hold's samples begin where the recording had come to when the key went down, well past where the last hold ended,
/// and while the key is up the listener is fed the closed gate's silence, a frame's count of samples at a time.
std::vector<std::string> HearHolds(SpeechRecognizer& recognizer, std::span<const std::vector<float>> holds) {
    DenoiserWorker suppressor;
    RecognizerTap tap;
    std::vector<std::string> texts;
    const std::vector<int16_t> closed(960, 0);
    uint64_t recorded = 0;
    for (const std::vector<float>& hold : holds) {
        for (const std::string& text : HearTapped(recognizer, HeldThrough(suppressor, hold, recorded), tap))
            texts.push_back(text);
        for (size_t frame = 0; frame < FramesWithTheKeyUp; ++frame)
            if (recognizer.AcceptWaveform(closed))
                for (const RecognizedPhrase& phrase : RecognitionResult(recognizer.Result()).Phrases)
                    texts.push_back(phrase.Text);
        recorded += hold.size() + FramesWithTheKeyUp * closed.size();
    }
    return texts;
}

// A handler holds the key for each of the dog's words, over a match, and the words after the first are heard as the
// first is: the suppressor went on from where it had stopped after the word before, the close of that word, and let
// the F of "fuss" through so faint that it was "platz" or talk.
TEST_F(SpeechRecognition, EachHoldOfTheKeyReachesAKeptListenerAsThoughSaidAlone) {
    // The English "sit" is the German word's.
    const std::vector<std::string> said{"sit", "fuss", "platz", "fuss", "fuss", "sit", "fuss"},
        heard{"sitz", "fuss", "platz", "fuss", "fuss", "sitz", "fuss"};
    std::vector<std::vector<float>> holds;
    for (const std::string& word : said) {
        // The key goes down 0.6 s before the word, and comes up 2.5 s after it went down.
        std::vector<float> hold(28800, 0.f);
        const std::vector<float> spoken = AtMicrophone(Spoken(word, "espeak:en-us"));
        hold.insert(hold.end(), spoken.begin(), spoken.end());
        hold.resize(120000, 0.f);
        holds.push_back(std::move(hold));
    }
    EXPECT_EQ(HearHolds(*Recognizer(DogVoiceCommands()), holds), heard);
}

/// A room's noise at the microphone, in [-1, 1], `count` samples from `at` on: "white", "pink" or "hum" (mains hum
/// with its harmonics over a fan's hiss), its power `level` decibels below full scale.
std::vector<float> RoomNoise(const std::string& kind, double level, uint64_t at, size_t count,
                             std::minstd_rand& random) {
    std::normal_distribution<float> white(0, 1);
    std::vector<float> noise(count);
    std::array<float, 7> rows{};
    for (size_t n = 0; n < count; ++n) {
        const float w = white(random);
        if (kind == "pink") {
            // White noise filtered to fall 3 dB an octave, by poles spread over the band.
            rows[0] = 0.99886f * rows[0] + w * 0.0555179f;
            rows[1] = 0.99332f * rows[1] + w * 0.0750759f;
            rows[2] = 0.96900f * rows[2] + w * 0.1538520f;
            rows[3] = 0.86650f * rows[3] + w * 0.3104856f;
            rows[4] = 0.55000f * rows[4] + w * 0.5329522f;
            rows[5] = -0.7616f * rows[5] - w * 0.0168980f;
            noise[n] = (rows[0] + rows[1] + rows[2] + rows[3] + rows[4] + rows[5] + rows[6] + w * 0.5362f) / 3.f;
            rows[6] = w * 0.115926f;
        } else if (kind == "hum") {
            const double t = double(at + n) / 48000;
            // A fan's hiss, low-passed, 6 dB under the hum.
            rows[0] = 0.7f * rows[0] + 0.3f * w;
            noise[n] = float(std::sin(2 * M_PI * 50 * t) + 0.5 * std::sin(2 * M_PI * 100 * t + 1) +
                             0.3 * std::sin(2 * M_PI * 150 * t + 2)) /
                           1.2f +
                       rows[0] * 0.5f / 0.42f;
        } else {
            noise[n] = w;
        }
    }
    double power = 0;
    for (const float sample : noise) power += double(sample) * sample;
    const double scale = std::pow(10, -level / 20) / std::sqrt(std::max(power / double(count), 1e-30));
    for (float& sample : noise) sample = float(sample * scale);
    return noise;
}

/// Decibels below full scale of samples in [-1, 1].
double LevelOf(std::span<const float> samples) {
    double power = 0;
    for (const float sample : samples) power += double(sample) * sample;
    return 10 * std::log10(std::max(power / double(std::max<size_t>(samples.size(), 1)), 1e-20));
}

// Not a test but a measurement: the holds of the test above, said into a room's noise (ROVIRAZ_MEASURE_ROOM: white,
// pink or hum; ROVIRAZ_MEASURE_ROOM_LEVEL in decibels below full scale, 300 or more for none), with
// ROVIRAZ_MEASURE_HOLDS "kept" (a player's suppressor), "new" (a new one for each hold) or "off" (what the game's
// listeners hear, ahead of the suppressor), and with
// ROVIRAZ_MEASURE_NEW_LISTENER set a new listener for each hold. ROVIRAZ_MEASURE_SAID (words separated by "|") and
// ROVIRAZ_MEASURE_VOICE replace the session's words and its voice (ROVIRAZ_MEASURE_TABLE=general says them to the
// travellers' listener, not the dog's), and ROVIRAZ_MEASURE_LANGUAGE the index of the listener's language (English
// by default); with ROVIRAZ_MEASURE_SHIFT set to N, each hold's
// word comes N ms later than the hold's before, round the 20 ms of a frame, as a word said into a real microphone
// falls anywhere in the frames. Printed for each hold: what was heard, what the first 0.6 s of the room came out at,
// and the word's first 20 ms and next 20 ms as cleaned and as said; and at the end, how many times each word was
// heard as said, and as which other phrase how many times (talk said here passes for a command wherever it is heard
// as a phrase).
TEST_F(SpeechRecognition, DISABLED_MeasureHoldsInARoom) {
    const char* kindVariable = std::getenv("ROVIRAZ_MEASURE_ROOM");
    const std::string kind = kindVariable ? kindVariable : "white";
    const double level =
        std::getenv("ROVIRAZ_MEASURE_ROOM_LEVEL") ? std::atof(std::getenv("ROVIRAZ_MEASURE_ROOM_LEVEL")) : 65;
    const char* modeVariable = std::getenv("ROVIRAZ_MEASURE_HOLDS");
    const std::string mode = modeVariable ? modeVariable : "kept";
    std::vector<std::string> said{"sit",  "fuss", "platz", "fuss", "fuss",  "sit",  "fuss", "fuss", "platz",
                                  "fuss", "sit",  "fuss",  "fuss", "platz", "fuss", "fuss", "fuss"};
    if (const char* words = std::getenv("ROVIRAZ_MEASURE_SAID")) {
        said.clear();
        std::istringstream stream(words);
        for (std::string word; std::getline(stream, word, '|');) said.push_back(word);
    }
    const char* voiceVariable = std::getenv("ROVIRAZ_MEASURE_VOICE");
    const std::string voice = voiceVariable ? voiceVariable : "espeak:en-us";
    const size_t shiftStep =
        std::getenv("ROVIRAZ_MEASURE_SHIFT") ? size_t(std::atoi(std::getenv("ROVIRAZ_MEASURE_SHIFT")) * 48) : 0;
    size_t shift = 0;
    std::minstd_rand random(7);
    const char* tableVariable = std::getenv("ROVIRAZ_MEASURE_TABLE");
    const auto& table =
        tableVariable && std::string(tableVariable) == "general" ? GeneralVoiceCommands() : DogVoiceCommands();
    const int language =
        std::getenv("ROVIRAZ_MEASURE_LANGUAGE") ? std::atoi(std::getenv("ROVIRAZ_MEASURE_LANGUAGE")) : 0;
    std::unique_ptr<SpeechRecognizer> recognizer = Recognizer(table, language);
    std::unique_ptr<DenoiserWorker> suppressor = std::make_unique<DenoiserWorker>();
    RecognizerTap tap;
    const std::vector<int16_t> closed(960, 0);
    uint64_t recorded = 0;
    int heardRight = 0, fusses = 0, saidRight = 0;
    std::map<std::string, std::pair<int, int>> eachWord;
    // What each word was heard as where it was heard as a phrase but not as said: for talk, the commands it passed for.
    std::map<std::string, std::map<std::string, int>> heardOtherwise;
    for (const std::string& word : said) {
        const size_t shiftedBy = shift;
        std::vector<float> hold(28800 + shift, 0.f);
        shift = (shift + shiftStep) % 960;
        const std::vector<float> spoken = AtMicrophone(Spoken(word, voice));
        const size_t wordAt = hold.size();
        hold.insert(hold.end(), spoken.begin(), spoken.end());
        // A sentence of talk longer than the hold is held to its end, and half a second more.
        hold.resize(hold.size() > 120000 ? hold.size() + 24000 : 120000, 0.f);
        const std::vector<float> room = RoomNoise(kind, level, recorded, hold.size(), random);
        if (level < 300)
            for (size_t n = 0; n < hold.size(); ++n) hold[n] += room[n];
        if (mode == "new") suppressor = std::make_unique<DenoiserWorker>();
        if (std::getenv("ROVIRAZ_MEASURE_NEW_LISTENER")) {
            recognizer = Recognizer(table, language);
            tap.Reset();
        }
        const std::vector<float> cleaned = mode == "off" ? hold : HeldThrough(*suppressor, hold, recorded);
        std::vector<std::string> texts = HearTapped(*recognizer, cleaned, tap);
        for (size_t frame = 0; frame < FramesWithTheKeyUp; ++frame)
            if (recognizer->AcceptWaveform(closed))
                for (const RecognizedPhrase& phrase : RecognitionResult(recognizer->Result()).Phrases)
                    texts.push_back(phrase.Text);
        recorded += hold.size() + FramesWithTheKeyUp * closed.size();
        // Where the word's sound begins at the microphone.
        size_t onset = wordAt;
        while (onset < wordAt + spoken.size() && std::abs(spoken[onset - wordAt]) < 1e-3f) ++onset;
        const std::span<const float> out(cleaned);
        // The English "sit" is the German word's.
        const bool right = texts == std::vector<std::string>{word == "sit" && language == 0 ? "sitz" : word};
        saidRight += right;
        eachWord[word].first += right;
        if (!right)
            for (const std::string& text : texts)
                if (text != "[unk]") {
                    ++heardOtherwise[word][text];
                    break;
                }
        ++eachWord[word].second;
        if (word == "fuss") {
            ++fusses;
            heardRight += right;
        }
        std::printf("%-6s at %2zu ms heard %-22s noise 0-0.3 s %6.1f, 0.3-0.6 s %6.1f; first 20 ms %6.1f (%6.1f in), "
                    "next %6.1f (%6.1f in)\n",
                    word.c_str(), shiftedBy / 48, testing::PrintToString(texts).c_str(), LevelOf(out.subspan(0, 14400)),
                    LevelOf(out.subspan(14400, 14400)), LevelOf(out.subspan(onset, 960)),
                    LevelOf(std::span<const float>(hold).subspan(onset, 960)), LevelOf(out.subspan(onset + 960, 960)),
                    LevelOf(std::span<const float>(hold).subspan(onset + 960, 960)));
    }
    for (const auto& [word, count] : eachWord) {
        std::printf("\"%s\" heard %d of %d", word.c_str(), count.first, count.second);
        for (const auto& [text, times] : heardOtherwise[word]) std::printf(", as \"%s\" %d", text.c_str(), times);
        std::printf("\n");
    }
    std::printf("%s %s at -%g dB: \"fuss\" heard %d of %d, every word as said %d of %zu\n", mode.c_str(), kind.c_str(),
                level, heardRight, fusses, saidRight, said.size());
}

// A word begins wherever its speaker begins it in the voice chat's 20 ms frames, and is heard alike wherever that is:
// where the front end's frames fell on an American voice's "move along", talk ("food" and a vowel) fitted it better
// than the phrase at half the places, and its "fuss" came within a hair of "platz" or past it. Each at ten places 2 ms
// apart, ahead of the suppressor, to a new listener.
TEST_F(SpeechRecognition, HearsAWordWhereverItFallsInTheFrame) {
    const std::tuple<const std::vector<VoskCommand>*, const char*, const char*> said[]{
        {&GeneralVoiceCommands(), "espeak:en-us", "move along"}, {&DogVoiceCommands(), "espeak:en-us", "fuss"}};
    for (const auto& [table, voice, word] : said) {
        const std::vector<float> spoken = AtMicrophone(Spoken(word, voice));
        int heard = 0;
        for (size_t late = 0; late < 960; late += 96) {
            // The key goes down 0.6 s before the word, and comes up 2.5 s after it went down.
            std::vector<float> hold(28800 + late, 0.f);
            hold.insert(hold.end(), spoken.begin(), spoken.end());
            hold.resize(120000, 0.f);
            RecognizerTap tap;
            heard += HearTapped(*Recognizer(*table), hold, tap) == std::vector<std::string>{word};
        }
        EXPECT_GE(heard, 9) << voice << " said \"" << word << "\": heard at " << heard << " places of 10";
    }
}

/// What a new listener, ahead of the suppressor, hears of the word where it falls at ten places 2 ms apart in the voice
/// chat's 20 ms frames, each a hold of the key in a room's white noise `level` decibels below full scale (none at 300
/// or more); a place where it was not heard as said is printed.
std::vector<std::vector<std::string>>
HeardAtPlacesInTheFrame(const std::function<std::unique_ptr<SpeechRecognizer>()>& listener, const std::string& word,
                        const std::string& voice, double level) {
    const std::vector<float> spoken = AtMicrophone(Spoken(word, voice));
    std::minstd_rand random(7);
    std::vector<std::vector<std::string>> heard;
    for (size_t place = 0; place < 960; place += 96) {
        std::vector<float> hold(28800 + place, 0.f);
        hold.insert(hold.end(), spoken.begin(), spoken.end());
        hold.resize(120000, 0.f);
        const std::vector<float> room = RoomNoise("white", level, 0, hold.size(), random);
        if (level < 300)
            for (size_t n = 0; n < hold.size(); ++n) hold[n] += room[n];
        const std::unique_ptr<SpeechRecognizer> recognizer = listener();
        RecognizerTap tap;
        std::vector<std::string> texts = HearTapped(*recognizer, hold, tap);
        const std::vector<int16_t> closed(960, 0);
        for (size_t frame = 0; frame < FramesWithTheKeyUp; ++frame)
            if (recognizer->AcceptWaveform(closed))
                for (const RecognizedPhrase& phrase : RecognitionResult(recognizer->Result()).Phrases)
                    texts.push_back(phrase.Text);
        if (texts != std::vector<std::string>{word})
            std::cout << voice << " said \"" << word << "\" " << place / 48 << " ms into the frame, heard "
                      << testing::PrintToString(texts) << "\n";
        heard.push_back(std::move(texts));
    }
    return heard;
}

// Talk is heard as no command wherever it falls in the frame: where the front end's frames fell on an American voice's
// "sure" at one place of ten, it fitted the travellers' "jump" 0.93 a frame better than itself, and passed for it;
// and a fast voice's "yes" was the dog's "wiener" at four, a few frames of its speech left over and talk fitting
// nearly as well.
TEST_F(SpeechRecognition, HearsTalkAsNoCommandWhereverItFallsInTheFrame) {
    const std::tuple<const std::vector<VoskCommand>*, const char*, const char*> said[]{
        {&GeneralVoiceCommands(), "espeak:en-us+klatt", "sure"},
        {&DogVoiceCommands(), "espeak:en+travis -s 165", "yes"}};
    for (const auto& [table, voice, talk] : said)
        for (const std::vector<std::string>& texts :
             HeardAtPlacesInTheFrame([&] { return Recognizer(*table); }, talk, voice, 300))
            for (const std::string& text : texts) EXPECT_EQ(text, "[unk]") << voice << " said \"" << talk << "\"";
    // A Spanish voice's "qué tal", a greeting said alone, was the travellers' "quieto" at every place; it is talk at
    // some now, not yet at most. A Portuguese voice's "que pena" was the dog's "deita" at nine places of ten. And a
    // French voice's "oh là là" was the travellers' "attends" at nearly every place, its "oh" read as the English say
    // it; another's, and its "à demain", at every place, their L and nasal vowel read as the French say them. And a
    // German voice's "super", a reply, was the dog's "such" at four, with its close left to silence and the reply or
    // "such" and a vowel fitting the whole nearly as well, and another's at three, its s heard as a G. And Portuguese
    // voices' "sim claro" was the travellers' "siga" at every place, its L unheard and its tap and closing vowel left
    // to silence. And French voices' "oh" said alone, the vowel of their "hopp" with no closure or release after it,
    // was the travellers' "halte" at most places in digital silence and the dog's "hopp" at every place in a room's
    // faint noise, and a French voice's "salut", with no stop after its vowel, the travellers' "saute" at most, and
    // another's "voilà", its L heard as an N, the dog's "viens" at some.
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*, double, long> saidInLanguages[]{
        {&GeneralVoiceCommands(), 1, "espeak:es-419+m3 -p 35", "qué tal", 300, 2},
        {&DogVoiceCommands(), 4, "espeak:pt", "que pena", 300, 10},
        {&GeneralVoiceCommands(), 2, "espeak:fr-fr+f3 -s 150", "oh là là", 300, 7},
        {&GeneralVoiceCommands(), 2, "espeak:fr-fr", "oh là là", 300, 10},
        {&GeneralVoiceCommands(), 2, "espeak:fr-fr", "à demain", 300, 10},
        {&DogVoiceCommands(), 3, "espeak:de", "super", 300, 9},
        {&DogVoiceCommands(), 3, "espeak:de+m3 -p 35", "super", 300, 10},
        {&GeneralVoiceCommands(), 4, "espeak:pt", "sim claro", 300, 10},
        {&GeneralVoiceCommands(), 4, "espeak:pt-br", "sim claro", 300, 10},
        {&GeneralVoiceCommands(), 2, "espeak:fr-fr+f3 -s 150", "oh", 300, 10},
        {&DogVoiceCommands(), 2, "espeak:fr-fr", "oh", 65, 10},
        {&GeneralVoiceCommands(), 2, "espeak:fr-ch+m3 -p 35", "salut", 300, 10},
        {&DogVoiceCommands(), 2, "espeak:fr-fr+f3 -s 150", "voilà", 300, 10}};
    for (const auto& [table, language, voice, talk, level, least] : saidInLanguages)
        EXPECT_GE(std::ranges::count(
                      HeardAtPlacesInTheFrame([&] { return Recognizer(*table, language); }, talk, voice, level),
                      std::vector<std::string>{"[unk]"}),
                  least)
            << voice << " said \"" << talk << "\"";
}

// Other languages' words as their speakers say them, heard by a new listener wherever they fall in the frame, in a
// room's faint noise or in digital silence. Read otherwise, Spanish voices' "sentado", the dog's sit, whose closing o
// is pure, was "sitz" and two sounds of talk at most places, and between two players' games never heard; and Russian
// voices' "принеси", whose stressed closing "и" is long, was a sound and "ищи", and the dog searched where it was told
// to fetch; and French voices' "bon chien", with its nasal vowel low, was "aus" and two sounds at nearly every place,
// and their "gib laut", whose g is hard, "de" and a sound at half of them, as their "zwinger" was talk; and Russian
// voices' "ко мне", with its o open and its soft n gliding into the e, was sounds of talk at every place; and a Spanish
// voice's "trae", its closing e raised, was "bleib" at half of them; and Russian voices' "зо ист браф", "винер" and
// "место" in digital silence, and "фораус" and "блайб" in a room, were short words and sounds of talk at about half of
// them; and German voices' "aus", its diphthong closing low, fitted "halt" within the margin at nearly every place,
// their "hopp" fitted "halt" as the English say it better than itself, and their "wiener" in a room was "mein" as the
// English say it and two sounds; and French voices' "komm" in a room was three sounds of talk, and the travellers'
// "halte" in digital silence a single sound and silence at every place, with German voices' "halt" beside "hopp" at
// half of them; and German voices' "so ist brav" was the talk word "gut", a vowel and an F at half of them, and the
// travellers' Spanish "alto" in digital silence a single sound and silence at every place, and Spanish voices'
// "voraus" in a room, its diphthong closing low, fitted "aus" within the margin at a third of them. The
// Portuguese voice's "senta", which this model hears with the sounds of the travellers' "siga", was that word of the
// other table at every place, and the dog never sat; it is heard at most places in digital silence now, and in a room's
// faint noise, where it was still talk at half of them. And the travellers hear that voice's "pare", whose tapped r it
// runs into the vowel, at most places: the dog's "komm" fitted it nearly as well at four of ten, and it was talk. And a
// Spanish voice's "echado", whose closing o is pure, was talk at nearly every place in a room's faint noise, as
// "sentado" was, and its "continúa" fitted "baila" nearly as well at four of ten, and was talk; and a Portuguese
// voice's "bom menino", whose second n this model barely hears, was talk at most places in a room's faint noise. And
// that voice's "espere", the travellers' wait, whose p this model hears as a T, was the dog's "steh" at every place in
// digital silence, and the dog stood, and which the travellers took for that word, overheard, and never waited. And
// Russian voices' "продолжай" and "дальше", whose hushing "ж" and "ш" this model hears as a CH, were the reply "пока"
// and "да" with the rest left to silence at every place in digital silence, and their "рядом" was "ждать" or "да" at
// half of them. And the Portuguese voice's "circulando", whose tap this model hears as a D, was the travellers' "siga"
// with the rest of it left to silence at nearly every place, in digital silence and in a room. And a German voice's
// "stehen bleiben", whose second word this model hears as silence, was the dog's "steh", overheard, at every place.
// And Russian voices' "место" in a room, its closing o open, was sounds of talk and "ист" at nearly every place. And a
// French voice's "attends" in a room's faint noise, whose nasal vowel this model hears long and closing towards its
// "aw", was the dog's "rapporte" or "hopp", overheard, at most places, and the travellers never waited. And the
// Portuguese voice's "vem", which this model hears with the sounds of "bring" but its first, was that word or within
// half a point of it at half of them in digital silence.
TEST_F(SpeechRecognition, HearsOtherLanguagesWordsWhereverTheyFallInTheFrame) {
    const std::tuple<int, const char*, const char*, double> said[]{
        {1, "espeak:es", "sentado", 65},      {1, "espeak:es-419", "sentado", 65},
        {5, "espeak:ru", "принеси", 65},      {5, "espeak:ru+f3 -s 150", "принеси", 65},
        {2, "espeak:fr-fr", "bon chien", 65}, {2, "espeak:fr+m4 -s 175", "bon chien", 65},
        {2, "espeak:fr-fr", "gib laut", 300}, {2, "espeak:fr-fr", "zwinger", 300},
        {5, "espeak:ru", "ко мне", 65},       {1, "espeak:es", "trae", 65},
        {5, "espeak:ru", "зо ист браф", 300}, {5, "espeak:ru", "винер", 300},
        {5, "espeak:ru", "фораус", 65},       {1, "espeak:es", "echado", 65},
        {3, "espeak:de", "aus", 300},         {3, "espeak:de", "hopp", 300},
        {3, "espeak:de", "wiener", 65},       {2, "espeak:fr-fr", "komm", 65},
        {4, "espeak:pt", "bom menino", 65},   {5, "espeak:ru", "место", 300},
        {5, "espeak:ru", "блайб", 65},        {5, "espeak:ru", "рядом", 300},
        {3, "espeak:de", "so ist brav", 300}, {5, "espeak:ru", "место", 65},
        {1, "espeak:es", "voraus", 65},       {4, "espeak:pt", "vem", 300}};
    for (const auto& [language, voice, word, level] : said)
        EXPECT_GE(std::ranges::count(HeardAtPlacesInTheFrame([&] { return Recognizer(DogVoiceCommands(), language); },
                                                             word, voice, level),
                                     std::vector<std::string>{word}),
                  7)
            << voice << " said \"" << word << "\"";
    for (const double level : {65.0, 300.0})
        EXPECT_GE(std::ranges::count(HeardAtPlacesInTheFrame([&] { return Recognizer(DogVoiceCommands(), 4); }, "senta",
                                                             "espeak:pt", level),
                                     std::vector<std::string>{"senta"}),
                  level < 300 ? 6 : 7)
            << "espeak:pt said \"senta\" at -" << level << " dB";
    // Russian voices' "ко мне" in digital silence, whose "мне" this model's silence fits nearly as well as its M and N,
    // was refused beside "хоп" with that word left to silence at most places.
    EXPECT_GE(std::ranges::count(HeardAtPlacesInTheFrame([&] { return Recognizer(DogVoiceCommands(), 5); }, "ко мне",
                                                         "espeak:ru", 300),
                                 std::vector<std::string>{"ко мне"}),
              6)
        << "espeak:ru said \"ко мне\" in digital silence";
    // The travellers' "espere" is never the dog's "steh", nor the dog's "steh" theirs.
    for (const double level : {65.0, 300.0}) {
        for (const std::vector<std::string>& texts :
             HeardAtPlacesInTheFrame([&] { return Recognizer(DogVoiceCommands(), 4); }, "espere", "espeak:pt", level))
            EXPECT_EQ(std::ranges::count(texts, "steh"), 0) << "espeak:pt said \"espere\" at -" << level << " dB";
        for (const std::vector<std::string>& texts :
             HeardAtPlacesInTheFrame([&] { return Recognizer(GeneralVoiceCommands(), 4); }, "steh", "espeak:pt", level))
            EXPECT_EQ(std::ranges::count(texts, "espere"), 0) << "espeak:pt said \"steh\" at -" << level << " dB";
    }
    const std::tuple<int, const char*, const char*, double> toTravellers[]{
        {4, "espeak:pt", "pare", 300},
        {4, "espeak:pt", "circulando", 65},
        {4, "espeak:pt", "espere", 300},
        {1, "espeak:es", "continúa", 300},
        {3, "espeak:de", "halt", 300},
        {2, "espeak:fr-fr", "halte", 300},
        {5, "espeak:ru", "продолжай", 300},
        {5, "espeak:ru", "дальше", 300},
        {1, "espeak:es", "alto", 300},
        {3, "espeak:de", "stehen bleiben", 300},
        {2, "espeak:fr-fr+f3 -s 150", "attends", 65}};
    for (const auto& [language, voice, word, level] : toTravellers)
        EXPECT_GE(
            std::ranges::count(HeardAtPlacesInTheFrame([&] { return Recognizer(GeneralVoiceCommands(), language); },
                                                       word, voice, level),
                               std::vector<std::string>{word}),
            7)
            << voice << " said \"" << word << "\" to the travellers";
    // Portuguese voices' "pare de correr", whose closing vowels this model hears as silence, was "pare" with the rest
    // left to silence at most places in digital silence, and a man's voice's at two of ten.
    for (const auto& [voice, least] : {std::pair{"espeak:pt", 4}, std::pair{"espeak:pt+m3 -p 35", 10}})
        EXPECT_GE(std::ranges::count(HeardAtPlacesInTheFrame([&] { return Recognizer(GeneralVoiceCommands(), 4); },
                                                             "pare de correr", voice, 300),
                                     std::vector<std::string>{"pare de correr"}),
                  least)
            << voice << " said \"pare de correr\"";
}

// Spanish voices' "habla", the dog's speak, said into a room's faint noise, is never its attack: "ataca", spelt sound
// by sound, fitted it with silence between those sounds over the word's quiet end, at most places in the frame.
TEST_F(SpeechRecognition, HearsNoAttackForSpanishSpeakInARoom) {
    for (const char* voice : {"espeak:es", "espeak:es-419"})
        for (const std::vector<std::string>& texts :
             HeardAtPlacesInTheFrame([&] { return Recognizer(DogVoiceCommands(), 1); }, "habla", voice, 65))
            EXPECT_EQ(std::ranges::count(texts, "ataca"), 0) << voice;
}

// A word said into a room's faint noise, as every microphone hears one, from a flicker of a step or two to a noisy
// room, is heard as it is in digital silence. The noise before and after the word had moved the running mean of the
// cepstra with it, where the frames of digital silence count for nothing, and "fuss" was "platz" in every room.
TEST_F(SpeechRecognition, HearsAWordInARoomsFaintNoiseAsInDigitalSilence) {
    const std::vector<int16_t> said = WithSilence(Spoken("fuss", "espeak:en-us"));
    for (const double decibels : {-90.0, -75.0, -60.0}) {
        std::vector<int16_t> audio = said;
        std::mt19937 random(7);
        std::normal_distribution<double> room(0, std::pow(10, decibels / 20) * 32768);
        for (int16_t& sample : audio)
            sample = int16_t(std::clamp(std::round(sample + room(random)), -32768.0, 32767.0));
        EXPECT_EQ(Hear(*Recognizer(DogVoiceCommands()), audio), std::vector<std::string>{"fuss"}) << decibels << " dB";
    }
}

// A player with a quiet microphone, though well above the gate, is heard as well as one with a loud one: the running
// mean of the cepstra is that of the speaker's speech at a speaking level, not of how loud their microphone is. Each
// voice says the dog's words one after another to one recogniser, as a handler does over a match.
TEST_F(SpeechRecognition, AQuietMicrophoneHearsAsMuchOverAMatch) {
    std::map<std::string, VoskCommandType> types;
    for (const CommandPhrase& row : PhrasesForLanguage(DogVoiceCommands(), 0)) types.emplace(row.phrase, row.type);
    for (const char* voice : {"slt", "kal16"}) {
        int heard[2]{};
        for (const int quieter : {0, 1}) {
            const std::unique_ptr<SpeechRecognizer> recognizer = Recognizer(DogVoiceCommands());
            for (const auto& [phrase, type] : types) {
                std::vector<int16_t> audio = WithSilence(Spoken(phrase, voice));
                if (quieter)
                    for (int16_t& sample : audio) sample = int16_t(sample / 5);
                const std::vector<std::string> texts = Hear(*recognizer, audio);
                heard[quieter] += texts.size() == 1 && types.contains(texts[0]) && types.at(texts[0]) == type;
            }
        }
        EXPECT_GE(heard[1], heard[0] - 1)
            << voice << ": " << heard[0] << " of " << types.size() << " at its level, " << heard[1] << " 14 dB quieter";
    }
}

// Faint noise that the speech detection takes for speech, before the speaker's first words: it is talk at any length,
// and what is said after it is heard as it is without it. Brought up to the speaking level, it had been heard as a
// command, and had moved the running mean so far that a later "dance" was "down" to the dog's listener.
TEST_F(SpeechRecognition, FaintNoiseTakenForSpeechChangesNothingHeardAfterIt) {
    std::vector<int16_t> speech;
    for (const auto& [voice, phrase] : {std::pair{"espeak:en-us", "wait"},
                                        {"slt", "thanks"},
                                        {"espeak:en-us", "dance"},
                                        {"slt", "wait"},
                                        {"espeak:en-us", "dance"}}) {
        const std::vector<int16_t> said = WithSilence(Spoken(phrase, voice), 1.5);
        speech.insert(speech.end(), said.begin(), said.end());
    }
    for (const std::vector<VoskCommand>* table : {&GeneralVoiceCommands(), &DogVoiceCommands()}) {
        std::vector<std::string> expected = Hear(*Recognizer(*table), speech);
        expected.insert(expected.begin(), "[unk]");
        for (const auto& [decibels, seconds] : {std::pair{-60.0, 0.6}, {-75.0, 1.5}}) {
            std::vector<int16_t> audio(16000, 0);
            std::mt19937 random(7);
            std::normal_distribution<double> hiss(0, std::pow(10, decibels / 20) * 32768);
            for (size_t i = 0; i < size_t(seconds * 16000); ++i)
                audio.push_back(int16_t(std::clamp(std::round(hiss(random)), -32768.0, 32767.0)));
            audio.resize(audio.size() + 32000, 0);
            audio.insert(audio.end(), speech.begin(), speech.end());
            EXPECT_EQ(Hear(*Recognizer(*table), audio), expected) << decibels << " dB for " << seconds << " s";
        }
    }
}

// Short commands said a little off the dictionary's sounds, each to a new recogniser: a British "dance", "aus" as
// "owes", a clipped "sit". They are commands rather than talk, while talk that starts with a command's word is talk.
TEST_F(SpeechRecognition, HearsShortCommandsSaidOffTheDictionarysSounds) {
    const auto* general = &GeneralVoiceCommands();
    const auto* dog = &DogVoiceCommands();
    const std::tuple<const std::vector<VoskCommand>*, const char*, const char*> commands[]{
        {general, "espeak:en", "dance"},
        {general, "espeak:en-gb-x-rp", "dance"},
        {general, "espeak:en-gb-scotland", "dance"},
        {general, "espeak:en-029", "dance"},
        {dog, "espeak:en-us", "sit"},
        {dog, "espeak:en-029", "zwinger"},
        {dog, "kal16", "down"},
        {dog, "espeak:en-us+f2 -s 160", "aus"},
        {dog, "slt", "komm"},
        {dog, "espeak:en-029", "such"}};
    int heard = 0;
    for (const auto& [table, voice, phrase] : commands) {
        const std::vector<std::string> texts = Hear(*Recognizer(*table), WithSilence(Spoken(phrase, voice)));
        std::map<std::string, VoskCommandType> types;
        for (const CommandPhrase& row : PhrasesForLanguage(*table, 0)) types.emplace(row.phrase, row.type);
        const bool same = texts.size() == 1 && types.contains(texts[0]) && types.at(texts[0]) == types.at(phrase);
        heard += same;
        if (!same) std::cout << voice << " said \"" << phrase << "\", heard " << testing::PrintToString(texts) << "\n";
    }
    EXPECT_GE(heard, 8) << heard << " of " << std::size(commands);
    for (const char* voice : {"awb", "espeak:en", "espeak:en-us"})
        for (const std::string& text : Hear(*Recognizer(*dog), WithSilence(Spoken("come on", voice))))
            EXPECT_EQ(text, "[unk]") << voice << " said \"come on\"";
}

// Synthetic voices' short vowels and closing "ing" sound to the model like others of its sounds: "sitz" as "see" and
// a T and an S, "such" and "search" as "so" and a CH, and "running" as "early" or as silence. Each to a new recogniser.
TEST_F(SpeechRecognition, HearsShortVowelsAndAClosingIngAsSyntheticVoicesSayThem) {
    const auto* general = &GeneralVoiceCommands();
    const auto* dog = &DogVoiceCommands();
    const std::tuple<const std::vector<VoskCommand>*, const char*, const char*> commands[]{
        {dog, "espeak:en-029", "sitz"},           {dog, "espeak:en-us+f2 -s 160", "sitz"},
        {dog, "espeak:en-029", "such"},           {dog, "espeak:en-029", "search"},
        {general, "espeak:en-029", "no running"}, {general, "espeak:en-029", "stop running"}};
    const int heard = int(std::ranges::count_if(commands, [&](const auto& utterance) {
        const auto& [table, voice, phrase] = utterance;
        return IsHeardAsItsCommand(*table, voice, phrase);
    }));
    EXPECT_GE(heard, 5) << heard << " of " << std::size(commands);
}

// Synthetic voices' F, soft and short, sounds to the model like its TH: "fetch" was heard as "gate" and sounds or as
// "sit", "freeze" as "three". A reply that then fits one of them nearly as well as itself is still talk. Each to a new
// recogniser.
TEST_F(SpeechRecognition, HearsASoftFAsTheModelHearsIt) {
    const auto* general = &GeneralVoiceCommands();
    const auto* dog = &DogVoiceCommands();
    const std::tuple<const std::vector<VoskCommand>*, const char*, const char*> commands[]{
        {dog, "espeak:en-us+paul -p 60", "fetch"},
        {dog, "espeak:en-029+john -s 150", "fetch"},
        {dog, "espeak:en-029", "fetch"},
        {general, "espeak:en+travis -s 165", "freeze"}};
    const int heard = int(std::ranges::count_if(commands, [&](const auto& utterance) {
        const auto& [table, voice, phrase] = utterance;
        return IsHeardAsItsCommand(*table, voice, phrase);
    }));
    EXPECT_GE(heard, 3) << heard << " of " << std::size(commands);
    const std::tuple<const std::vector<VoskCommand>*, const char*, const char*> talk[]{
        {general, "espeak:en-us+klatt", "please"}, {dog, "espeak:en-gb-x-rp+belinda -s 190", "hey"}};
    for (const auto& [table, voice, said] : talk)
        for (const std::string& text : Hear(*Recognizer(*table), WithSilence(Spoken(said, voice))))
            EXPECT_EQ(text, "[unk]") << voice << " said \"" << said << "\"";
}

// What comes before a word is often digital silence, a push-to-talk key just pressed or a synthesiser's file, and the
// word's quiet first sound after it, the H of "heel" or the S of "search", was heard as the burst of a T. Each to a new
// recogniser.
TEST_F(SpeechRecognition, HearsTheFirstSoundOfAWordAfterDigitalSilence) {
    const auto* general = &GeneralVoiceCommands();
    const auto* dog = &DogVoiceCommands();
    const std::tuple<const std::vector<VoskCommand>*, const char*, const char*> commands[]{
        {dog, "espeak:en-029", "heel"}, {dog, "espeak:en-gb-scotland", "heel"}, {dog, "espeak:en", "search"},
        {dog, "espeak:en", "such"},     {dog, "espeak:en-us+f2 -s 160", "aus"}, {general, "espeak:en-us", "jump"}};
    int heard = 0;
    for (const auto& [table, voice, phrase] : commands) {
        const std::vector<std::string> texts = Hear(*Recognizer(*table), WithSilence(Spoken(phrase, voice)));
        std::map<std::string, VoskCommandType> types;
        for (const CommandPhrase& row : PhrasesForLanguage(*table, 0)) types.emplace(row.phrase, row.type);
        const bool same = texts.size() == 1 && types.contains(texts[0]) && types.at(texts[0]) == types.at(phrase);
        heard += same;
        if (!same) std::cout << voice << " said \"" << phrase << "\", heard " << testing::PrintToString(texts) << "\n";
    }
    EXPECT_GE(heard, 5) << heard << " of " << std::size(commands);
}

// A synthesiser's stops are digital silence inside the word as well, and a word with one was missed ("hopp", "fetch",
// "gib laut"). Each to a new recogniser.
TEST_F(SpeechRecognition, HearsAWordWhoseStopsAreDigitalSilence) {
    const auto* general = &GeneralVoiceCommands();
    const auto* dog = &DogVoiceCommands();
    const std::tuple<const std::vector<VoskCommand>*, const char*, const char*> commands[]{
        {dog, "espeak:en", "hopp"},           {dog, "espeak:en-gb-x-rp", "hopp"},
        {dog, "espeak:en-gb-x-rp", "wiener"}, {dog, "espeak:en-us+f2 -s 160", "speak"},
        {dog, "espeak:en-029", "gib laut"},   {dog, "espeak:en-gb-scotland", "komm"},
        {dog, "espeak:en-gb-x-rp", "fetch"},  {general, "kal16", "wait"}};
    int heard = 0;
    for (const auto& [table, voice, phrase] : commands) {
        const std::vector<std::string> texts = Hear(*Recognizer(*table), WithSilence(Spoken(phrase, voice)));
        heard += texts == std::vector<std::string>{phrase};
        if (texts != std::vector<std::string>{phrase})
            std::cout << voice << " said \"" << phrase << "\", heard " << testing::PrintToString(texts) << "\n";
    }
    EXPECT_GE(heard, 6) << heard << " of " << std::size(commands);
}

// Words whose sounds the loop of talk, a word for each sound, fitted better than the phrase's own word did, though
// they were the same sounds ("aus" as "OW Z", "move along" as "food" and vowels, "good boy" as "cool", a D and "boy"),
// each to a new recogniser: the model has sounds of their own for a word's first and last sound and for a sound said
// alone.
TEST_F(SpeechRecognition, HearsAPhraseWhoseSoundsAloneFitBetterThanItsWord) {
    const std::pair<const char*, const char*> dog[]{{"espeak:en-us", "aus"},
                                                    {"espeak:en-029", "aus"},
                                                    {"espeak:en-us+f2 -s 160", "aus"},
                                                    {"espeak:en", "heel"},
                                                    {"espeak:en+robert -p 30", "good boy"},
                                                    {"espeak:en-gb-x-gbclan -s 160", "good boy"},
                                                    {"espeak:en-gb-scotland", "attack"},
                                                    {"espeak:en-us+aunty", "let go"}};
    const std::pair<const char*, const char*> general[]{
        {"espeak:en", "move along"}, {"espeak:en-us", "move along"}, {"espeak:en-gb-scotland", "move along"}};
    const int heard = HeardAsSaid(DogVoiceCommands(), 0, dog) + HeardAsSaid(GeneralVoiceCommands(), 0, general);
    EXPECT_GE(heard, 10) << heard << " of " << std::size(dog) + std::size(general);
}

// Short dog's words that the loop of talk fits about as well as their own sounds ("down" as "now" and a sound, "heel"
// as "tea" and an L, "aus" as "those", "come" as "cool"), each to a new recogniser.
TEST_F(SpeechRecognition, HearsShortDogWordsThatTalkFitsAsWell) {
    const std::pair<const char*, const char*> said[]{{"awb", "down"},
                                                     {"espeak:en", "down"},
                                                     {"espeak:en-gb-x-rp", "heel"},
                                                     {"espeak:en-us", "heel"},
                                                     {"espeak:en-us+f2 -s 160", "heel"},
                                                     {"rms", "aus"},
                                                     {"espeak:en-us+klatt", "come"},
                                                     {"espeak:en+linda", "let go"}};
    const int heard = HeardAsSaid(DogVoiceCommands(), 0, said);
    EXPECT_GE(heard, 7) << heard << " of " << std::size(said);
}

// Synthetic voices' "down" glides from its vowel into the model's "oo" before the N, and was heard as talk ("early",
// "bad" and an "oo"); a reading of it nearer their vowel took their "jump" for it instead. Each to a new recogniser,
// the travellers' hearing the same "down" as talk.
TEST_F(SpeechRecognition, HearsDownWhoseVowelGlidesIntoOo) {
    const std::pair<const char*, const char*> said[]{{"awb", "down"},
                                                     {"espeak:en-gb-scotland", "down"},
                                                     {"espeak:en+robert -p 30", "down"},
                                                     {"espeak:en-gb-x-gbclan -s 160", "down"},
                                                     {"espeak:en-gb-x-gbcwmd -p 35", "down"}};
    const int heard = HeardAsSaid(DogVoiceCommands(), 0, said);
    EXPECT_GE(heard, 4) << heard << " of " << std::size(said);
    const std::pair<const char*, const char*> jumps[]{{"espeak:en+robert -p 30", "jump"},
                                                      {"espeak:en-gb-x-gbcwmd -p 35", "jump"},
                                                      {"espeak:en-us+m1 -s 140", "jump"}};
    EXPECT_EQ(HeardAsSaid(GeneralVoiceCommands(), 0, jumps), int(std::size(jumps)));
    for (const auto& [voice, word] : said)
        for (const std::string& text : Hear(*Recognizer(GeneralVoiceCommands()), WithSilence(Spoken(word, voice))))
            EXPECT_EQ(text, "[unk]") << voice << " said \"down\" to the travellers";
}

// A short "a" raised and gliding into a schwa fits "freeze" better than the dictionary's "fass": the travellers
// stopped for a handler's word, and the dog lay down for another voice's. Each to a new recogniser.
TEST_F(SpeechRecognition, HearsFassWithItsVowelRaised) {
    for (const std::string& text :
         Hear(*Recognizer(GeneralVoiceCommands()), WithSilence(Spoken("fass", "espeak:en-us-nyc"))))
        EXPECT_EQ(text, "[unk]") << "the travellers heard \"fass\"";
    EXPECT_TRUE(IsHeardAsSaid(DogVoiceCommands(), 0, "espeak:en-029", "fass"));
}

// Breathy synthetic voices' "stop running", whose second word the model's silence fitted nearly as well as the word,
// was heard as the talk word "stop" with the rest left to silence. A pause before a short second word as well took the
// silence after a "platz" for "let" and a squeezed "go", and lost a "so ist brav". Each to a new recogniser.
TEST_F(SpeechRecognition, HearsALongerSecondWordAfterAPause) {
    const std::pair<const char*, const char*> said[]{{"espeak:en+linda", "stop running"},
                                                     {"espeak:en-gb-x-rp+belinda -s 190", "stop running"},
                                                     {"espeak:en-us+aunty", "stop running"}};
    const int heard = HeardAsSaid(GeneralVoiceCommands(), 0, said);
    EXPECT_GE(heard, 2) << heard << " of " << std::size(said);
    EXPECT_TRUE(IsHeardAsSaid(DogVoiceCommands(), 0, "espeak:en-us-nyc", "so ist brav"));
    for (const std::string& text :
         Hear(*Recognizer(DogVoiceCommands()), WithSilence(Spoken("platz", "espeak:en-us-nyc"))))
        EXPECT_NE(text, "let go");
}

// A handler's words to the dog reach the travellers' listener too, and an officer's to the travellers the dog's; each
// to a new recogniser, which hears least surely.
TEST_F(SpeechRecognition, HearsTheOtherTablesWordsAsTalk) {
    const std::tuple<const std::vector<VoskCommand>*, const char*, const char*> others[]{
        {&GeneralVoiceCommands(), "awb", "down"},
        {&GeneralVoiceCommands(), "kal16", "down"},
        {&GeneralVoiceCommands(), "awb", "come"},
        {&GeneralVoiceCommands(), "kal16", "come"},
        {&GeneralVoiceCommands(), "espeak:en-us", "fuss"},
        {&GeneralVoiceCommands(), "espeak:en-us", "fass"},
        {&DogVoiceCommands(), "slt", "wait"},
        {&DogVoiceCommands(), "awb", "jump"},
        {&DogVoiceCommands(), "kal16", "wait"},
        {&DogVoiceCommands(), "slt", "dance"}};
    for (const auto& [table, voice, word] : others)
        for (const std::string& heard : Hear(*Recognizer(*table), WithSilence(Spoken(word, voice))))
            EXPECT_EQ(heard, "[unk]") << voice << " said \"" << word << "\" to the "
                                      << (table == &DogVoiceCommands() ? "dog" : "travellers");
}

// In every language each listener hears the other's words too: the French "attends" told the dog to attack,
// "attaque" the travellers to wait, the dog's "such" them to jump and its German "hopp" them to stop. Each to a new
// recogniser, in that language's voices, the game's way from the microphone.
TEST_F(SpeechRecognition, HearsTheOtherTablesWordsAsTalkInTheirOwnLanguage) {
    const auto* general = &GeneralVoiceCommands();
    const auto* dog = &DogVoiceCommands();
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> others[]{
        {dog, 2, "espeak:fr-fr", "attends"},
        {dog, 2, "espeak:fr-fr", "danse"},
        {dog, 2, "espeak:fr-fr+f3 -s 150", "danse"},
        {general, 2, "espeak:fr-fr", "attaque"},
        {general, 2, "espeak:fr-fr+f3 -s 150", "attaque"},
        {general, 2, "espeak:fr-fr", "such"},
        {general, 2, "espeak:fr-be", "such"},
        {dog, 3, "espeak:de", "warte"},
        {general, 3, "espeak:de+f3 -s 150", "hopp"},
        {general, 3, "espeak:de+f2 -s 185", "hopp"},
        {general, 4, "espeak:pt", "fica"},
        {general, 4, "espeak:pt-br+f3 -s 150", "fica"}};
    for (const auto& [table, language, voice, word] : others) {
        RecognizerTap tap;
        for (const std::string& heard :
             HearTapped(*Recognizer(*table, language), AtMicrophone(WithSilence(Spoken(word, voice))), tap))
            EXPECT_EQ(heard, "[unk]") << voice << " said \"" << word << "\" to the "
                                      << (table == dog ? "dog" : "travellers");
    }
}

// Each language's listener hears its words, and the dog's German ones, as that language's speakers read them, and its
// small talk as no command: "olá" is no "hopp", nor "pardon" "komm". Each to a new recogniser.
TEST_F(SpeechRecognition, HearsEachLanguageAsItsSpeakersSayIt) {
    const auto* general = &GeneralVoiceCommands();
    const auto* dog = &DogVoiceCommands();
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> commands[]{
        {dog, 1, "espeak:es", "sitz"},
        {dog, 1, "espeak:es-419", "hopp"},
        {general, 1, "espeak:es", "espera"},
        {general, 2, "espeak:fr-fr", "attends"},
        {general, 2, "espeak:fr-be", "continue"},
        {dog, 2, "espeak:fr-fr", "sitz"},
        {dog, 4, "espeak:pt", "sitz"},
        {dog, 4, "espeak:pt-br", "platz"},
        {general, 5, "espeak:ru", "подожди"},
        {dog, 5, "espeak:ru", "зитц"}};
    const int heard = HeardAsSaid(commands);
    EXPECT_GE(heard, 9) << heard << " of " << std::size(commands);
    const std::tuple<int, const char*, const char*> talk[]{
        {4, "espeak:pt", "olá"},      {4, "espeak:pt", "de nada"},
        {4, "espeak:pt", "desculpa"}, {2, "espeak:fr-ch+m3 -p 35", "pardon"},
        {5, "espeak:ru-lv", "пока"},  {1, "espeak:es+f3 -s 150", "hola"}};
    for (const auto& [language, voice, words] : talk)
        for (const std::string& text : Hear(*Recognizer(*dog, language), WithSilence(Spoken(words, voice))))
            EXPECT_EQ(text, "[unk]") << voice << " said \"" << words << "\"";
    // A synthetic voice's "danse" fitted "halte" better than itself, and stopped the travellers it should make dance.
    for (const char* voice : {"espeak:fr-fr", "espeak:fr-be"})
        for (const std::string& text : Hear(*Recognizer(*general, 2), WithSilence(Spoken("danse", voice))))
            EXPECT_TRUE(text == "danse" || text == "[unk]") << voice << " said \"danse\", heard \"" << text << "\"";
}

// The grammar hears these with a sound or a word of talk at one end, and hears them again on the phrases alone; talk
// that it hears as a phrase and a vowel, or as a phrase and two sounds, stays talk.
TEST_F(SpeechRecognition, HearsAPhraseHeardWithASoundAtItsEndAgainAlone) {
    const auto* general = &GeneralVoiceCommands();
    const auto* dog = &DogVoiceCommands();
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> commands[]{
        {dog, 1, "espeak:es-419", "echado"},
        {dog, 1, "espeak:es+f3 -s 150", "junto"},
        {general, 1, "espeak:es+f3 -s 150", "quieto"},
        {general, 3, "espeak:de+f2 -s 185", "warte"},
        {dog, 5, "espeak:ru+f3 -s 150", "хоп"}};
    const int heard = HeardAsSaid(commands);
    EXPECT_GE(heard, 4) << heard << " of " << std::size(commands);
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> talk[]{
        {dog, 4, "espeak:pt", "bom dia"}, {general, 1, "espeak:es+f3 -s 150", "por favor"}};
    ExpectHeardAsTalk(talk);
}

// The loop of talk fitted these better as single sounds than as the phrase's own word with the same sounds; heard
// sound by sound as well, they are the phrase. Talk that sounds like a phrase not heard so stays talk.
TEST_F(SpeechRecognition, HearsOtherLanguagesWordsThatTheLoopFitsAsSounds) {
    const auto* general = &GeneralVoiceCommands();
    const auto* dog = &DogVoiceCommands();
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> commands[]{
        {general, 1, "espeak:es-419", "alto"},        {general, 1, "espeak:es-419", "continúa"},
        {general, 1, "espeak:es+f3 -s 150", "salta"}, {general, 3, "espeak:de+f3 -s 150", "spring"},
        {general, 5, "espeak:ru", "замри"},           {general, 5, "espeak:ru+f3 -s 150", "замри"},
        {general, 5, "espeak:ru-lv", "замри"},        {dog, 5, "espeak:ru+f3 -s 150", "зо ист браф"}};
    const int heard = HeardAsSaid(commands);
    EXPECT_GE(heard, 7) << heard << " of " << std::size(commands);
    // Talk that passed for "halt", "gib laut" or "komm" while those were heard sound by sound as well.
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> talk[]{
        {general, 3, "espeak:de+f3 -s 150", "hallo"},
        {general, 3, "espeak:de+f2 -s 185", "hallo"},
        {dog, 2, "espeak:fr-fr", "quel beau temps"},
        {dog, 2, "espeak:fr-be", "quel beau temps"},
        {dog, 4, "espeak:pt", "que bom"},
        {dog, 4, "espeak:pt+m3 -p 35", "que bom"},
        {dog, 4, "espeak:pt-br", "valeu"}};
    ExpectHeardAsTalk(talk);
}

// Words as the languages' own synthetic voices say them, where the phrase's readings were not what this model hears:
// Spanish "cupcake" as it is spelt and "komm" with its m lost, French "reste" with its r heard as an L, "wiener"
// with the mute e, "komm" with its m lost and "such" with its vowel nearer O, German "hopp" with its O run on as an
// L, Russian "комм" as the German one is heard. Each to a new recogniser.
TEST_F(SpeechRecognition, HearsWordsAsTheLanguagesOwnVoicesSayThem) {
    const auto* general = &GeneralVoiceCommands();
    const auto* dog = &DogVoiceCommands();
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> commands[]{
        {general, 1, "espeak:es", "cupcake"},    {dog, 1, "espeak:es-419", "komm"},
        {dog, 2, "espeak:fr-fr", "reste"},       {dog, 2, "espeak:fr-be", "wiener"},
        {general, 4, "espeak:pt-br", "cupcake"}, {dog, 5, "espeak:ru", "комм"},
        {dog, 2, "espeak:fr-fr", "komm"},        {dog, 2, "espeak:fr-ch+m3 -p 35", "komm"},
        {dog, 2, "espeak:fr-fr", "such"},        {dog, 2, "espeak:fr-be", "such"},
        {dog, 3, "espeak:de+f3 -s 150", "hopp"}, {dog, 3, "espeak:de+m5 -s 130 -p 40", "hopp"}};
    const int heard = HeardAsSaid(commands);
    EXPECT_GE(heard, 11) << heard << " of " << std::size(commands);
}

// Sounds that this model hears as others in synthetic voices: a rolled, tapped or throaty r as an L, a D or a T or
// not at all ("voraus" was heard as talk and "aus", French "rapporte" as "halte"), the v of French "viens" as an N,
// the nasal vowel of "avancez" as the plain one (it was "assis"), the f of Portuguese "fala" as TH, and the last
// sound of German "such" lost, Portuguese "pare" with its vowel gliding into the tap (the dog was called for it), and
// Russian "фораус" with its soft f as TH, and "рядом" and "проходите" with their tap begun with a short vowel (all
// three were talk).
TEST_F(SpeechRecognition, HearsWordsWhoseSoundsThisModelHearsAsOthers) {
    const auto* general = &GeneralVoiceCommands();
    const auto* dog = &DogVoiceCommands();
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> commands[]{
        {general, 1, "espeak:es-419", "espera"},
        {dog, 2, "espeak:fr-fr", "viens"},
        {dog, 2, "espeak:fr-ch+m3 -p 35", "voraus"},
        {dog, 2, "espeak:fr-fr", "rapporte"},
        {dog, 2, "espeak:fr-be", "rapporte"},
        {general, 2, "espeak:fr-fr", "avancez"},
        {dog, 3, "espeak:de", "voraus"},
        {dog, 3, "espeak:de+m4 -s 175", "such"},
        {general, 4, "espeak:pt", "parado"},
        {general, 4, "espeak:pt-br", "pare"},
        {general, 4, "espeak:pt", "pare"},
        {general, 4, "espeak:pt+m3 -p 35", "pare"},
        {dog, 4, "espeak:pt", "voraus"},
        {dog, 4, "espeak:pt-br+f1 -s 165", "fala"},
        {dog, 5, "espeak:ru+m5 -s 130 -p 40", "брось"},
        {dog, 5, "espeak:ru", "фораус"},
        {dog, 5, "espeak:ru-lv", "фораус"},
        {dog, 5, "espeak:ru+m4 -s 175", "рядом"},
        {general, 5, "espeak:ru+m3 -p 35", "проходите"}};
    const int heard = HeardAsSaid(commands);
    EXPECT_GE(heard, 19) << heard << " of " << std::size(commands);
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> talk[]{
        {dog, 4, "espeak:pt", "pare"}, {dog, 4, "espeak:pt+m3 -p 35", "pare"}};
    ExpectHeardAsTalk(talk);
}

// German "voraus" said into a room's faint noise, as the game's chain hears it: the throaty r closes like a K, and the
// noise after the word tipped the loop of talk's "flug", a vowel and "aus" ahead of the word's own sounds.
TEST_F(SpeechRecognition, HearsGermanVorausSaidIntoARoom) {
    const char* voices[]{"espeak:de", "espeak:de+f1 -s 165", "espeak:de+m4 -s 175", "espeak:de+m7 -s 140"};
    int heard = 0;
    for (const char* voice : voices) {
        std::vector<int16_t> audio = WithSilence(Spoken("voraus", voice));
        std::mt19937 random(1);
        std::normal_distribution<double> room(0, std::pow(10, -65.0 / 20) * 32768);
        for (int16_t& sample : audio)
            sample = int16_t(std::clamp(std::round(sample + room(random)), -32768.0, 32767.0));
        RecognizerTap tap;
        const std::vector<std::string> texts = HearTapped(*Recognizer(DogVoiceCommands(), 3), AtMicrophone(audio), tap);
        heard += texts == std::vector<std::string>{"voraus"};
        if (texts != std::vector<std::string>{"voraus"})
            std::cout << voice << " said \"voraus\", heard " << testing::PrintToString(texts) << "\n";
    }
    EXPECT_GE(heard, 3) << heard << " of " << std::size(voices);
}

// Women's voices' "u" sounds to the model like an O gliding into an L: Brazilian "such" and "busca" fitted "solta"
// better than the words' own sounds, and the dog was told to drop what it held; Spanish "such" was talk.
TEST_F(SpeechRecognition, HearsTheDogsSearchAsWomensVoicesSayIt) {
    const auto* dog = &DogVoiceCommands();
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> commands[]{
        {dog, 1, "espeak:es+f3 -s 150", "such"},     {dog, 1, "espeak:es-419+f1 -s 165", "such"},
        {dog, 1, "espeak:es-419+f5 -p 60", "such"},  {dog, 4, "espeak:pt-br+f3 -s 150", "such"},
        {dog, 4, "espeak:pt-br+f3 -s 150", "busca"}, {dog, 4, "espeak:pt-br+f1 -s 165", "such"},
        {dog, 4, "espeak:pt-br+f5 -p 60", "such"},   {dog, 4, "espeak:pt-br+f5 -p 60", "busca"}};
    const int heard = HeardAsSaid(commands);
    EXPECT_GE(heard, 7) << heard << " of " << std::size(commands);
}

// Spanish and Portuguese commands whose sounds synthetic voices' own fit loosely, which the loop of talk took while it
// was as likely as nine phrases, and talk that passed for "quieto" and "hopp" while it was as likely as three.
TEST_F(SpeechRecognition, HearsSpanishAndPortugueseCommandsThatTheLoopTook) {
    const auto* general = &GeneralVoiceCommands();
    const auto* dog = &DogVoiceCommands();
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> commands[]{
        {dog, 1, "espeak:es-419+m3 -p 35", "buen chico"},
        {general, 1, "espeak:es+m4 -s 175", "alto"},
        {dog, 1, "espeak:es+m5 -s 130 -p 40", "gib laut"},
        {dog, 4, "espeak:pt", "fala"},
        {dog, 4, "espeak:pt-br", "vem"},
        {general, 4, "espeak:pt-br+f1 -s 165", "circulando"},
        {general, 4, "espeak:pt-br+f5 -p 60", "parado"},
        {dog, 4, "espeak:pt-br+f1 -s 165", "voraus"},
        {dog, 4, "espeak:pt+m5 -s 130 -p 40", "komm"},
        {dog, 4, "espeak:pt+m4 -s 175", "gib laut"}};
    const int heard = HeardAsSaid(commands);
    EXPECT_GE(heard, 9) << heard << " of " << std::size(commands);
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> talk[]{
        {general, 1, "espeak:es", "qué tal"},
        {dog, 1, "espeak:es", "qué tal"},
        {dog, 1, "espeak:es-419", "hola"},
        {dog, 1, "espeak:es-419+m3 -p 35", "hola"}};
    ExpectHeardAsTalk(talk);
}

// German "halt" as synthetic voices say it fitted "hallo" better than its own sounds while "hallo" was as likely as a
// phrase; said alone, "hallo" is still talk.
TEST_F(SpeechRecognition, HearsGermanHaltThatTheGreetingTook) {
    const auto* general = &GeneralVoiceCommands();
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> commands[]{
        {general, 3, "espeak:de+m3 -p 35", "halt"},
        {general, 3, "espeak:de+f1 -s 165", "halt"},
        {general, 3, "espeak:de+m5 -s 130 -p 40", "halt"}};
    const int heard = HeardAsSaid(commands);
    EXPECT_GE(heard, 3) << heard << " of " << std::size(commands);
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> talk[]{
        {general, 3, "espeak:de", "hallo"}, {general, 3, "espeak:de+m3 -p 35", "hallo"}};
    ExpectHeardAsTalk(talk);
}

// This model hears these Russian words as little more than their first vowel, which "да" fitted better than they did
// while it was as likely as a phrase. Said alone, "да" is still talk, as is talk of short words that passed for a
// command before the loop held them.
TEST_F(SpeechRecognition, HearsRussianWordsThatBeginAsDaAsThemselves) {
    const auto* general = &GeneralVoiceCommands();
    const auto* dog = &DogVoiceCommands();
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> commands[]{
        {dog, 5, "espeak:ru+m2", "блайб"},
        {dog, 5, "espeak:ru-lv+f1 -s 165", "блайб"},
        {dog, 5, "espeak:ru-lv", "ждать"},
        {dog, 5, "espeak:ru+f3 -s 150", "ждать"},
        {general, 5, "espeak:ru+f3 -s 150", "дальше"},
        {general, 5, "espeak:ru-lv+f1 -s 165", "дальше"},
        {general, 5, "espeak:ru+m2", "дальше"},
        {general, 5, "espeak:ru-lv+f5 -p 60", "дальше"}};
    const int heard = HeardAsSaid(commands);
    EXPECT_GE(heard, 7) << heard << " of " << std::size(commands);
    const std::tuple<const std::vector<VoskCommand>*, const char*, const char*> talk[]{
        {general, "espeak:ru", "да"},
        {dog, "espeak:ru", "да"},
        {dog, "espeak:ru-lv", "да"},
        {dog, "espeak:ru+m2", "всё в порядке"},
        {dog, "espeak:ru-lv+f5 -p 60", "всё в порядке"},
        {dog, "espeak:ru+m2", "отлично"},
        {general, "espeak:ru", "прости"},
        {general, "espeak:ru-lv+f1 -s 165", "прости"}};
    for (const auto& [table, voice, words] : talk)
        for (const std::string& text : Hear(*Recognizer(*table, 5), WithSilence(Spoken(words, voice))))
            EXPECT_EQ(text, "[unk]") << voice << " said \"" << words << "\"";
}

// Talk in which the grammar fits a short command to one word and leaves the rest of its speech to silence, a little
// less of it than a sentence leaves, is talk all the same.
TEST_F(SpeechRecognition, HearsTalkWithMostOfItLeftToSilenceAsTalk) {
    const auto* general = &GeneralVoiceCommands();
    const auto* dog = &DogVoiceCommands();
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> talk[]{
        {dog, 2, "espeak:fr-fr", "merci"},
        {dog, 2, "espeak:fr-be", "merci"},
        {general, 2, "espeak:fr-fr+f3 -s 150", "salut"},
        {general, 5, "espeak:ru", "сколько стоит"},
        {general, 5, "espeak:ru-lv", "сколько стоит"},
        {dog, 5, "espeak:ru+m3 -p 35", "я хочу есть"}};
    ExpectHeardAsTalk(talk);
}

// "s'il vous plaît" sounds to the model much like "circulez", and is the commonest of French requests: the travellers
// hear it as talk.
TEST_F(SpeechRecognition, HearsFrenchPleaseAsTalk) {
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> talk[]{
        {&GeneralVoiceCommands(), 2, "espeak:fr+f5 -p 60", "s'il vous plaît"},
        {&GeneralVoiceCommands(), 2, "espeak:fr-fr", "s'il vous plaît"}};
    ExpectHeardAsTalk(talk);
}

// A language's commonest sayings, said alone as often as a reply, and German "super", a reply, are talk, where a
// phrase that fitted them a little less closely than the loop's words and sounds won.
TEST_F(SpeechRecognition, HearsEachLanguagesCommonSayingsAsTalk) {
    const auto* general = &GeneralVoiceCommands();
    const auto* dog = &DogVoiceCommands();
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> talk[]{
        {general, 1, "espeak:es+f3 -s 150", "qué pena"},
        {general, 1, "espeak:es-419+f5 -p 60", "qué pena"},
        {general, 2, "espeak:fr+m5 -s 130 -p 40", "oh là là"},
        {dog, 4, "espeak:pt-br", "como vai"},
        {dog, 4, "espeak:pt+m3 -p 35", "como vai"},
        {dog, 3, "espeak:de", "super"}};
    ExpectHeardAsTalk(talk);
}

// Words whose loud first syllable the loop fitted as a short word, with their quiet end left to silence, are heard
// again without the loop and are themselves; talk that the loop fitted as loosely is heard again too, but fits some
// other command's phrase nearly as well, and stays talk. Each to a new recogniser.
TEST_F(SpeechRecognition, HearsWordsWhoseQuietEndWasLeftToSilenceAsThemselves) {
    const auto* general = &GeneralVoiceCommands();
    const auto* dog = &DogVoiceCommands();
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> commands[]{
        {dog, 1, "espeak:es+m2", "sentado"},      {general, 3, "espeak:de+m2", "stehen bleiben"},
        {general, 4, "espeak:pt+m2", "continue"}, {general, 4, "espeak:pt+m3 -p 35", "pare de correr"},
        {dog, 5, "espeak:ru", "место"},           {dog, 5, "espeak:ru+m3 -p 35", "зо ист браф"},
        {general, 5, "espeak:ru-lv", "не беги"},  {general, 5, "espeak:ru-lv", "не бегать"}};
    const int heard = HeardAsSaid(commands);
    EXPECT_GE(heard, 7) << heard << " of " << std::size(commands);
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> talk[]{
        {dog, 1, "espeak:es-419", "hace calor"},
        {general, 2, "espeak:fr+m4 -s 175", "avec plaisir"},
        {general, 5, "espeak:ru+m4 -s 175", "смотри"}};
    ExpectHeardAsTalk(talk);
}

// Two words of talk that the grammar heard as a command of two words, where the search of the other commands and talk
// found no way through at all: followed as widely as the phrases alone are, talk fits them better, and they stay talk.
TEST_F(SpeechRecognition, HearsTalkThatOnlyAWiderSearchFitsAsTalk) {
    const std::tuple<const std::vector<VoskCommand>*, int, const char*, const char*> talk[]{
        {&DogVoiceCommands(), 0, "kal16", "good luck"}};
    ExpectHeardAsTalk(talk);
}

// A handler's wishes and urgings, said over a match straight after a few commands: where the speech detection cuts
// them after those, the loop's two words of talk had fitted them worse than "gib laut".
TEST_F(SpeechRecognition, HearsWishesAndUrgingsSaidAfterCommandsAsTalk) {
    for (const char* voice : {"slt", "kal16"}) {
        const std::unique_ptr<SpeechRecognizer> recognizer = Recognizer(DogVoiceCommands());
        for (const char* said : {"gib laut", "good boy", "heel", "come on", "excuse me", "see you", "good luck"}) {
            const std::vector<std::string> heard = Hear(*recognizer, WithSilence(Spoken(said, voice)));
            if (std::string_view(said) != "come on" && std::string_view(said) != "good luck") continue;
            for (const std::string& text : heard) EXPECT_EQ(text, "[unk]") << voice << " said \"" << said << "\"";
        }
    }
}

// Where a voice fits two commands about as well, nothing is heard: a dog told to attack for "heel" is worse than a dog
// that waits to be told again. One that the dog obeys alike may be heard for it.
TEST_F(SpeechRecognition, HearsNoOtherCommandForOneThatSoundsLikeIt) {
    const std::tuple<const std::vector<VoskCommand>*, const char*, const char*> alike[]{
        {&DogVoiceCommands(), "espeak:en-us", "fuss"},
        {&DogVoiceCommands(), "espeak:en", "steh"},
        {&GeneralVoiceCommands(), "espeak:en-us", "jump"}};
    for (const auto& [table, voice, said] : alike) {
        std::map<std::string, VoskCommandType> types;
        for (const CommandPhrase& row : PhrasesForLanguage(*table, 0)) types.emplace(row.phrase, row.type);
        for (const std::string& heard : Hear(*Recognizer(*table), WithSilence(Spoken(said, voice))))
            EXPECT_TRUE(!types.contains(heard) || types.at(heard) == types.at(said) ||
                        (SitsTheDog(types.at(heard)) && SitsTheDog(types.at(said))))
                << voice << " said \"" << said << "\", heard \"" << heard << "\"";
    }
}

TEST_F(SpeechRecognition, HearsOrdinaryTalkAsNoCommand) {
    for (const auto* table : {&GeneralVoiceCommands(), &DogVoiceCommands()}) {
        const std::unique_ptr<SpeechRecognizer> recognizer = Recognizer(*table);
        // Short words that sound half like "dance", "freeze" or "cupcake" as well as whole sentences.
        for (const char* talk : {"thanks", "yes", "please", "okay", "no thank you", "good morning",
                                 "I think we should get a coffee before the flight", "where is the gate for my plane",
                                 "hello how are you today", "this bag is really heavy", "please show me your passport"})
            for (const char* voice : {"slt", "rms", "awb"})
                for (const std::string& heard : Hear(*recognizer, WithSilence(Spoken(talk, voice))))
                    EXPECT_EQ(heard, "[unk]") << voice << " said \"" << talk << "\"";
    }
}

// Synthetic voices' "sure" sounds to the model like "shore" or "show", and fitted "jump", read with a short "u" as the
// model's O, better than "sure" itself. Each to a new recogniser.
TEST_F(SpeechRecognition, HearsSureAsTalkAsSyntheticVoicesSayIt) {
    for (const char* voice : {"espeak:en-us+klatt", "espeak:en+linda", "espeak:en-us+f2 -s 160"})
        for (const std::string& heard : Hear(*Recognizer(GeneralVoiceCommands()), WithSilence(Spoken("sure", voice))))
            EXPECT_EQ(heard, "[unk]") << voice << " said \"sure\"";
}

// A voice that sounds breathy to the model has most of a sentence taken for noise, and its first word fitted to a short
// command; and talk that fits a short command in part leaves the rest of its speech to silence ("nice one" heard as
// "wiener", "have a nice trip" as "hopp"), or leaves less of it but fits talk nearly as well ("please" heard as "come",
// "thanks" as "stay"): the sentence is talk all the same.
TEST_F(SpeechRecognition, HearsNoCommandInASentenceTakenMostlyForNoise) {
    const std::pair<const char*, const char*> talk[]{{"espeak:en-us+Andy", "this is my first time here"},
                                                     {"espeak:en-us+Andy", "put your laptop in the tray"},
                                                     {"espeak:en-us+Andy", "I forgot my charger at home"},
                                                     {"espeak:en", "nice one"},
                                                     {"espeak:en-gb-scotland", "have a nice trip"},
                                                     {"espeak:en+travis -s 165", "please"},
                                                     {"espeak:en-us-nyc", "thanks"}};
    for (const auto& [voice, said] : talk)
        for (const std::string& heard : Hear(*Recognizer(DogVoiceCommands()), WithSilence(Spoken(said, voice))))
            EXPECT_EQ(heard, "[unk]") << voice << " said \"" << said << "\"";
}

TEST_F(SpeechRecognition, AWorkerHearsOnItsOwnThreadAndGivesEveryBufferBack) {
    VoskWorkerThread worker(std::make_shared<SphinxSpeechModel>(*model), PhrasesOf(GeneralVoiceCommands()), 3, true);
    const std::vector<int16_t> audio = WithSilence(Spoken("dance"));
    for (size_t at = 0; at < audio.size(); at += SamplesPerFrame) {
        std::vector<int16_t> buffer = FixedLengthArrayPool<int16_t>::Rent(SamplesPerFrame);
        const size_t length = std::min(SamplesPerFrame, audio.size() - at);
        std::copy_n(audio.begin() + long(at), length, buffer.begin());
        worker.EnqueueInputPacket({std::move(buffer), int(length)});
    }
    VoskOutputPacket result;
    for (int waited = 0; waited < 600 && !worker.TryDequeueOutputPacket(result); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(RecognitionResult(result.json).Phrases.at(0).Text, "dance");

    EXPECT_TRUE(worker.Stop(true));
    EXPECT_FALSE(worker.IsAlive());
    EXPECT_TRUE(worker.Stop(false));
    worker.EnqueueInputPacket({FixedLengthArrayPool<int16_t>::Rent(SamplesPerFrame), int(SamplesPerFrame)});
    EXPECT_FALSE(worker.TryDequeueOutputPacket(result));
}

TEST_F(SpeechRecognition, AWorkerHearsAudioQueuedAsItIsSpokenWithoutBeingWoken) {
    // A length of its own, so that the pool holds a frame's buffer again only once the worker has given it back.
    constexpr size_t BufferLength = SamplesPerFrame + 7;
    const auto waitUntilGivenBack = [](const int16_t* buffer) {
        std::vector<std::vector<int16_t>> others;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (;;) {
            std::vector<int16_t> rented = FixedLengthArrayPool<int16_t>::Rent(BufferLength);
            if (rented.data() == buffer) {
                FixedLengthArrayPool<int16_t>::Return(std::move(rented));
                return true;
            }
            // Kept out of the pool until the frame is back, where it would be rented again in its place.
            others.push_back(std::move(rented));
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    VoskWorkerThread worker(std::make_shared<SphinxSpeechModel>(*model), PhrasesOf(GeneralVoiceCommands()), 3, true);
    const std::vector<int16_t> audio = WithSilence(Spoken("dance"));
    // One frame at a time, each heard before the next comes: none finds another waiting, so only the worker's own
    // looks at its queue take them.
    for (size_t at = 0; at < audio.size(); at += SamplesPerFrame) {
        std::vector<int16_t> buffer = FixedLengthArrayPool<int16_t>::Rent(BufferLength);
        const size_t length = std::min(SamplesPerFrame, audio.size() - at);
        std::copy_n(audio.begin() + long(at), length, buffer.begin());
        const int16_t* queued = buffer.data();
        worker.EnqueueInputPacket({std::move(buffer), int(length)});
        ASSERT_TRUE(waitUntilGivenBack(queued)) << "the frame at " << at << " was never heard";
    }
    VoskOutputPacket result;
    ASSERT_TRUE(worker.TryDequeueOutputPacket(result));
    EXPECT_EQ(RecognitionResult(result.json).Phrases.at(0).Text, "dance");
}

/// Talk of 15 to 20 s, as one player reads out to the others: sentences with pauses between them, each of which the
/// recogniser hears as an utterance of its own. Said after the usual talk, where no other talk is given.
constexpr auto Announcements = std::to_array<const char*>(
    {"Attention please. Flight R Z four one two to Lisbon is now boarding at gate twelve. Passengers with small "
     "children and those needing assistance may board first. Please have your boarding pass and passport ready, and "
     "keep your bags with you at all times. Passengers in rows twenty to thirty may now board.",
     "Ladies and gentlemen, this is a gate change. The nine fifteen flight to Oslo will now leave from gate three, not "
     "gate eight. Please follow the yellow signs past the shops and the cafe. The flight is delayed by forty minutes. "
     "We apologise for the delay and thank you for your patience.",
     "This is the final call for passenger Maria Lopez, travelling to Rome. Please go to gate twenty at once, where "
     "the doors will close in five minutes. If you are at the shops or the cafe, please make your way to the gate "
     "now. Your bags will be taken off the plane if you do not board. Thank you.",
     "Good morning and welcome to the terminal. For your safety, do not leave your luggage alone. Unattended bags will "
     "be taken away by security. Smoking is not allowed anywhere inside the building. Liquids must be in clear bags at "
     "the checkpoint. Have a pleasant journey."});

/// One utterance of the measurement: a phrase of a command, or talk.
struct Said {
    std::string text;
    std::optional<VoskCommandType> command;
};

/// Every phrase, then all the talk.
std::vector<Said> InTurn(std::span<const std::pair<std::string, VoskCommandType>> phrases,
                         std::span<const std::string> talk) {
    std::vector<Said> order;
    for (const auto& [phrase, type] : phrases) order.push_back({phrase, type});
    for (const std::string& words : talk) order.push_back({words, std::nullopt});
    return order;
}

/// Over a match the long talk comes among the short, not after it all: each announcement after an even share of the
/// rest.
std::vector<std::string> LongTalkSpreadOut(std::span<const std::string> talk) {
    const auto isLong = [](const std::string& words) { return words.size() > 100; };
    std::vector<std::string> shortTalk, longTalk, spread;
    for (const std::string& words : talk) (isLong(words) ? longTalk : shortTalk).push_back(words);
    size_t said = 0;
    for (size_t each = 0; each < longTalk.size(); ++each) {
        for (const size_t until = shortTalk.size() * (each + 1) / longTalk.size(); said < until; ++said)
            spread.push_back(shortTalk[said]);
        spread.push_back(longTalk[each]);
    }
    spread.insert(spread.end(), shortTalk.begin() + long(said), shortTalk.end());
    return spread;
}

/// As a player speaks over a match: a few commands one straight after another, then some talk, now and then a long
/// announcement among it, then commands again, to the end.
std::vector<Said> InSessionOrder(std::span<const std::pair<std::string, VoskCommandType>> phrases,
                                 std::span<const std::string> talk) {
    constexpr size_t CommandsInARow = 4;
    const size_t runs = (phrases.size() + CommandsInARow - 1) / CommandsInARow;
    std::vector<Said> order;
    size_t talked = 0;
    for (size_t run = 0; run < runs; ++run) {
        for (size_t at = run * CommandsInARow; at < std::min(phrases.size(), (run + 1) * CommandsInARow); ++at)
            order.push_back({phrases[at].first, phrases[at].second});
        for (const size_t until = talk.size() * (run + 1) / runs; talked < until; ++talked)
            order.push_back({talk[talked], std::nullopt});
    }
    return order;
}

// Not a test but the figures of how well the recogniser hears: run with --gtest_also_run_disabled_tests. The voices
// and talk given in ROVIRAZ_MEASURE_VOICES and ROVIRAZ_MEASURE_TALK (separated by "|") replace the usual ones, for a
// set that nothing was tuned against; a voice may carry espeak-ng's options, as "espeak:en-us+f3 -s 140", or be one of
// Festival's, as "festival:ked_diphone 1.2" (Festival and its voices are installed only where this is run).
// ROVIRAZ_MEASURE_LANGUAGE is the index of the language whose phrases are said, ROVIRAZ_MEASURE_NOISE the level of
// white noise added, in decibels below full scale; with ROVIRAZ_MEASURE_SUPPRESSED set, the speech goes through the
// noise suppressor at the microphone's rate first (the game's listeners hear the gate's frames before the suppressor
// cleans them for sending). With ROVIRAZ_MEASURE_CHAIN set, the speech takes the game's way instead: made 48 kHz as a
// sound server would, through the suppressor if asked (the voice's own, kept as a player's is, each utterance a hold
// of the push-to-talk key), and in the voice chat's frames through the listening link's own conversion to 16 kHz.
// ROVIRAZ_MEASURE_SHUFFLE, a seed, says each voice's phrases in a shuffled order, not in the alphabet's. Each voice has
// a recogniser of its own, as each player's device hears only that player; with ROVIRAZ_MEASURE_FRESH set to N, a new
// one every N utterances, as a player just spawned has. With ROVIRAZ_MEASURE_SESSION set, each voice says its phrases
// to its one recogniser as a player does over a match, four at a time one straight after another with talk between the
// runs and the long announcements among the talk, where otherwise it says all its phrases and then all its talk.
// ROVIRAZ_MEASURE_GAIN, in decibels, makes the speech louder or
// quieter. A phrase heard as another phrase of the same command counts as the command heard; and one heard as a
// command that the dog obeys alike, as obeyed as said.
TEST_F(SpeechRecognition, DISABLED_Measure) {
    const auto listed = [](const char* variable, std::vector<std::string> usual) {
        const char* value = std::getenv(variable);
        if (!value) return usual;
        std::vector<std::string> items;
        std::istringstream stream(value);
        for (std::string item; std::getline(stream, item, '|');) items.push_back(item);
        return items;
    };
    const std::vector<std::string> voices =
        listed("ROVIRAZ_MEASURE_VOICES", {"slt", "rms", "awb", "kal16", "espeak:en", "espeak:en-us"});
    const std::vector<std::string> talk =
        listed("ROVIRAZ_MEASURE_TALK", {"thanks",
                                        "yes",
                                        "please",
                                        "okay",
                                        "no",
                                        "sure",
                                        "sorry",
                                        "hello",
                                        "bye",
                                        "wait what",
                                        "oh no",
                                        "come on",
                                        "excuse me",
                                        "see you",
                                        "good luck",
                                        "nice one",
                                        "well done",
                                        "over here",
                                        "no thank you",
                                        "good morning",
                                        "hang on",
                                        "right",
                                        "hey",
                                        "look",
                                        "I think we should get a coffee before the flight",
                                        "where is the gate for my plane",
                                        "hello how are you today",
                                        "this bag is really heavy",
                                        "please show me your passport",
                                        "my flight leaves in an hour",
                                        "is this seat taken",
                                        "I lost my ticket somewhere",
                                        "the queue is very long today",
                                        "can you help me find the toilet",
                                        "we are going on holiday",
                                        "that dog looks friendly",
                                        "do you have the time",
                                        "let's meet at the cafe",
                                        "I need to charge my phone",
                                        "have a nice trip"});
    const bool session = std::getenv("ROVIRAZ_MEASURE_SESSION");
    std::vector<std::string> spokenTalk = talk;
    if (!std::getenv("ROVIRAZ_MEASURE_TALK"))
        spokenTalk.insert(spokenTalk.end(), Announcements.begin(), Announcements.end());
    if (session) spokenTalk = LongTalkSpreadOut(spokenTalk);

    const int language =
        std::getenv("ROVIRAZ_MEASURE_LANGUAGE") ? std::atoi(std::getenv("ROVIRAZ_MEASURE_LANGUAGE")) : 0;
    const char* noise = std::getenv("ROVIRAZ_MEASURE_NOISE");
    const char* gain = std::getenv("ROVIRAZ_MEASURE_GAIN");
    const int fresh =
        std::getenv("ROVIRAZ_MEASURE_FRESH") ? std::max(1, std::atoi(std::getenv("ROVIRAZ_MEASURE_FRESH"))) : 0;
    std::minstd_rand random(1);
    RecognizerTap tap;
    // Each voice's own, as each player's is.
    std::unique_ptr<DenoiserWorker> suppressor;
    uint64_t recorded = 0;
    const auto heard = [&](SpeechRecognizer& recognizer, const std::string& text, const std::string& voice) {
        std::vector<int16_t> audio = WithSilence(Spoken(text, voice));
        if (gain)
            for (int16_t& at : audio)
                at = int16_t(std::clamp(at * std::pow(10, std::atof(gain) / 20), -32768.0, 32767.0));
        if (noise) {
            std::normal_distribution<double> sample(0, 32768 * std::pow(10, -std::atof(noise) / 20));
            for (int16_t& at : audio) at = int16_t(std::clamp(at + sample(random), -32768.0, 32767.0));
        }
        if (std::getenv("ROVIRAZ_MEASURE_CHAIN")) {
            std::vector<float> samples = AtMicrophone(audio);
            if (std::getenv("ROVIRAZ_MEASURE_SUPPRESSED")) {
                samples = HeldThrough(*suppressor, samples, recorded);
                recorded += samples.size() + FramesWithTheKeyUp * 960;
            }
            return HearTapped(recognizer, samples, tap);
        }
        if (std::getenv("ROVIRAZ_MEASURE_SUPPRESSED")) audio = Suppressed(audio);
        return Hear(recognizer, audio);
    };
    for (const auto* table : {&GeneralVoiceCommands(), &DogVoiceCommands()}) {
        std::map<std::string, VoskCommandType> commands;
        for (const CommandPhrase& phrase : PhrasesForLanguage(*table, language))
            commands.emplace(phrase.phrase, phrase.type);
        std::vector<std::pair<std::string, VoskCommandType>> order(commands.begin(), commands.end());
        const char* shuffle = std::getenv("ROVIRAZ_MEASURE_SHUFFLE");
        std::minstd_rand shuffling(shuffle ? unsigned(std::atoi(shuffle)) : 1);
        int said = 0, phrasesHeard = 0, commandsHeard = 0, obeyedAlike = 0, talked = 0, passed = 0;
        for (const std::string& voice : voices) {
            std::unique_ptr<SpeechRecognizer> recognizer = Recognizer(*table, language);
            ASSERT_TRUE(recognizer);
            tap.Reset();
            suppressor = std::make_unique<DenoiserWorker>();
            int sinceNew = 0;
            const auto renew = [&] {
                if (!fresh || sinceNew++ < fresh) return;
                sinceNew = 1;
                recognizer = Recognizer(*table, language);
                tap.Reset();
            };
            if (shuffle) std::ranges::shuffle(order, shuffling);
            for (const Said& utterance : session ? InSessionOrder(order, spokenTalk) : InTurn(order, spokenTalk)) {
                renew();
                const std::vector<std::string> texts = heard(*recognizer, utterance.text, voice);
                if (!utterance.command) {
                    ++talked;
                    for (const std::string& text : texts)
                        if (text != "[unk]") {
                            ++passed;
                            std::cout << voice << " talked \"" << utterance.text << "\", heard \"" << text << "\"\n";
                            break;
                        }
                    continue;
                }
                const VoskCommandType type = *utterance.command;
                ++said;
                phrasesHeard += texts == std::vector<std::string>{utterance.text};
                const bool heardCommand =
                    texts.size() == 1 && commands.contains(texts[0]) && commands.at(texts[0]) == type;
                commandsHeard += heardCommand;
                obeyedAlike += heardCommand || (texts.size() == 1 && commands.contains(texts[0]) && SitsTheDog(type) &&
                                                SitsTheDog(commands.at(texts[0])));
                if (texts != std::vector<std::string>{utterance.text})
                    std::cout << voice << " said \"" << utterance.text << "\", heard " << testing::PrintToString(texts)
                              << "\n";
            }
        }
        std::cout << (table == &DogVoiceCommands() ? "dog" : "general") << ": " << commandsHeard << " of " << said
                  << " commands heard (" << phrasesHeard << " as the phrase said), talk " << passed << " of " << talked
                  << " heard as a command, " << obeyedAlike << " commands obeyed as said\n";
    }
}

} // namespace
} // namespace Roviraz
