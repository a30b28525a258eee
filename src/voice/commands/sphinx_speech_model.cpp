#include "voice/commands/sphinx_speech_model.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <vector>

#include <err.h>
#include <nlohmann/json.hpp>
#include <pocketsphinx.h>

#include "voice/commands/pronunciations.hpp"

namespace Roviraz {
namespace {

const std::filesystem::path InstalledModel = "/usr/share/pocketsphinx/model/en-us";
constexpr int SampleRate = 16000;
/// Kept before the moment speech is noticed, so that the rejection step hears the start of the first word.
constexpr size_t PreRollSamples = SampleRate * 3 / 10;

std::vector<std::string> WordsOf(const std::string& phrase) {
    std::vector<std::string> words;
    std::istringstream stream(phrase);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

/// The phrases of a grammar text, without "[unk]".
std::vector<std::string> PhrasesOf(std::string_view grammar) {
    std::vector<std::string> phrases;
    const nlohmann::json parsed = nlohmann::json::parse(grammar, nullptr, false);
    if (!parsed.is_array()) return phrases;
    for (const auto& entry : parsed)
        if (entry.is_string() && entry != "[unk]" && !WordsOf(entry.get<std::string>()).empty())
            phrases.push_back(entry.get<std::string>());
    return phrases;
}

/// The dictionary's pronunciations of the words asked for, read from its text once per recogniser.
std::multimap<std::string, std::string> DictionaryEntries(const std::filesystem::path& file,
                                                          const std::set<std::string>& words) {
    std::multimap<std::string, std::string> entries;
    std::ifstream dictionary(file);
    for (std::string line; std::getline(dictionary, line);) {
        const size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        std::string word = line.substr(0, space);
        if (const size_t variant = word.find('('); variant != std::string::npos) word.resize(variant);
        if (words.contains(word)) entries.emplace(word, line.substr(space + 1));
    }
    return entries;
}

using Phones = std::vector<std::string>;

size_t EditDistance(const Phones& a, const Phones& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j)
            diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])}));
    }
    return row[b.size()];
}

struct DecoderDeleter {
    void operator()(ps_decoder_t* decoder) const { ps_free(decoder); }
};
using Decoder = std::unique_ptr<ps_decoder_t, DecoderDeleter>;

/// A decoder on the grammar, whose dictionary holds only the grammar's words, so that it loads in a moment.
Decoder NewGrammarDecoder(const std::filesystem::path& folder) {
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", (folder / "en-us").c_str(), "-dict", "/dev/null",
                                   "-samprate", "16000",
                                   // Long enough for the pause in "so ist brav", short enough to answer quickly.
                                   "-vad_postspeech", "25", "-vad_prespeech", "10", nullptr);
    if (!config) return nullptr;
    Decoder decoder(ps_init(config));
    cmd_ln_free_r(config);
    return decoder;
}

/// A decoder that reads any string of phones, on their own, without context: the yardstick of the rejection step.
Decoder NewPhoneDecoder(const std::filesystem::path& folder) {
    cmd_ln_t* config =
        cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", (folder / "en-us").c_str(), "-allphone",
                    (folder / "en-us-phone.lm.bin").c_str(), "-allphone_ci", "yes", "-samprate", "16000", nullptr);
    if (!config) return nullptr;
    Decoder decoder(ps_init(config));
    cmd_ln_free_r(config);
    return decoder;
}

class SphinxRecognizer final : public SpeechRecognizer {
public:
    SphinxRecognizer(Decoder grammar, Decoder phones, std::map<std::string, std::vector<Phones>> words,
                     SphinxRejection limits)
        : decoder(std::move(grammar)), phoneDecoder(std::move(phones)), pronunciations(std::move(words)),
          rejection(limits) {
        ps_start_utt(decoder.get());
    }
    ~SphinxRecognizer() override { ps_end_utt(decoder.get()); }

    bool AcceptWaveform(std::span<const int16_t> samples) override {
        ps_process_raw(decoder.get(), samples.data(), samples.size(), FALSE, FALSE);
        const bool inSpeech = ps_get_in_speech(decoder.get());
        Remember(samples, inSpeech || wasInSpeech);
        if (inSpeech || !wasInSpeech) {
            wasInSpeech = inSpeech;
            return false;
        }
        wasInSpeech = false;
        FinishUtterance();
        return true;
    }

    std::string Result() override { return std::exchange(result, Empty()); }

private:
    static std::string Empty() { return R"({"alternatives":[{"confidence":0,"text":""}]})"; }

    void Remember(std::span<const int16_t> samples, bool isUtterance) {
        if (!isUtterance) {
            preRoll.insert(preRoll.end(), samples.begin(), samples.end());
            if (preRoll.size() > PreRollSamples) preRoll.erase(preRoll.begin(), preRoll.end() - PreRollSamples);
            return;
        }
        if (utterance.empty()) utterance = std::exchange(preRoll, {});
        utterance.insert(utterance.end(), samples.begin(), samples.end());
    }

    void FinishUtterance() {
        ps_end_utt(decoder.get());
        const char* hypothesis = ps_get_hyp(decoder.get(), nullptr);
        const std::string text = hypothesis ? hypothesis : "";
        const bool isPhrase = !text.empty() && IsPhrase(text);
        nlohmann::json alternative{{"confidence", isPhrase ? 1.f : 0.f}, {"text", isPhrase ? text : "[unk]"}};
        result = nlohmann::json{{"alternatives", nlohmann::json::array({alternative})}}.dump();
        utterance.clear();
        ps_start_utt(decoder.get());
    }

    /// The grammar fits every utterance to some phrase, however little it sounds like one. A free reading of the
    /// same audio as phones tells them apart: a phrase reads as nearly its own phones, while a sentence fitted to
    /// "wait" reads as a dozen others, and "thanks" fitted to "dance" as phones of its own.
    bool IsPhrase(const std::string& text) {
        const std::vector<std::string> heard = HeardPhones();
        size_t fewest = SIZE_MAX, phrasePhones = 0;
        for (const Phones& pronunciation : PronunciationsOf(WordsOf(text))) {
            const size_t distance = EditDistance(heard, pronunciation);
            if (distance < fewest) std::tie(fewest, phrasePhones) = std::pair(distance, pronunciation.size());
        }
        return float(fewest) <= rejection.mismatchPerPhone * float(phrasePhones);
    }

    /// Every way of saying the words one after another, from each word's own ways.
    std::vector<Phones> PronunciationsOf(const std::vector<std::string>& words) const {
        std::vector<Phones> ways{{}};
        for (const std::string& word : words) {
            const auto found = pronunciations.find(word.substr(0, word.find('(')));
            if (found == pronunciations.end()) return {};
            std::vector<Phones> longer;
            for (const Phones& start : ways)
                for (const Phones& end : found->second) {
                    Phones joined = start;
                    joined.insert(joined.end(), end.begin(), end.end());
                    longer.push_back(std::move(joined));
                }
            ways = std::move(longer);
        }
        return ways;
    }

    /// The phones that a free reading of the utterance finds, silences and noises left out.
    Phones HeardPhones() {
        ps_start_utt(phoneDecoder.get());
        ps_process_raw(phoneDecoder.get(), utterance.data(), utterance.size(), FALSE, TRUE);
        ps_end_utt(phoneDecoder.get());
        const char* phones = ps_get_hyp(phoneDecoder.get(), nullptr);
        Phones heard = WordsOf(phones ? phones : "");
        std::erase_if(heard, [](const std::string& phone) { return phone == "SIL" || phone.starts_with('+'); });
        return heard;
    }

    Decoder decoder;
    Decoder phoneDecoder;
    std::map<std::string, std::vector<Phones>> pronunciations;
    SphinxRejection rejection;
    bool wasInSpeech = false;
    std::vector<int16_t> preRoll, utterance;
    std::string result = Empty();
};

std::string Jsgf(const std::vector<std::string>& phrases) {
    std::string rule;
    for (const std::string& phrase : phrases) rule += (rule.empty() ? "" : " | ") + phrase;
    return "#JSGF V1.0;\ngrammar commands;\npublic <command> = " + rule + ";\n";
}

} // namespace

std::optional<SphinxSpeechModel> SphinxSpeechModel::Load() {
    // Its log is one stream for the whole process: a decoder given a log file of its own would close the file under
    // the others' feet when it goes. So there is none at all.
    static std::once_flag quiet;
    std::call_once(quiet, [] { err_set_logfp(nullptr); });
    if (!std::filesystem::exists(InstalledModel / "en-us" / "mdef")) return std::nullopt;
    return SphinxSpeechModel(InstalledModel);
}

std::unique_ptr<SpeechRecognizer> SphinxSpeechModel::NewRecognizer(std::string_view grammar, int) {
    std::vector<std::string> phrases = PhrasesOf(grammar);
    std::set<std::string> words;
    for (const std::string& phrase : phrases)
        for (std::string& word : WordsOf(phrase)) words.insert(std::move(word));

    std::multimap<std::string, std::string> entries = DictionaryEntries(modelFolder / "cmudict-en-us.dict", words);
    for (const auto& [word, phones] : OwnPronunciations())
        if (words.contains(std::string(word))) entries.emplace(word, phones);
    // A phrase with a word that nobody can pronounce cannot be listened for.
    std::erase_if(phrases, [&](const std::string& phrase) {
        return std::ranges::any_of(WordsOf(phrase), [&](const std::string& word) { return !entries.contains(word); });
    });
    if (phrases.empty()) return nullptr;

    Decoder decoder = NewGrammarDecoder(modelFolder);
    Decoder phoneDecoder = NewPhoneDecoder(modelFolder);
    if (!decoder || !phoneDecoder) return nullptr;
    std::map<std::string, int> variants;
    std::map<std::string, std::vector<Phones>> pronunciations;
    for (const auto& [word, phones] : entries) {
        pronunciations[word].push_back(WordsOf(phones));
        const int variant = ++variants[word];
        const std::string name = variant == 1 ? word : word + "(" + std::to_string(variant) + ")";
        ps_add_word(decoder.get(), name.c_str(), phones.c_str(), FALSE);
    }
    if (ps_set_jsgf_string(decoder.get(), "grammar", Jsgf(phrases).c_str()) < 0) return nullptr;
    if (ps_set_search(decoder.get(), "grammar") < 0) return nullptr;
    return std::make_unique<SphinxRecognizer>(std::move(decoder), std::move(phoneDecoder), std::move(pronunciations),
                                              rejection);
}

} // namespace Roviraz
