#include "voice/commands/sphinx_speech_model.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <tuple>
#include <vector>

#include <err.h>
#include <fsg_model.h>
#include <nlohmann/json.hpp>
#include <pocketsphinx.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/feat.h>

#include "voice/commands/pronunciations.hpp"
#include "voice/commands/vosk_command_type.hpp"

namespace Roviraz {
namespace {

const std::filesystem::path InstalledModel = "/usr/share/pocketsphinx/model/en-us";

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

struct DecoderDeleter {
    void operator()(ps_decoder_t* decoder) const { ps_free(decoder); }
};
using Decoder = std::unique_ptr<ps_decoder_t, DecoderDeleter>;

/// How much the grammar's odds count against the sounds' fit: the decoder's own 6.5, and more for English. A voice
/// unlike those that the model learnt from fits a short command's sounds loosely, and the loop of talk fits them more
/// closely as two or three of its words and sounds, each of which costs the loop its odds; counted for more, those
/// odds keep the phrase. At 8, with the English replies as likely as a phrase, fourteen synthetic voices that nothing
/// was tuned on heard 93 of their 126 general commands where 86, and 263 of their 392 dog words where 225, their talk
/// passing for a command 12 times of 1,120 where 12; at 10, 104 and 272, but talk passed 29 times. Each listener has
/// the same: the dog's at 9 heard 266 of its 392 words where 261, but let talk pass 10 times where 9 and, on voices
/// held out, 13 times of 240 where 11; the travellers' at 7 heard 86 of their 126 commands where 92.
constexpr double LanguageWeight = 6.5, EnglishLanguageWeight = 8;

/// A decoder on the grammar, whose dictionary holds only the grammar's words, so that it loads in a moment.
Decoder NewGrammarDecoder(const std::filesystem::path& folder, double languageWeight) {
    const std::string weight = std::to_string(languageWeight);
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", (folder / "en-us").c_str(), "-dict", "/dev/null",
                                   "-samprate", "16000", "-lw", weight.c_str(),
                                   // Long enough for the pause in "so ist brav", short enough to answer quickly.
                                   "-vad_postspeech", "25", "-vad_prespeech", "10", nullptr);
    if (!config) return nullptr;
    Decoder decoder(ps_init(config));
    cmd_ln_free_r(config);
    return decoder;
}

/// How little a path may fit beside the best one and still be followed, in the searches without the loop of talk:
/// the phrases alone and their rivals. At the decoder's own 1e-48, those searches found no path at all for many of
/// another language's words that a synthetic voice says with a quiet second syllable (Russian "дальше" by two voices
/// of three), the paths through the whole word pruned while its first sounds fitted a shorter word better.
constexpr double WideBeam = 1e-100, WideWordBeam = 1e-80;

/// Adds the search on the graph, following paths that fit far worse than the best one.
bool SetSearchWithWideBeams(ps_decoder_t* decoder, const char* name, fsg_model_t* graph) {
    cmd_ln_t* config = ps_get_config(decoder);
    const double beam = cmd_ln_float_r(config, "-beam"), phoneBeam = cmd_ln_float_r(config, "-pbeam"),
                 wordBeam = cmd_ln_float_r(config, "-wbeam");
    cmd_ln_set_float_r(config, "-beam", WideBeam);
    cmd_ln_set_float_r(config, "-pbeam", WideBeam);
    cmd_ln_set_float_r(config, "-wbeam", WideWordBeam);
    // The search takes its beams from the settings as it is made, and the others keep the decoder's own.
    const bool set = ps_set_fsg(decoder, name, graph) >= 0;
    cmd_ln_set_float_r(config, "-beam", beam);
    cmd_ln_set_float_r(config, "-pbeam", phoneBeam);
    cmd_ln_set_float_r(config, "-wbeam", wordBeam);
    return set;
}

/// A sound of the talk loop, spelt as no word is.
std::string TalkPhoneWord(const char* phone) {
    return std::string("talk-") + phone;
}

/// The sounds of English one by one, and its commonest words of small talk: what the grammar hears when it hears
/// no phrase. Without them it fits every utterance to some phrase, however little it sounds like one: "thanks" and
/// "yes" to "dance", "please" to "freeze".
constexpr std::array TalkPhones{"AA", "AE", "AH", "AO", "AW", "AY", "B",  "CH", "D", "DH", "EH", "ER", "EY",
                                "F",  "G",  "HH", "IH", "IY", "JH", "K",  "L",  "M", "N",  "NG", "OW", "OY",
                                "P",  "R",  "S",  "SH", "T",  "TH", "UH", "UW", "V", "W",  "Y",  "Z",  "ZH"};
constexpr auto TalkWords = std::to_array<const char*>(
    {"the", "a", "an", "and", "or", "but", "so", "to", "of", "in", "on", "at", "for", "with", "from", "by", "about",
     "over", "here", "there", "this", "that", "these", "those", "it", "its", "i", "me", "my", "mine", "you", "your",
     "we", "our", "us", "they", "them", "their", "he", "him", "his", "she", "her", "who", "what", "where", "when",
     "why", "how", "which", "is", "are", "was", "were", "be", "been", "am", "do", "does", "did", "have", "has", "had",
     "can", "could", "will", "would", "shall", "should", "may", "might", "must", "yes", "yeah", "yep", "no", "nope",
     "not", "okay", "ok", "oh", "hi", "hello", "hey", "bye", "goodbye", "please", "thanks", "thank", "sorry", "excuse",
     "pardon", "well", "right", "sure", "maybe", "great", "good", "nice", "cool", "fine", "fun", "bad", "really",
     "very", "just", "only", "also", "too", "much", "many", "more", "like", "love", "know", "think", "want", "need",
     "get", "got", "go", "going", "gone", "see", "look", "find", "help", "tell", "say", "said", "give", "take", "make",
     "let", "let's", "come", "back", "time", "day", "today", "tonight", "morning", "evening", "night", "later", "now",
     "soon", "again", "ever", "never", "always", "man", "woman", "people", "friend", "bag", "bags", "plane", "flight",
     "gate", "ticket", "passport", "luck", "coffee", "tea", "water", "food", "toilet", "shop", "money", "one", "two",
     "three", "four", "five", "six", "seven", "eight", "nine", "ten", "hundred", "first", "last", "next", "new", "old",
     "big", "small", "little", "all", "some", "any", "every", "other", "same", "way", "thing", "things", "something",
     "nothing", "everything", "anyone", "someone", "up", "down", "out", "off", "into", "oops", "wow", "hmm", "uh", "um",
     "ah", "huh", "hurry", "quick", "slow", "late", "early", "sir", "madam", "mister", "officer", "police",
     // The English words of both tables, so that what is said to the travellers is talk to the dog and the other way
     // round.
     "wait", "freeze", "stop", "running", "continue", "move", "along", "jump", "dance", "cupcake", "sit", "heel",
     "attack", "search", "fetch", "speak", "kennel", "boy", "stay",
     // And the dog's German words, which its handler says where travellers hear them.
     "sitz", "platz", "steh", "fuss", "komm", "voraus", "fass", "aus", "such", "hopp", "gib", "laut", "zwinger",
     "bleib"});

/// The commonest answers, greetings and exclamations, said alone more often than any other talk: each is as likely as
/// a sound in the loop, and said alone as likely as a phrase, so that a drawn-out "yes" is not heard as "dance", nor
/// "bye" as "bleib", nor "please" as "freeze" once the grammar's odds count for more, nor "look" as "bleib" or "such".
/// "what" is none of them: said alone as likely as a phrase, it took "wait" from one voice of fourteen.
constexpr auto Replies = std::to_array<std::string_view>(
    {"yes",    "yeah", "okay", "ok",   "no",   "thanks", "sure",  "hey",  "bye", "hi",  "hello", "right", "sorry",
     "please", "good", "well", "look", "cool", "nice",   "great", "fine", "oh",  "wow", "oops",  "huh"});

/// Wishes and urgings of two words that a player says alone as often as a reply, each as likely as a phrase said alone
/// and weighed against a phrase nearly as a reply is. The loop spells them as two words of talk, each far less likely
/// than a phrase, and the phrase of two words that fits them a little less closely won: over a match, ten synthetic
/// voices' "good luck" and "come on" passed for "gib laut" 3 times of their 40 and with these no time, and nothing else
/// that they or fourteen other voices said was heard otherwise.
constexpr auto EnglishSayings = std::to_array<std::string_view>({"good luck", "come on"});

/// The odds of the grammar's paths. Talk is as likely as nine phrases together, goes on for a few sounds or words, and
/// a sound is ten times as likely as a word, so that speech sounding much like a phrase is heard as that phrase. That
/// is half of the travellers' nine English phrases and a quarter of the dog's 28: at half of the dog's, its short
/// commands said a little oddly ("aus", "sitz") went to the loop, and at a quarter of the travellers', the dog's
/// words ("down", "fass") passed for theirs.
constexpr double TalkAsPhrases = 9, TalkGoesOn = 0.7, TalkWordOdds = 0.1;

/// How many times as likely as another phrase each of a few English ones is: short words whose own sounds the loop
/// of talk fitted better, with a few sounds or a word of talk ("aus" as "those" or "old", "down" as "now" and a
/// sound, "heel" as "tea" and an L), however closely they were said. At three times, ten synthetic voices missed 7 of
/// their 10 "aus" where 8, 3 "down" where 5 and 1 "heel" where 4, and no more of their talk passed for a command.
/// "come", "let go" and "kennel" too ("come" as "cool", "let go" as "let's" and sounds, "kennel" as "tea" and a
/// sound): fourteen other voices heard 3 more of their dog's words (a "komm" among them, heard as "come"), and no more
/// of their talk passed for a command. And "fuss", whose vowel as synthetic voices say it fits "platz" read with its L
/// about as well as any reading of "fuss" fits it, a little better or worse as the front end's frames fall on the word:
/// at three times, two voices' "fuss" was heard at 17 and 11 places of 20 in the frame where 9 and 3, and another's
/// "fass" taken for "platz" at 12 where 18, with nothing else that six voices said to it heard otherwise and no more
/// talk passing for a command; at four, two more voices held out from all tuning had their "fass" or "sit" taken for
/// "fuss".
constexpr std::array<std::pair<std::string_view, double>, 7> LikelierEnglishPhrases{
    {{"aus", 3}, {"down", 3}, {"heel", 3}, {"come", 3}, {"let go", 3}, {"kennel", 3}, {"fuss", 3}}};

/// Some English words' readings, each also spelt sound by sound as words of the phrase, as the loop of talk spells
/// what it hears. The model has sounds of their own for a word's first and last sound and for a sound said alone, and
/// the loop's single sounds fitted synthetic voices' short commands better than the phrase's own word with the same
/// sounds did ("aus" as the two sounds "OW Z", 517 better than the word "OW Z" over its 88 frames; "down" as
/// "D AW N", 333 better), with every senone scored so that the two can be compared. Of the 46 commands that ten such
/// voices lost to talk, the talk fitted better than the phrase by the grammar's own odds in 44: the search lost
/// almost none, and the rejection step and the speech detection's edges none.
using Spellings = std::map<std::string, std::vector<std::vector<std::string>>>;

/// The words that are spelt so, those whose commands the loop took. With every word of the phrases spelt, more was
/// heard (general commands 88 of 90 where 85, the dog's 236 of 280 where 231), but talk passed for a dog's command 8
/// times of 400 where 3 ("good luck" as "platz", "come on" as "komm"); with these alone, 88 and 235, talk 3 times.
/// "fetch" too: spelt so, ten synthetic voices heard 2 more of their 10 (one of them heard as "sit" before) and
/// fourteen others 1 more of their 14, and nothing else heard changed; with "search" and "fass" spelt so as well, one
/// voice's "fass" was taken for "search", and "running" spelt so changed nothing that was heard. "good boy" too, whose
/// "good" the loop heard as "cool" or "look" and its "boy" as sounds: spelt so, those fourteen heard 4 more of their
/// 14, the ten as many as before, and no more talk passed for a command. "attack" and "let go" too, which the loop
/// heard as a word and sounds or two words ("that hundred", "got" and sounds, "late cool"): spelt so, the ten heard
/// 1 more of their 280 dog's words and the fourteen 1 more of their 392, each word to a new listener and over a match
/// alike, and no more talk passed for a command.
constexpr std::array<std::string_view, 11> SpeltEnglishWords{"aus",  "down", "heel",   "move", "along", "fetch",
                                                             "good", "boy",  "attack", "let",  "go"};

/// The same for the other languages' listeners: the words whose phrases their loop of talk took from synthetic voices,
/// as single sounds or short words of talk that fit the same sounds better than the phrase's word ("замри" as a vowel
/// and sounds, "alto" as "AA"), the phrase's own word fitting worse by the grammar's odds for nearly every miss. With
/// every word of their phrases spelt, more was heard, but more talk passed for a command ("hallo" as "halt"); "komm"
/// spelt so was heard by every Spanish and French voice, but took "que bom", "valeu", "claro" and "klar" for it.
constexpr auto SpeltOtherWords =
    std::to_array<std::string_view>({"aus", "cupcake", "alto", "continúa", "salta", "spring", "ataca", "não", "corra",
                                     "замри", "капкейк", "зо", "ист", "браф"});

/// Those that a language's listener hears whole alone. Spelt, Spanish "ataca" fitted a Spanish voice's "habla", said
/// into a room's faint noise, with silence between its sounds over the word's quiet end, and the dog attacked where it
/// was told to speak, at 12 places of 20 in the frame; whole, "habla" was heard at 13 and taken for no other command,
/// nine synthetic voices heard every Spanish "ataca" that they heard before, and one voice's "otra vez" no longer
/// passed for it. Portuguese voices' "ataca" needs its sounds spelt.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> WholeWordsOfLanguages{{{"Español", "ataca"}}};

/// A sound of a word spelt sound by sound, spelt as no word is.
std::string SpeltWord(const std::string& word, const std::string& phone) {
    return word + "@" + phone;
}

/// The words of a phrase before which its speaker may pause, each with a pause of silence before it as likely as this:
/// a longer word after the phrase's first. The grammar lets silence take any stretch of an utterance at the decoder's
/// own odds (0.005), and two breathy synthetic voices' "stop running", whose second word the model's silence fitted
/// nearly as well as the word, were heard as the talk word "stop" with the rest left to silence. At 0.1 before
/// "running" and "along" alone, twenty-four synthetic voices heard 3 more of their 48 "stop running" and "no running",
/// each to a new listener and over a match alike, six others 2 more of their 54 general commands to a new listener and
/// 1 more over a match, and no more of their talk passed for a command. Before every word after a phrase's first, a
/// pause took the silence after "platz" for "let" and a squeezed "go", and the search found no way through one voice's
/// "so ist brav".
constexpr double PauseOdds = 0.1;
constexpr size_t PausedWordSyllables = 2;
/// And a few words of other languages' phrases, before which synthetic voices leave what the model hears as silence:
/// the closing vowel of the Portuguese "pare" and the vowel of the "de" after it, so that the grammar heard "pare de
/// correr" as "pare" with the rest left to silence, or as sounds of talk, at 18 places of 20 in the frame in digital
/// silence. With a pause before "de", it was heard at 5 and a man's voice's at every place, where at 17, and nothing
/// else that thirteen synthetic voices said was heard otherwise.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> PausedBeforeOfLanguages{{{"Português", "de"}}};

/// The syllables of a word's reading: its vowels.
size_t SyllablesOf(const std::string& phones) {
    static const std::set<std::string> vowels{"AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER",
                                              "EY", "IH", "IY", "OW", "OY", "UH", "UW"};
    std::istringstream stream(phones);
    size_t syllables = 0;
    for (std::string phone; stream >> phone;) syllables += vowels.contains(phone);
    return syllables;
}

/// What the loop of talk holds beside its sounds: words, and the replies among them, each as likely as a sound.
struct TalkLoop {
    std::vector<std::string> words;
    std::set<std::string> replies, sayings;
    double asPhrases = TalkAsPhrases;
};

/// How many phrases the loop of talk is as likely as, for the listeners of the languages where fewer than nine hear
/// more: synthetic voices' Spanish and Portuguese commands fit their phrases' sounds loosely, and the loop took them.
/// At 5, nine such voices in each language heard 0 and 2 more of their 160 commands and five others 2 and 6 more of
/// their 200, and no more of their talk passed for a command; at 3 or 4, Spanish talk passed 4 to 6 times more. The
/// other languages lose by it: at 5, French, German and Russian talk passed 1 to 3 times more, and at 7 or 13 their
/// voices heard fewer commands.
constexpr std::array<std::pair<std::string_view, double>, 2> TalkAsPhrasesOfLanguages{
    {{"Español", 5}, {"Português", 5}}};

/// Another language's phrases that are likelier than the others, for that language's listeners. The Portuguese dog's
/// "senta" is as likely as five phrases: this model hears synthetic Portuguese voices' "senta" as the travellers'
/// "siga" with its closing vowel open, "S IY G AA", and its own readings fitted it a little worse, so that the dog's
/// listener heard the travellers' word, as talk, at every place in the frame; at three, a voice's "senta" said into a
/// room's faint noise was heard at 11 places of 20, at five at 14, and two voices more of thirteen had theirs heard,
/// with no more talk or travellers' words taken for a command. The travellers' listener, for which it
/// is a word of the other table, keeps it as likely as a phrase. The Portuguese travellers' "pare" too, whose tapped r
/// synthetic voices run into its vowel, so that the dog's "komm", overheard, came within half a point of it at 4
/// places of 20 in the frame and it was talk; and "pare de correr" with it, whose first word fits the same, so that the
/// phrase is no less likely than "pare" heard alone in it. The Portuguese dog's "vem" is as likely as three: this model
/// hears synthetic voices' "vem" with the sounds of the dog's "bring" but its first, and the grammar heard the one for
/// the other, or the two came within half a point of each other, at most places in the frame, so that the dog came at 8
/// places of 20 in digital silence. At three, a voice's "vem" was heard at 19 where at 8, and at 17 of 20 in a room's
/// faint noise where at 13, two voices' "bring" were heard where they were "vem", and no more talk passed for a
/// command, once "vem" was read no longer as "B IY NG", which fitted another voice's "deita" with its close left to
/// silence. And the Spanish travellers' "continúa", whose four
/// syllables synthetic voices' Spanish fits as loosely as it fits "baila": the two came within half a point of each
/// other at half the places in the frame, and it was talk or the dance. It is as likely as eight: at three, a voice's
/// "continúa" in digital silence was heard at 16 places of 20, and at eight at 20, another's at 18 where 16, and
/// nothing else that thirteen voices said was heard otherwise. The Russian dog's "блайб", "место", "ко мне",
/// "фораус", "винер" and "зо ист браф" are as likely as four phrases: synthetic Russian voices' words fitted the loop's
/// single sounds and short words ("я", "ист" and a vowel, "хоп") a little better than their own readings, or another
/// command's within the margin, at many places in the frame. At four, nine such voices heard 7 more of their 243 dog
/// words and four others 1 more of their 108, and their talk passed for a command no more often; at five, one voice's
/// "бринг" was lost; and "рядом" as likely as three let "ладно" pass for it. "блайб", "место" and "ко мне" are as
/// likely as eight, whose own readings fitted worst: a voice's "блайб" in a room's faint noise was heard at 11 and 17
/// places of 20 on two draws of the noise where at 9 and 13, and its "место" in digital silence at 16 where at 13, one
/// more of the nine voices' "блайб" was heard, and nothing else that they said was heard otherwise. The Russian
/// travellers' "дальше" is as likely as eight phrases: the grammar heard synthetic voices' word as "да" with the rest
/// left to silence, or the dog's "зух" fitted its second syllable about as well; at eight, nine such voices heard 2
/// more of their 99 travellers' words and four others 1 more of their 44, their talk passing for a command no more
/// often, and one voice's word was heard in a room's faint noise at 10 places of 20 in the frame where at 4. The German
/// travellers' "halt" is as likely as three: synthetic German voices' "halt" fitted the dog's "hopp" in digital
/// silence, or its "platz" in a room's faint noise, within the margin, at up to half of the places in the frame. The
/// German dog's "so ist brav" is as likely as five phrases: the loop heard synthetic German voices' "so ist" as the
/// talk word "gut" and their "brav" as a vowel and an F, fitting it a little better than the phrase, at half of the
/// places in the frame in digital silence and in a room's faint noise; at five, a voice's phrase was heard at 17 and
/// 18 places of 20 where 10 and 8, four voices' more of sixteen, and their talk passed for a command no more often.
constexpr std::array<std::tuple<std::string_view, std::string_view, double>, 14> LikelierPhrasesOfLanguages{
    {{"Português", "senta", 5},
     {"Português", "pare", 3},
     {"Português", "pare de correr", 3},
     {"Português", "vem", 3},
     {"Español", "continúa", 8},
     {"Deutsch", "halt", 3},
     {"Deutsch", "so ist brav", 5},
     {"Русский", "блайб", 8},
     {"Русский", "место", 8},
     {"Русский", "ко мне", 8},
     {"Русский", "фораус", 4},
     {"Русский", "винер", 4},
     {"Русский", "зо ист браф", 4},
     {"Русский", "дальше", 8}}};

/// A phrase whose sounds, as a language's synthetic voices say another table's word, are that word's first sounds,
/// with the rest of it left to silence: the Portuguese dog's "steh", "SH T EH", is how this model hears the start of
/// the travellers' "espere", whose p it hears as a T and whose tap and closing vowel as silence, so that the dog stood
/// where an officer told travellers to wait, at every place in the frame in digital silence. Heard with as much speech
/// left to silence as the fifth column gives or more, such a phrase is the other table's word, and talk to this
/// listener; the dog's own "steh" leaves none. To the listener of that other table, which overhears the phrase, it is
/// its own word: the travellers heard their "espere" as the dog's "steh", overheard and so talk, at every place in
/// digital silence, and never waited. So too the German dog's "steh" and the travellers' "stehen bleiben", whose second
/// word this model hears from some synthetic voices as silence: `de`'s was the dog's "steh" with 38 to 46 frames of
/// speech left wherever it fell in the frame, in digital silence and in a room's faint noise, and no traveller ever
/// stopped for it; taken so, at 18 and 17 places of 20, and another voice's at 11 where at none. The fourth column is
/// how much speech the start may leave where that is more than a phrase may: there, the whole of a second word. The
/// same for a saying of the language's talk: the Portuguese travellers' "siga", "S IY G AA", is how this model hears
/// "sim claro", its L unheard and its tap and closing vowel left to silence, and the travellers followed the officer's
/// "sim claro" at every place in the frame. Synthetic voices' "sim claro" left 5 to 9 frames, and their "siga" 3 at
/// most.
constexpr std::array<std::tuple<std::string_view, std::string_view, std::string_view, size_t, size_t>, 3>
    StartsOfOverheardWords{{{"Português", "steh", "espere", 0, 3},
                            {"Deutsch", "steh", "stehen bleiben", 50, 3},
                            {"Português", "siga", "sim claro", 0, 4}}};
/// And heard by the other listener with this much left or more, its own word: synthetic voices' "espere" left 4 to 8
/// frames, their "steh" 3 at most, and 3 at one place of 20 in a room's faint noise.
constexpr size_t LeastSpeechLeftOfWordBegunOverheard = 4;

constexpr const char *GrammarSearch = "grammar", *PhrasesAloneSearch = "phrases alone", *ListeningSearch = "listening",
                     *RivalSearch = "rival", *RivalAloneSearch = "rival alone";

/// The grammar as a graph: from the start either along one phrase's words to the end, or round a loop of talk.
class GrammarGraph {
public:
    /// Without talk words, the phrases alone and no loop. With phrases left out, the others are as likely as with
    /// them and the loop. Each overheard phrase is as likely as a phrase, and heard as talk. Without the loop itself,
    /// the phrases keep the odds that they have beside it. A word with spellings may be heard as the word or as any of
    /// them, and one of `pausedBefore` after a pause.
    GrammarGraph(ps_decoder_t* decoder, const std::vector<std::string>& phrases, const TalkLoop* talk,
                 const std::set<std::string>& leftOut = {}, const std::vector<std::string>& overheard = {},
                 const std::map<std::string, double>& odds = {}, bool withLoop = true, const Spellings& spellings = {},
                 const std::set<std::string>& pausedBefore = {})
        : logMath(ps_get_logmath(decoder)), weight(float(cmd_ln_float_r(ps_get_config(decoder), "-lw"))) {
        int states = FirstPhraseState;
        const auto count = [&](const std::string& phrase) {
            for (const std::string& word : WordsOf(phrase)) {
                ++states;
                if (const auto spelt = spellings.find(word); spelt != spellings.end())
                    for (const std::vector<std::string>& reading : spelt->second) states += int(reading.size());
            }
        };
        for (const std::string& phrase : phrases) count(phrase);
        for (const std::string& phrase : overheard) count(phrase);
        graph = fsg_model_init("commands", logMath, weight, states);
        graph->start_state = Start;
        graph->final_state = End;
        const double talkShare =
            talk || !leftOut.empty() ? AsPhrases(talk) / (AsPhrases(talk) + double(phrases.size())) : 0;
        for (const std::string& phrase : phrases)
            if (!leftOut.contains(phrase)) {
                const auto likelier = odds.find(phrase);
                AddPhrase(WordsOf(phrase),
                          (likelier == odds.end() ? 1 : likelier->second) * (1 - talkShare) / double(phrases.size()),
                          spellings, pausedBefore);
            }
        for (const std::string& phrase : overheard)
            if (!leftOut.contains(phrase))
                AddPhrase(WordsOf(phrase), (1 - talkShare) / double(phrases.size()), spellings, pausedBefore);
        if (talk && withLoop) AddTalk(*talk, talkShare);
    }

    /// The decoder keeps a reference of its own.
    fsg_model_t* Get() const { return graph; }
    ~GrammarGraph() { fsg_model_free(graph); }
    GrammarGraph(const GrammarGraph&) = delete;
    GrammarGraph& operator=(const GrammarGraph&) = delete;

private:
    enum : int { Start, End, TalkStart, Talking, FirstPhraseState };

    static double AsPhrases(const TalkLoop* talk) { return talk ? talk->asPhrases : TalkAsPhrases; }

    int32 Log(double probability) const { return int32(logmath_log(logMath, probability) * weight); }

    void Add(int from, int to, double probability, const std::string& word) {
        fsg_model_trans_add(graph, from, to, Log(probability), fsg_model_word_add(graph, word.c_str()));
    }

    void AddPhrase(const std::vector<std::string>& words, double probability, const Spellings& spellings,
                   const std::set<std::string>& pausedBefore) {
        int from = Start;
        for (size_t i = 0; i < words.size(); ++i) {
            const int to = i + 1 == words.size() ? End : nextState++;
            const double odds = i == 0 ? probability : 1;
            Add(from, to, odds, words[i]);
            // Beside the decoder's own silence, far less likely, which it adds to every state.
            if (i + 1 < words.size() && pausedBefore.contains(words[i + 1])) Add(to, to, PauseOdds, "<sil>");
            if (const auto spelt = spellings.find(words[i]); spelt != spellings.end())
                for (const std::vector<std::string>& reading : spelt->second) {
                    int at = from;
                    for (size_t phone = 0; phone < reading.size(); ++phone) {
                        const int next = phone + 1 == reading.size() ? to : nextState++;
                        Add(at, next, phone == 0 ? odds : 1, SpeltWord(words[i], reading[phone]));
                        at = next;
                    }
                }
            from = to;
        }
    }

    void AddTalk(const TalkLoop& talk, double share) {
        fsg_model_null_trans_add(graph, Start, TalkStart, Log(share));
        const double sound = 1 / double(TalkPhones.size());
        const auto addBoth = [&](const std::string& word, double odds) {
            Add(TalkStart, Talking, odds * sound, word);
            Add(Talking, Talking, odds * sound * TalkGoesOn, word);
        };
        for (const char* phone : TalkPhones) addBoth(TalkPhoneWord(phone), 1);
        for (const std::string& word : talk.words) addBoth(word, talk.replies.contains(word) ? 1 : TalkWordOdds);
        fsg_model_null_trans_add(graph, Talking, End, Log(1 - TalkGoesOn));
    }

    logmath_t* logMath;
    float weight;
    fsg_model_t* graph;
    int nextState = FirstPhraseState;
};

/// Where the front end's running mean of the cepstra stands, on average, once it has heard a minute of commands and
/// talk by each of eleven voices, four of one synthesiser and seven of another, at a speaking level (the loudest 10 ms
/// near -14 dB). The model's own starting mean lies far from it (the loudness term by 15), and the running mean drops
/// its start after the first utterance, so a new recogniser heard its speaker's first words normalised by their own
/// mean alone, and missed many that a recogniser which had heard the speaker before hears.
constexpr std::array<mfcc_t, 13> SettledCepstralMean{56.06f,  4.39f, -3.07f, 24.97f, -10.78f, 0.70f, -0.60f,
                                                     -15.11f, 1.42f, -8.22f, 9.15f,  -6.34f,  -2.08f};
/// As many frames as the settled mean counts for at the start of each utterance: a second and a half of speech, so
/// that the utterance moves it part of the way to its own.
constexpr int32 SettledFrames = 150;
/// The level that each utterance is brought to before it is heard on the grammar, that of the settled mean, so that
/// how loud a player's microphone is does not move the loudness term away from it.
constexpr double HeardLevel = -14;

/// Starts the running mean where it settles, as though the front end had already heard some speech. A starting mean
/// given with the decoder's settings would not do: the model's own feature settings overrule it, and it would count
/// for nothing after the first utterance.
void SeedCepstralMean(ps_decoder_t* decoder) {
    cmn_t* cmn = ps_get_feat(decoder)->cmn_struct;
    const size_t length = std::min(size_t(cmn->veclen), SettledCepstralMean.size());
    for (size_t i = 0; i < length; ++i) {
        cmn->cmn_mean[i] = SettledCepstralMean[i];
        cmn->sum[i] = SettledCepstralMean[i] * SettledFrames;
    }
    cmn->nframe = SettledFrames;
}

/// Where the running mean of the cepstra stands, to hear an utterance again from the same start.
class CepstralMeanState {
public:
    explicit CepstralMeanState(ps_decoder_t* decoder) : cmn(ps_get_feat(decoder)->cmn_struct), frames(cmn->nframe) {
        mean.assign(cmn->cmn_mean, cmn->cmn_mean + cmn->veclen);
        sum.assign(cmn->sum, cmn->sum + cmn->veclen);
    }
    void Restore() const {
        std::ranges::copy(mean, cmn->cmn_mean);
        std::ranges::copy(sum, cmn->sum);
        cmn->nframe = frames;
    }

    /// Moves the mean's loudness term as though what the front end has heard since, about `heardFrames` 10 ms frames,
    /// had been heard `shift` louder.
    void ShiftLoudnessSince(double shift, size_t heardFrames) const {
        if (cmn->nframe <= 0) return;
        // Past a few seconds the front end lets its older frames count for less, and the count no longer says how
        // many came since.
        const double added = cmn->nframe >= frames ? double(cmn->nframe - frames) : double(heardFrames);
        const double share = std::min(1.0, added / double(cmn->nframe));
        cmn->cmn_mean[0] = mfcc_t(cmn->cmn_mean[0] + shift * share);
        cmn->sum[0] = mfcc_t(cmn->cmn_mean[0] * cmn->nframe);
    }

private:
    cmn_t* cmn;
    int32 frames;
    std::vector<mfcc_t> mean, sum;
};

/// How much better, per 10 ms frame of the utterance, the heard phrase must fit than the best other phrase, or it is
/// taken for talk: where two commands fit a voice about as well, hearing nothing is better than the wrong command.
/// At half a point, six synthetic voices gave 5 wrong commands where they had given 8, and 200 right ones of 222 where
/// 201.
constexpr double RivalMargin = 0.5;

/// How much speech an English phrase may leave to silence before it must also fit clearly better than talk, and by how
/// much, per 10 ms frame of the utterance. A phrase that leaves some of the loud speech to silence was fitted to part
/// of what was said, and where the loop of talk fits the whole nearly as well, it was talk: "please" heard as "come"
/// with 10 frames left and "and" 0.36 a frame behind, "thanks" as "stay" with 11 and "stay" and two sounds 1.1 behind.
/// At 8 frames and 1.5, fourteen synthetic voices' talk passed for a dog's command 4 times of 560 where 8, and none of
/// 742 commands that twenty-four voices said and the grammar heard right was refused: 10 of them left 8 frames or
/// more, 4 of those with talk as the rival, and the closest fitted 1.6 a frame better than it.
constexpr size_t SpeechLeftBesideTalk = 8;
constexpr double TalkMargin = 1.5;

/// Below that, down to a little more than the first and last sounds' edges that any phrase said alone leaves, talk
/// must fit nearly as well to count against the phrase, by a margin that shrinks with the speech left: so much of a
/// frame's point for each frame left as 1.5 is for 8. A synthetic voice's "yes", heard as "wiener" with 7 frames
/// left, came 0.4 a frame ahead of talk at most, and passed at every place in the frame where it was heard so; of the
/// commands that twenty-four voices said at the usual place and six said at twenty, none that left 3 to 7 frames
/// fitted less than 0.79 a frame better than talk, with 3 left. With 2 left, the same reckoning would refuse a command
/// that fitted 0.33 better.
constexpr size_t LeastSpeechLeftBesideTalk = 3;

/// How much better a phrase that leaves `left` frames of speech to silence must fit than talk, per 10 ms frame.
double TalkMarginBeside(size_t left) {
    if (left < LeastSpeechLeftBesideTalk) return -std::numeric_limits<double>::infinity();
    return TalkMargin * double(std::min(left, SpeechLeftBesideTalk)) / double(SpeechLeftBesideTalk);
}

/// How much better an English phrase must fit than a reply, where a reply is the best other phrase: a reply is said
/// alone as often as any command. Synthetic voices' "please" and "hey" fitted "freeze" and "fetch", read with the
/// model's TH for their F, 0.56 and 0.67 a frame better than themselves, and were taken for them at half a point; at
/// 0.75 neither was, and of the 742 commands that twenty-four voices said and the grammar heard right, one was refused
/// ("let go", 0.53 ahead of "no"). Wherever the words fell in the 10 ms frames, though, replies came closer: said at
/// ten places 2 ms apart by twenty-four voices, "please" passed for "freeze" 0.85 to 0.93 a frame ahead of itself,
/// "hey" for "stay" 0.81 and 0.96 ahead, "sure" for "jump" and "hello" for "kennel" 0.93 and 0.86, 10 of the 129
/// places where talk passed. Of the six usual voices' commands said at twenty places and twenty-four voices' said at
/// the usual one, none that was heard fitted less than 1 a frame better than a reply; at 1.1, three did ("let go"
/// 1.05 ahead of "oh").
constexpr double ReplyMargin = 1;

/// The same for a saying, which holds a command's own word ("come on"): a voice's "come" came 0.88 a frame ahead of
/// it, and commands fit their sayings closer than they fit the replies.
constexpr double SayingMargin = 0.75;

/// How much better another language's phrase must fit than talk that holds the whole of what was said, per 10 ms frame,
/// where it leaves as much speech to silence as makes an English phrase fit the whole 1.5 better than talk: a reply or
/// a saying, or the loop's spelling of the phrase itself with a sound or a word of talk before or after it, which takes
/// the speech left over. Those listeners weigh no other talk, as their commands leave more of their speech to silence
/// than English ones with talk close behind; but a synthetic German voice's "super", a reply, was the dog's "such" with
/// 7 to 10 frames left, the reply or "such" and a vowel as little as 0.07 a frame behind, and a Brazilian one's "como
/// vai" was "komm" with 9 left, "komm" and a Y 0.75 and 0.84 behind. Of the commands that thirteen voices in each of
/// five languages said at the usual place and one voice in each said at twenty, none that left 8 frames or more came
/// less than 1.03 a frame ahead of such talk (a Russian voice's "продолжай", 1.04 ahead of the reply "пока"); with 7
/// left, a Spanish voice's "wiener" came 0.68 ahead of "wiener" and a Y.
constexpr double TalkAroundMargin = 1;

/// The dog's commands that it obeys alike, by sitting. To the English listener they are one command in the check
/// against the others: English voices say "steh" as they say "stay", and one of them fitting nearly as well as the
/// other is no wrong command.
bool SitsTheDog(int command) {
    using enum VoskCommandType;
    const auto type = VoskCommandType(command);
    return type == Sitz || type == Platz || type == Steh || type == SoIstBrav || type == Bleib;
}

/// The same for a phrase heard again on the phrases alone after the grammar left too much of its speech to silence,
/// against the other commands' phrases alone: talk that the loop fitted no better than a short word (French "avec
/// plaisir", Spanish "hace calor", Russian "смотри") fits some phrase as loosely as any other once the loop is gone.
/// At 2, the five languages' tuning voices heard 5 more of their 736 commands and five others 4 more of their 920, and
/// their talk passed for a command 14, 20 and 26 times where 14, 22 and 24; at half a point, talk passed once and
/// twice more than at 2 on the tuning voices and the five others, for one more command.
constexpr double RivalAloneMargin = 2;

/// The languages whose listeners take no rival, in either check, for one where it is a phrase of fewer words than the
/// phrase heard and leaves more speech to silence than a phrase heard may: it was fitted to the heard phrase's first
/// words with the rest left to silence, and could not itself be heard as its command. Synthetic Russian voices' "ко
/// мне" ends on a nasal murmur far below its vowel, which this model's silence fits about as well as its M and N, and
/// the dog's "хоп", read `K OW P`, with the "мне" left to silence (26 or 27 frames of speech) came within the margin of
/// the phrase or a little past it, and it was talk at 13 places of 20 in the frame in digital silence; taken so, at 8,
/// every other word of both tables was heard alike at those places, nine synthetic voices heard their words alike and
/// four held out 2 more of their 108 dog's words, and their talk passed for a command no more often, wherever it fell
/// in the frame.
constexpr std::array<std::string_view, 1> LanguagesWithoutRivalsCutShort{"Русский"};

/// The phrases of a language that end on a stop, which its speakers release: after the vowel the closure falls
/// silent, and the burst that opens it comes well above that silence. This model hears the silence after a vowel as a
/// closure and a release well enough: synthetic French voices' "oh" said alone, the vowel of their "hopp" with neither,
/// was the dog's "hopp" at every place in the frame in a room's faint noise and the travellers' "halte", whose L and T
/// it hears run into the vowel's close, at up to 17 of 20 in digital silence, and their "salut" the travellers'
/// "saute" at up to 14; and no weighing of talk told them apart. Asked for the release, four such voices' "oh" and
/// "salut" were talk at every place, to both listeners and in both rooms, where they had passed for a command at 138
/// and 38 of 320; every hold of both tables by one of them was heard as before, and of the thirteen voices' commands
/// said straight three were lost, a breathy voice's "hopp", "stop" and "rapporte", whose closure its breath fills. Not
/// "gib laut", whose T these voices' "laut" runs into its vowel: it was heard nowhere.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> PhrasesEndingOnAStop{{{"Français", "hopp"},
                                                                                             {"Français", "halte"},
                                                                                             {"Français", "saute"},
                                                                                             {"Français", "stop"},
                                                                                             {"Français", "attaque"},
                                                                                             {"Français", "rapporte"},
                                                                                             {"Français", "reste"}}};

/// The grammar lets silence and noise take any stretch of an utterance, and a voice that sounds breathy to the model
/// had whole sentences heard as a short command with the rest taken for noise. Speech is what comes within 20 dB of
/// the utterance's loudest 10 ms; a phrase said alone leaves little of it to silence, its first and last sounds' edges
/// (16 frames at most of 732 phrases heard right from twenty-four synthetic voices), and talk with a command in it
/// most of a sentence, or of the part of it that the speech detection cut off ("nice one" heard as "wiener" with 38
/// frames left, "see you" as "such" with 21). At 20 where 50, those voices' talk passed for a command 13 times of
/// 1,920 where 16, and 3 of their 24 wrong commands were not given, for no command lost; at 15, two were lost.
constexpr double SpeechBelowLoudest = -20;
constexpr size_t MostSpeechLeftToSilence = 20;
/// The same for another language's speech, which the English model fits less closely, so that more of its longer talk
/// has a short command fitted to one word and the rest left to silence ("hasta luego" heard as "busca"): at 20, the
/// five languages' talk passed for a command 22 times of 800 where it passed 27, and 11 of 400 on voices held out
/// where 21, for one command fewer of 736 said, and two fewer held out. At 12, their talk passed 14 times of 800 where
/// 24 ("merci" as "assis", "salut" as "saute", "сколько стоит" as "стой", each with 14 to 19 frames left), 22 times of
/// a second 800 where 33 and 24 of 1,000 on five other voices where 29, for two commands fewer of those voices' 920
/// and none of the 736; at 8, four more commands were lost.
constexpr size_t MostOtherSpeechLeftToSilence = 12;

/// How much speech a phrase heard again on the phrases alone may leave to silence. The grammar hears a phrase said in
/// another language now and then with a sound or a word of talk at one end ("echado" and an L, "quieto" and a vowel,
/// "warte" and "gut"), and so as talk; heard again without the loop, it is the phrase where the second pass hears the
/// same phrase and leaves no more than this to silence. At 8, the five languages' tuning voices were heard 532 times
/// of their 736 commands where 521, and their talk passed for a command 16 times of 800 as before; at 12 and 20, talk
/// passed once and 4 times more ("bom dia" as "bleib" and a vowel).
constexpr size_t MostLeftToSilenceHeardAgain = 8;

/// The sound just before the front end notices speech, heard with the utterance: its first consonant starts there.
constexpr size_t LeadSamples = 16000 * 3 / 10;
/// Longer than any phrase said slowly: what goes on for longer is talk, and is not worth hearing again.
constexpr size_t LongestUtterance = 16000 * 6;

/// An utterance whose loudest 10 ms stay below this, against full scale, is no speech that could command anything
/// (a command must be 25 dB louder), but noise that the speech detection took for speech. Brought up to the heard
/// level like speech, 0.6 s of a faint hiss before "wait", "thanks" and "dance" was heard by the dog's listener as
/// "sit", and the running mean that it had moved heard the "dance" after as "down".
constexpr double QuietestSpeech = -50;

/// The mean square of the utterance's loudest 10 ms.
double LoudestPower(const std::vector<int16_t>& utterance) {
    constexpr size_t Frame = 160;
    double loudest = 0;
    for (size_t at = 0; at + Frame <= utterance.size(); at += Frame) {
        double energy = 0;
        for (size_t i = at; i < at + Frame; ++i) energy += double(utterance[i]) * utterance[i];
        loudest = std::max(loudest, energy / Frame);
    }
    return loudest;
}

bool IsTooQuietForSpeech(const std::vector<int16_t>& utterance) {
    return LoudestPower(utterance) < std::pow(10, QuietestSpeech / 10) * 32768.0 * 32768.0;
}

/// Scales the utterance so that its loudest 10 ms are at `HeardLevel`, and gives the factor.
double BringToHeardLevel(std::vector<int16_t>& utterance) {
    const double loudest = LoudestPower(utterance);
    if (loudest <= 0) return 1;
    const double scale = std::pow(10, HeardLevel / 20) * 32768 / std::sqrt(loudest);
    for (int16_t& sample : utterance) sample = int16_t(std::clamp(sample * scale, -32768.0, 32767.0));
    return scale;
}

/// How much louder than the room's noise a 10 ms frame must be to count towards the running mean of the cepstra, and
/// how far below the utterance's loudest 10 ms a frame still counts however loud the room is: the F of "fuss" comes
/// 25 dB below its vowel. The room is what the last frames of the utterance hold, which the speech detection took for
/// silence (the utterance goes on for 25 frames after its last sound), where it is as loud as in the frames before
/// them: a sound that fades there is the close of the word as the suppressor lets it go, which the listeners' figures
/// were tuned with, and no room.
constexpr double AboveTheRoom = 10, BelowTheLoudest = -35, SteadyRoom = 3;
constexpr size_t RoomFrames = 15;

/// The median of the powers.
double MedianOf(std::vector<double> powers) {
    std::ranges::nth_element(powers, powers.begin() + long(powers.size() / 2));
    return powers[powers.size() / 2];
}

/// The mean square of each whole 10 ms frame.
std::vector<double> FramePowers(const std::vector<int16_t>& utterance) {
    constexpr size_t Frame = 160;
    std::vector<double> powers(utterance.size() / Frame);
    for (size_t frame = 0; frame < powers.size(); ++frame) {
        for (size_t i = frame * Frame; i < (frame + 1) * Frame; ++i)
            powers[frame] += double(utterance[i]) * utterance[i];
        powers[frame] /= Frame;
    }
    return powers;
}

/// How far below the utterance's loudest 10 ms the closure falls, and how far above the quietest frame of it the
/// release comes, while it is no further below the loudest than the second figure. Synthetic French voices' "hopp"
/// and "halte" close to digital silence or to a room's noise 50 dB and more below their vowel, and release 22 to 33 dB
/// below it; their "oh" fades into the silence or the noise and rises from it no more than the noise does.
constexpr double ClosureBelowLoudest = -25, ReleaseAboveClosure = 6, ReleaseBelowLoudest = -45;

/// Whether the utterance, after its loudest 10 ms, falls to a closure and rises from it again, as a stop's release.
bool ReleasesAStop(const std::vector<int16_t>& utterance) {
    const std::vector<double> powers = FramePowers(utterance);
    if (powers.empty()) return false;
    const auto loudest = std::ranges::max_element(powers);
    const double closure = *loudest * std::pow(10, ClosureBelowLoudest / 10),
                 release = *loudest * std::pow(10, ReleaseBelowLoudest / 10);
    double quietest = *loudest;
    for (auto frame = loudest; frame != powers.end(); ++frame) {
        if (quietest <= closure && *frame >= release && *frame >= quietest * std::pow(10, ReleaseAboveClosure / 10))
            return true;
        quietest = std::min(quietest, *frame);
    }
    return false;
}

/// The utterance with the frames that hold no more than the room's noise made digital silence; nothing where the room
/// is digital silence already, or the utterance too short to tell.
std::optional<std::vector<int16_t>> WithoutTheRoom(const std::vector<int16_t>& utterance) {
    constexpr size_t Frame = 160;
    const std::vector<double> powers = FramePowers(utterance);
    if (powers.size() < 2 * RoomFrames) return std::nullopt;
    const auto end = powers.end();
    const double room = MedianOf({end - long(RoomFrames), end}),
                 before = MedianOf({end - long(2 * RoomFrames), end - long(RoomFrames)});
    if (room <= 0 || before > room * std::pow(10, SteadyRoom / 10)) return std::nullopt;
    const double quietest =
        std::min(room * std::pow(10, AboveTheRoom / 10), std::ranges::max(powers) * std::pow(10, BelowTheLoudest / 10));
    std::vector<int16_t> speech(utterance.begin(), utterance.begin() + long(powers.size() * Frame));
    for (size_t frame = 0; frame < powers.size(); ++frame)
        if (powers[frame] < quietest)
            std::fill(speech.begin() + long(frame * Frame), speech.begin() + long((frame + 1) * Frame), int16_t(0));
    return speech;
}

/// How far below the heard level lies the faint rumble that the recogniser hears under an utterance, and the pole of
/// the filter that makes white noise a rumble: one of the first order, at about 270 Hz. A microphone always hears a
/// room, but what reaches the recogniser is often digital silence: the frames that push-to-talk or the gate left
/// closed, the silence fed while nobody speaks, a synthesiser's file, whose stops are zeros inside the word too. Frames
/// of zeros have no spectrum, and the model's silence was learnt from rooms: an utterance's first sound, the S of
/// "search" or the H of "heel", came out as the burst of a T ("to", "tea"). Under the whole of an English utterance,
/// ten synthetic voices' general commands were heard 85 times of 90 where 84 with the rumble before the first sound
/// alone, their dog's words 223 of 280 where 219, and their talk passed for a command 1 and 3 times of 400 where 2 and
/// 7. At 56 dB below, more was heard still, but the travellers took one voice's "down" for "dance" and another's "come"
/// for "jump".
constexpr double RumbleBelowHeard = -60, RumblePole = 0.9;

/// Gives the utterance a rumble, the same every time, so that what is heard does not hang on chance: under all of it,
/// or from its start up to its last sound. The other languages' listeners have it only up to there: over the digital
/// silence after the French "attends", the frames after the word fitted the release of a K better than silence, and
/// the dog was told to attack. Up to the last sound, their tuning voices heard 521 of their 736 commands where 492
/// with the rumble before the first sound alone.
void Rumble(std::vector<int16_t>& utterance, bool throughout) {
    const auto end =
        throughout ? utterance.end() : std::ranges::find_if(utterance.rbegin(), utterance.rend(), [](int16_t sample) {
                                           return sample != 0;
                                       }).base();
    // Uniform noise in [-1, 1] has a mean square of a third, and the low-pass keeps (1 - p) / (1 + p) of it.
    const double amplitude = std::pow(10, (HeardLevel + RumbleBelowHeard) / 20) * 32768 * std::sqrt(3.0) *
                             std::sqrt((1 + RumblePole) / (1 - RumblePole));
    uint32_t state = 12345;
    double rumble = 0;
    for (auto sample = utterance.begin(); sample != end; ++sample) {
        state = state * 1664525u + 1013904223u;
        rumble = RumblePole * rumble + (1 - RumblePole) * (double(state) / 4294967296.0 * 2 - 1) * amplitude;
        *sample = int16_t(std::clamp(*sample + rumble, -32768.0, 32767.0));
    }
}

/// How far the loudness term of the cepstra moves for speech made `scale` times louder: the log of each of the 25
/// filters' power grows by twice the log of the factor, and the term is their sum over the square root of 25.
double LoudnessShift(double scale) {
    return 2 * std::log(scale) * 25 / std::sqrt(25.0);
}

/// Listens with the front end's speech detection as the audio comes, on a graph of a single sound, so that the live
/// pass costs little; once the speaker stops, the utterance is heard again as a whole on the grammar. Heard as a
/// whole, 143 of 168 of the dog's words are heard where 137 were live.
class SphinxRecognizer final : public SpeechRecognizer {
public:
    /// With `hearAgain`, the decoder has the search of the phrases alone; with `sittingAlike`, the dog's sitting
    /// commands are one in the check against the other commands; with `weighsTalk`, a phrase that leaves some speech
    /// to silence is weighed against talk in that check as well, and a reply counts for more in it.
    SphinxRecognizer(Decoder grammar, std::vector<std::string> phraseList, TalkLoop talkLoop,
                     std::vector<std::string> overheardList, std::map<std::string, double> oddsIn,
                     PhraseCommands commandsIn, size_t mostLeftToSilence, bool rumbleThroughout, bool hearAgain,
                     bool sittingAlike, bool weighsTalk, bool rivalsCutShortAreNone, Spellings spellingsIn,
                     std::set<std::string> pausedBeforeIn, std::map<std::string, size_t> startsOfOverheardIn,
                     std::map<std::string, std::pair<std::string, size_t>> begunByOverheardIn,
                     std::set<std::string> endingOnAStopIn)
        : decoder(std::move(grammar)), phrases(phraseList.begin(), phraseList.end()), phraseList(std::move(phraseList)),
          overheard(std::move(overheardList)), talk(std::move(talkLoop)), odds(std::move(oddsIn)),
          commands(std::move(commandsIn)), mostLeftToSilence(mostLeftToSilence), rumbleThroughout(rumbleThroughout),
          hearAgain(hearAgain), sittingAlike(sittingAlike), weighsTalk(weighsTalk),
          rivalsCutShortAreNone(rivalsCutShortAreNone), spellings(std::move(spellingsIn)),
          pausedBefore(std::move(pausedBeforeIn)), startsOfOverheard(std::move(startsOfOverheardIn)),
          begunByOverheard(std::move(begunByOverheardIn)), endingOnAStop(std::move(endingOnAStopIn)) {
        StartListening();
    }
    ~SphinxRecognizer() override { ps_end_utt(decoder.get()); }

    bool AcceptWaveform(std::span<const int16_t> samples) override {
        ps_process_raw(decoder.get(), samples.data(), samples.size(), FALSE, FALSE);
        const bool inSpeech = ps_get_in_speech(decoder.get());
        if (inSpeech && !wasInSpeech) utterance = std::exchange(lead, {});
        if (inSpeech || wasInSpeech) {
            if (utterance.size() < LongestUtterance) utterance.insert(utterance.end(), samples.begin(), samples.end());
        } else {
            lead.insert(lead.end(), samples.begin(), samples.end());
            if (lead.size() > LeadSamples) lead.erase(lead.begin(), lead.end() - long(LeadSamples));
        }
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

    /// Talk, or a phrase with talk around it, is reported as "[unk]".
    void FinishUtterance() {
        ps_end_utt(decoder.get());
        std::string text;
        bool isPhrase = false;
        if (!IsTooQuietForSpeech(utterance) && utterance.size() < LongestUtterance) {
            CountSpeechAloneInTheMean();
            const double scale = BringToHeardLevel(utterance);
            // Before the rumble, which would fill the closure, and only where a phrase asks for it.
            const bool releasesAStop = endingOnAStop.empty() || ReleasesAStop(utterance);
            Rumble(utterance, rumbleThroughout);
            // The live pass moved the running mean with the speech as loud as the microphone made it: moved as
            // though it had heard it at the heard level, the mean follows the speaker and not the microphone's level.
            listeningFrom->ShiftLoudnessSince(LoudnessShift(scale), utterance.size() / 160);
            const CepstralMeanState before(decoder.get());
            Heard heard = HearOn(GrammarSearch);
            if (hearAgain && !phrases.contains(heard.text)) HearFlankedPhraseAgain(heard, before);
            if (hearAgain && heard.leftToSilence > mostLeftToSilence) HearCutShortAgain(heard, before);
            text = heard.text;
            // The overheard start of a phrase, with the rest of it left to silence, is that phrase, and no rival.
            std::string start;
            size_t mostLeft = mostLeftToSilence;
            if (const auto begun = begunByOverheard.find(text);
                begun != begunByOverheard.end() && heard.leftToSilence >= LeastSpeechLeftOfWordBegunOverheard) {
                start = std::exchange(text, begun->second.first);
                mostLeft = std::max(mostLeft, begun->second.second);
            }
            isPhrase = phrases.contains(text) && heard.leftToSilence <= mostLeft &&
                       !(startsOfOverheard.contains(text) && heard.leftToSilence >= startsOfOverheard.at(text)) &&
                       (releasesAStop || !endingOnAStop.contains(text));
            if (isPhrase && !Unmistakable(text, heard.score, heard.leftToSilence, before, start)) isPhrase = false;
        }
        utterance.clear();
        nlohmann::json alternative{{"confidence", isPhrase ? 1.f : 0.f}, {"text", isPhrase ? text : "[unk]"}};
        result = nlohmann::json{{"alternatives", nlohmann::json::array({alternative})}}.dump();
        StartListening();
    }

    /// Counts the utterance in the running mean again, from where it stood as the live pass began, with the room's
    /// noise around the speech made digital silence. The front end leaves frames with no energy out of its mean, so
    /// that after digital silence the mean has moved with the speech alone; the frames of a room's noise before and
    /// after it, however faint, were counted as well, and moved it towards the noise.
    void CountSpeechAloneInTheMean() {
        const std::optional<std::vector<int16_t>> speech = WithoutTheRoom(utterance);
        if (!speech) return;
        listeningFrom->Restore();
        ps_set_search(decoder.get(), ListeningSearch);
        ps_start_utt(decoder.get());
        ps_process_raw(decoder.get(), speech->data(), speech->size(), FALSE, TRUE);
        ps_end_utt(decoder.get());
    }

    /// Listens for the next utterance with the running mean of the cepstra where it settles, as a new recogniser
    /// does. Carried on from the utterances before, the mean came to be that of the last few commands, each counted
    /// twice, and a word said again and again was normalised by its own sounds: synthetic voices' "down", "stay" and
    /// "sit", said eight times each to one listener, were heard the first time and then hardly ever.
    void StartListening() {
        ps_set_search(decoder.get(), ListeningSearch);
        ps_start_utt(decoder.get());
        SeedCepstralMean(decoder.get());
        listeningFrom.emplace(decoder.get());
    }

    /// What a search heard in the whole utterance: its text, how well it fits, its words without silence and noise,
    /// and how much speech they leave to silence.
    struct Heard {
        std::string text;
        int32 score = 0;
        std::vector<std::string> words;
        size_t leftToSilence = 0;
        /// The frames of the first word heard, first and last.
        std::pair<int, int> firstWord{-1, -1};
    };

    Heard HearOn(const char* search) {
        Heard heard;
        heard.text = Decode(search, &heard.score);
        std::string spelling;
        for (ps_seg_t* segment = ps_seg_iter(decoder.get()); segment; segment = ps_seg_next(segment)) {
            std::string word = ps_seg_word(segment);
            if (word.empty() || std::string_view("<[(").find(word[0]) != std::string_view::npos) continue;
            // A reading other than the first is spelt with its number, "steh(2)".
            if (const size_t variant = word.find('('); variant != std::string::npos) word.resize(variant);
            // A word heard sound by sound is one word, as in the text.
            if (const size_t at = word.find('@'); at != std::string::npos) {
                word.resize(at);
                if (word == spelling) continue;
                spelling = word;
            } else {
                spelling.clear();
            }
            if (heard.words.empty()) ps_seg_frames(segment, &heard.firstWord.first, &heard.firstWord.second);
            heard.words.push_back(std::move(word));
        }
        heard.leftToSilence = SpeechLeftToSilence();
        return heard;
    }

    /// The phrase whose words the heard ones are, with one more before or after them, a sound or a word of talk.
    std::optional<std::string> FlankedPhrase(const std::vector<std::string>& words) const {
        for (const std::string& phrase : phraseList) {
            const std::vector<std::string> own = WordsOf(phrase);
            if (words.size() != own.size() + 1) continue;
            if (std::equal(own.begin(), own.end(), words.begin()) ||
                std::equal(own.begin(), own.end(), words.begin() + 1))
                return phrase;
        }
        return std::nullopt;
    }

    /// A phrase heard with a sound or a word of talk at one end is heard again on the phrases alone, from the same
    /// running mean, and is that phrase where the second pass hears it alone and leaves little speech to silence.
    void HearFlankedPhraseAgain(Heard& heard, const CepstralMeanState& before) {
        const std::optional<std::string> flanked = FlankedPhrase(heard.words);
        if (!flanked) return;
        const CepstralMeanState after(decoder.get());
        before.Restore();
        Heard alone = HearOn(PhrasesAloneSearch);
        if (alone.text == *flanked && alone.leftToSilence <= MostLeftToSilenceHeardAgain) heard = std::move(alone);
        after.Restore();
    }

    /// A word heard as its first syllable, with the rest of its speech left to silence, is heard again on the phrases
    /// alone, from the same running mean: the loop's short words and single sounds fit a loud first syllable better
    /// than the word's own sounds fit a quiet second one ("дальше" as "да", "место" as a vowel). It is that phrase
    /// where the second pass leaves little speech to silence and no other command's phrase fits it nearly as well.
    void HearCutShortAgain(Heard& heard, const CepstralMeanState& before) {
        const CepstralMeanState after(decoder.get());
        before.Restore();
        Heard alone = HearOn(PhrasesAloneSearch);
        after.Restore();
        if (rivalsCutShortAreNone && phrases.contains(alone.text) && alone.leftToSilence > MostLeftToSilenceHeardAgain)
            HearWithoutCutShort(alone, before);
        if (phrases.contains(alone.text) && alone.leftToSilence <= MostLeftToSilenceHeardAgain &&
            UnmistakableAlone(alone.text, alone.score, before))
            heard = std::move(alone);
    }

    /// Where the phrases alone heard a phrase with too much of the speech left to silence, the other phrases alone may
    /// hear one of more words over the same first word that leaves little: the first was fitted to that word alone.
    /// Synthetic Russian voices' "ко мне" was "хоп" over its "ко" with the "мне" left to silence, on the grammar and on
    /// the phrases alone, at 7 places of 20 in the frame in digital silence; heard again so, it was the dog's word at 2
    /// of them, every other word of both tables was heard alike at those places, thirteen such voices heard their words
    /// alike but one more of 135 dog's words, and their talk passed for a command no more often, wherever it fell in
    /// the frame. The same first word is where each begins and ends within this many frames: without it, a held-out
    /// voice's "где туалет", heard as "блайб" over its second word, was "гиб лаут".
    static constexpr int SameWordFrames = 3;
    void HearWithoutCutShort(Heard& alone, const CepstralMeanState& before) {
        const std::set<std::string> same = PhrasesOfSameCommand(alone.text);
        const std::string search = std::string(RivalAloneSearch) + " " + *same.begin();
        if (!rivalSearches.contains(search) && !RegisterRivals(search, same, false)) return;
        const CepstralMeanState after(decoder.get());
        before.Restore();
        Heard other = HearOn(search.c_str());
        after.Restore();
        if (phrases.contains(other.text) && other.leftToSilence <= MostLeftToSilenceHeardAgain &&
            WordsOf(other.text).size() > WordsOf(alone.text).size() &&
            std::abs(other.firstWord.first - alone.firstWord.first) <= SameWordFrames &&
            std::abs(other.firstWord.second - alone.firstWord.second) <= SameWordFrames)
            alone = std::move(other);
    }

    /// How many 10 ms frames of the utterance that are loud enough to be speech the words heard leave to silence and
    /// noise.
    size_t SpeechLeftToSilence() {
        constexpr size_t Frame = 160;
        const size_t frames = utterance.size() / Frame;
        if (frames == 0) return 0;
        std::vector<double> energy(frames);
        for (size_t frame = 0; frame < frames; ++frame)
            for (size_t i = frame * Frame; i < (frame + 1) * Frame; ++i)
                energy[frame] += double(utterance[i]) * utterance[i];
        // The search counts frames on from earlier utterances, and its last segment ends with this one.
        std::vector<std::pair<int, int>> words;
        int end = 0;
        for (ps_seg_t* segment = ps_seg_iter(decoder.get()); segment; segment = ps_seg_next(segment)) {
            int from = 0, to = 0;
            ps_seg_frames(segment, &from, &to);
            end = std::max(end, to + 1);
            const char* word = ps_seg_word(segment);
            if (word && std::string_view("<[(").find(word[0]) == std::string_view::npos) words.emplace_back(from, to);
        }
        const int start = end - int(frames);
        std::vector<bool> inWord(frames);
        for (const auto& [from, to] : words)
            for (int frame = std::max(0, from - start); frame <= to - start && size_t(frame) < frames; ++frame)
                inWord[size_t(frame)] = true;
        const double speech = std::ranges::max(energy) * std::pow(10, SpeechBelowLoudest / 10);
        size_t left = 0;
        for (size_t frame = 0; frame < frames; ++frame) left += !inWord[frame] && energy[frame] >= speech;
        return left;
    }

    /// Whether the phrase heard fits the utterance clearly better than any phrase of another command, heard again on
    /// those phrases alone, from the same running mean; and, where it leaves some speech to silence and talk is weighed
    /// against it, better than talk too. The overheard phrase `start`, where the phrase was heard as it, is no rival.
    bool Unmistakable(const std::string& heard, int32 score, size_t leftToSilence, const CepstralMeanState& before,
                      const std::string& start = {}) {
        std::set<std::string> same = PhrasesOfSameCommand(heard);
        if (!start.empty()) same.insert(start);
        if (sittingAlike && commands.contains(heard) && SitsTheDog(commands.at(heard)))
            for (const std::string& phrase : phraseList)
                if (commands.contains(phrase) && SitsTheDog(commands.at(phrase))) same.insert(phrase);
        if (same.size() == phraseList.size()) return true;
        const CepstralMeanState after(decoder.get());
        before.Restore();
        // Each command's rivals make a search of their own, made when the command is first heard, as making one takes
        // longer than hearing a phrase with it.
        const std::string search = std::string(RivalSearch) + " " + *same.begin() + (start.empty() ? "" : " " + start);
        bool unmistakable = true;
        if (rivalSearches.contains(search) || RegisterRivals(search, same)) {
            int32 rivalScore = 0;
            std::string rival = Decode(search.c_str(), &rivalScore);
            // Where the rivals' search found no way through, it follows them as widely as the phrases alone are, and
            // talk found only so is weighed against the phrase wherever it lies.
            const bool widened = weighsTalk && rival.empty() && HearRivalsWidely(search, same, rival, rivalScore);
            const double frames = double(utterance.size()) / 160;
            // What the talk loop spells as a phrase left out is talk; an overheard phrase is a rival as a phrase is.
            bool rivalPhrase = phrases.contains(rival) || std::ranges::find(overheard, rival) != overheard.end();
            const double margin = double(score - rivalScore) / frames;
            if (rivalPhrase && !same.contains(rival) && CutShort(rival, heard, mostLeftToSilence)) {
                rival.clear();
                rivalPhrase = false;
            }
            // A search that found no way through at all says nothing against the phrase.
            const bool talkFitsNearly = weighsTalk && !rivalPhrase && !rival.empty() &&
                                        margin < (widened ? TalkMargin : TalkMarginBeside(leftToSilence));
            const double needed = !weighsTalk || !talk.replies.contains(rival) ? RivalMargin
                                  : talk.sayings.contains(rival)               ? SayingMargin
                                                                               : ReplyMargin;
            unmistakable = same.contains(rival) || (rivalPhrase ? margin >= needed : !talkFitsNearly);
            // Another language's phrase that leaves much of the speech to silence was fitted to part of what was said.
            const bool talkAround = !weighsTalk && leftToSilence >= SpeechLeftBesideTalk &&
                                    (talk.replies.contains(rival) || FlankedPhrase(WordsOf(rival)) == heard);
            if (talkAround && margin < TalkAroundMargin) unmistakable = false;
        }
        after.Restore();
        return unmistakable;
    }

    /// Whether the phrase heard on the phrases alone fits the utterance clearly better than any phrase of another
    /// command or any overheard one, heard again on those alone, from the same running mean.
    bool UnmistakableAlone(const std::string& heard, int32 score, const CepstralMeanState& before) {
        const std::set<std::string> same = PhrasesOfSameCommand(heard);
        if (same.size() == phraseList.size() && overheard.empty()) return true;
        const CepstralMeanState after(decoder.get());
        before.Restore();
        const std::string search = std::string(RivalAloneSearch) + " " + *same.begin();
        bool unmistakable = true;
        if (rivalSearches.contains(search) || RegisterRivals(search, same, false)) {
            int32 rivalScore = 0;
            const std::string rival = Decode(search.c_str(), &rivalScore);
            const double frames = double(utterance.size()) / 160;
            unmistakable = rival.empty() || double(score - rivalScore) >= RivalAloneMargin * frames ||
                           CutShort(rival, heard, MostLeftToSilenceHeardAgain);
        }
        after.Restore();
        return unmistakable;
    }

    /// Whether the rival just heard is a phrase of fewer words than the phrase heard that leaves more than `mostLeft`
    /// of the speech to silence, where that is no rival.
    bool CutShort(const std::string& rival, const std::string& heard, size_t mostLeft) {
        return rivalsCutShortAreNone && WordsOf(rival).size() < WordsOf(heard).size() &&
               SpeechLeftToSilence() > mostLeft;
    }

    /// The phrase and the other phrases of its command.
    std::set<std::string> PhrasesOfSameCommand(const std::string& heard) const {
        std::set<std::string> same;
        const auto command = commands.find(heard);
        for (const std::string& phrase : phraseList)
            if (phrase == heard ||
                (command != commands.end() && commands.contains(phrase) && commands.at(phrase) == command->second))
                same.insert(phrase);
        return same;
    }

    /// Without the loop, the rivals are the other phrases alone, followed as widely as the phrases alone are; with it
    /// and `wide`, followed as widely too.
    bool RegisterRivals(const std::string& search, const std::set<std::string>& leftOut, bool withLoop = true,
                        bool wide = false) {
        const GrammarGraph rivals(decoder.get(), phraseList, &talk, leftOut, overheard, odds, withLoop,
                                  withLoop ? spellings : Spellings{}, pausedBefore);
        if (!(withLoop && !wide ? ps_set_fsg(decoder.get(), search.c_str(), rivals.Get()) >= 0
                                : SetSearchWithWideBeams(decoder.get(), search.c_str(), rivals.Get())))
            return false;
        rivalSearches.insert(search);
        return true;
    }

    /// The rivals of the phrases `same` with the loop, followed as widely as the phrases alone are: whether a way
    /// through was found, and what it heard.
    bool HearRivalsWidely(const std::string& search, const std::set<std::string>& same, std::string& rival,
                          int32& rivalScore) {
        const std::string wide = search + " widely";
        if (!rivalSearches.contains(wide) && !RegisterRivals(wide, same, true, true)) return false;
        rival = Decode(wide.c_str(), &rivalScore);
        return !rival.empty();
    }

    /// What the search heard in the whole utterance, and how well it fits.
    std::string Decode(const char* search, int32* score) {
        ps_set_search(decoder.get(), search);
        ps_start_utt(decoder.get());
        ps_process_raw(decoder.get(), utterance.data(), utterance.size(), FALSE, TRUE);
        ps_end_utt(decoder.get());
        const char* hypothesis = ps_get_hyp(decoder.get(), score);
        return hypothesis ? Unspelt(hypothesis) : "";
    }

    /// The words heard, a word heard sound by sound given as the word.
    static std::string Unspelt(const std::string& hypothesis) {
        std::string text, spelling;
        for (const std::string& word : WordsOf(hypothesis)) {
            const size_t at = word.find('@');
            if (at == std::string::npos) {
                spelling.clear();
            } else if (word.compare(0, at, spelling) == 0 && at == spelling.size()) {
                continue;
            } else {
                spelling = word.substr(0, at);
            }
            text += (text.empty() ? "" : " ") + (at == std::string::npos ? word : spelling);
        }
        return text;
    }

    Decoder decoder;
    std::set<std::string> phrases;
    std::vector<std::string> phraseList, overheard;
    TalkLoop talk;
    std::map<std::string, double> odds;
    PhraseCommands commands;
    size_t mostLeftToSilence;
    bool rumbleThroughout, hearAgain, sittingAlike, weighsTalk, rivalsCutShortAreNone;
    Spellings spellings;
    std::set<std::string> pausedBefore;
    std::map<std::string, size_t> startsOfOverheard;
    std::map<std::string, std::pair<std::string, size_t>> begunByOverheard;
    std::set<std::string> endingOnAStop;
    std::set<std::string> rivalSearches;
    /// Where the running mean stood as the live pass began listening.
    std::optional<CepstralMeanState> listeningFrom;
    bool wasInSpeech = false;
    std::vector<int16_t> lead, utterance;
    std::string result = Empty();
};

} // namespace

std::optional<SphinxSpeechModel> SphinxSpeechModel::Load(std::string language) {
    // Its log is one stream for the whole process: a decoder given a log file of its own would close the file under
    // the others' feet when it goes. So there is none at all.
    static std::once_flag quiet;
    std::call_once(quiet, [] { err_set_logfp(nullptr); });
    if (!std::filesystem::exists(InstalledModel / "en-us" / "mdef")) return std::nullopt;
    return SphinxSpeechModel(InstalledModel, std::move(language));
}

std::unique_ptr<SpeechRecognizer> SphinxSpeechModel::NewRecognizer(std::string_view grammar, int,
                                                                   const PhraseCommands& commands) {
    std::vector<std::string> phrases = PhrasesOf(grammar);
    // Another language's listener hears that language's small talk, where English words would swallow its short
    // commands ("komm" heard as "cool", "steh" as "to").
    const OwnTalk own = OwnTalkOf(language);
    TalkLoop talk;
    std::set<std::string> smallTalk(TalkWords.begin(), TalkWords.end());
    if (!own.words.empty()) {
        smallTalk = {own.words.begin(), own.words.end()};
        talk.replies = {own.replies.begin(), own.replies.end()};
    } else {
        talk.replies = {Replies.begin(), Replies.end()};
    }
    for (const auto& [name, asPhrases] : TalkAsPhrasesOfLanguages)
        if (name == language) talk.asPhrases = asPhrases;
    std::set<std::string> words = smallTalk;
    for (const std::string& phrase : phrases)
        for (std::string& word : WordsOf(phrase)) words.insert(std::move(word));
    // The other listener's phrases in this language are heard as talk, each as likely as a phrase, where the talk
    // words lack them as they lack all but the English and the dog's German: without them the French dog's listener
    // heard "attends" as "attaque", and the travellers' Portuguese one "senta" as "siga". The English ones too, though
    // the talk words hold theirs: with the grammar's odds counted for more, a word of talk no longer kept the
    // travellers' listener from hearing a handler's "down" as "dance", nor "come" as "jump".
    std::vector<std::string> overheard;
    for (const auto& [phrase, command] : commands)
        if (command == OverheardPhrase && std::ranges::find(phrases, phrase) == phrases.end() &&
            (own.words.empty() || std::ranges::any_of(WordsOf(phrase), [&](const std::string& word) {
                 return !smallTalk.contains(word);
             }))) {
            overheard.push_back(phrase);
            for (std::string& word : WordsOf(phrase)) words.insert(std::move(word));
        }

    // A language's commonest replies are said alone as often as any command, and as likely as a phrase: "olá" is no
    // "hopp", nor "desculpa" "such".
    const std::span<const std::string_view> replies =
        own.words.empty() ? std::span<const std::string_view>(Replies) : std::span<const std::string_view>(own.replies);
    for (const std::string_view reply : replies)
        if (std::ranges::find(phrases, reply) == phrases.end() &&
            std::ranges::find(overheard, reply) == overheard.end())
            overheard.emplace_back(reply);
    // And its commonest sayings, as likely as a reply; the loop holds their words.
    const std::span<const std::string_view> sayings = own.words.empty()
                                                          ? std::span<const std::string_view>(EnglishSayings)
                                                          : std::span<const std::string_view>(own.sayings);
    for (const std::string_view saying : sayings) {
        overheard.emplace_back(saying);
        talk.replies.emplace(saying);
        talk.sayings.emplace(saying);
        for (std::string& word : WordsOf(std::string(saying))) words.insert(std::move(word));
    }
    std::multimap<std::string, std::string> entries = DictionaryEntries(modelFolder / "cmudict-en-us.dict", words);
    for (const auto& [word, phones] : DictionaryReadingsNotSaid(language))
        std::erase_if(entries, [&](const auto& entry) { return entry.first == word && entry.second == phones; });
    for (const auto& [word, phones] : OwnPronunciations(language))
        if (words.contains(std::string(word))) entries.emplace(word, phones);
    // A phrase with a word that nobody can pronounce cannot be listened for.
    const auto unspeakable = [&](const std::string& phrase) {
        return std::ranges::any_of(WordsOf(phrase), [&](const std::string& word) { return !entries.contains(word); });
    };
    std::erase_if(phrases, unspeakable);
    std::erase_if(overheard, unspeakable);
    if (phrases.empty()) return nullptr;
    // The phrases' words are talk too, as any word: said alone, a phrase is far likelier than a word of talk and is
    // heard as the command, but "come on" is talk and not "come" with a trailing sound.
    for (const std::string& word : words)
        if (entries.contains(word)) talk.words.push_back(word);

    Decoder decoder = NewGrammarDecoder(modelFolder, own.words.empty() ? EnglishLanguageWeight : LanguageWeight);
    if (!decoder) return nullptr;
    std::map<std::string, int> variants;
    for (const auto& [word, phones] : entries) {
        const int variant = ++variants[word];
        const std::string name = variant == 1 ? word : word + "(" + std::to_string(variant) + ")";
        ps_add_word(decoder.get(), name.c_str(), phones.c_str(), FALSE);
    }
    for (const char* phone : TalkPhones) ps_add_word(decoder.get(), TalkPhoneWord(phone).c_str(), phone, FALSE);
    // Some words of the phrases may also be heard sound by sound, as the loop spells them.
    Spellings spellings;
    const std::span<const std::string_view> spelt =
        own.words.empty() ? std::span<const std::string_view>(SpeltEnglishWords) : SpeltOtherWords;
    for (const std::string_view spelling : spelt) {
        const std::string word(spelling);
        if (!words.contains(word) ||
            std::ranges::find(WholeWordsOfLanguages, std::pair<std::string_view, std::string_view>(language, word)) !=
                WholeWordsOfLanguages.end())
            continue;
        for (auto [at, end] = entries.equal_range(word); at != end; ++at) {
            std::vector<std::string> reading = WordsOf(at->second);
            std::vector<std::vector<std::string>>& readings = spellings[word];
            if (reading.size() < 2 || std::ranges::find(readings, reading) != readings.end()) continue;
            for (const std::string& phone : reading)
                ps_add_word(decoder.get(), SpeltWord(word, phone).c_str(), phone.c_str(), FALSE);
            readings.push_back(std::move(reading));
        }
    }
    std::map<std::string, double> odds;
    if (own.words.empty())
        for (const auto& [phrase, likelier] : LikelierEnglishPhrases) odds.emplace(phrase, likelier);
    for (const auto& [name, phrase, likelier] : LikelierPhrasesOfLanguages)
        if (name == language) odds.emplace(phrase, likelier);
    // An English speaker may pause before a phrase's longer word after its first.
    std::set<std::string> pausedBefore;
    if (own.words.empty())
        for (const std::vector<std::string>* list : {&phrases, &overheard})
            for (const std::string& phrase : *list) {
                const std::vector<std::string> phraseWords = WordsOf(phrase);
                for (size_t i = 1; i < phraseWords.size(); ++i)
                    for (auto [at, end] = entries.equal_range(phraseWords[i]); at != end; ++at)
                        if (SyllablesOf(at->second) >= PausedWordSyllables) pausedBefore.insert(phraseWords[i]);
            }
    for (const auto& [name, word] : PausedBeforeOfLanguages)
        if (name == language) pausedBefore.emplace(word);
    std::map<std::string, size_t> startsOfOverheard;
    std::map<std::string, std::pair<std::string, size_t>> begunByOverheard;
    for (const auto& [name, phrase, word, mostLeft, leastLeft] : StartsOfOverheardWords) {
        if (name != language) continue;
        const bool own = std::ranges::find(phrases, phrase) != phrases.end(),
                   overheardWord = std::ranges::find(overheard, word) != overheard.end();
        if (own && overheardWord) startsOfOverheard.emplace(phrase, leastLeft);
        if (!own && !overheardWord && std::ranges::find(overheard, phrase) != overheard.end() &&
            std::ranges::find(phrases, word) != phrases.end())
            begunByOverheard.emplace(phrase, std::pair(std::string(word), mostLeft));
    }
    std::set<std::string> endingOnAStop;
    for (const auto& [name, phrase] : PhrasesEndingOnAStop)
        if (name == language) endingOnAStop.emplace(phrase);
    const GrammarGraph graph(decoder.get(), phrases, &talk, {}, overheard, odds, true, spellings, pausedBefore);
    // What the live pass listens with does not matter, since only its speech detection is used.
    const GrammarGraph listening(decoder.get(), {TalkPhoneWord(TalkPhones[0])}, nullptr);
    if (ps_set_fsg(decoder.get(), GrammarSearch, graph.Get()) < 0) return nullptr;
    if (ps_set_fsg(decoder.get(), ListeningSearch, listening.Get()) < 0) return nullptr;
    // English is not heard again: its tuning voices gained 4 of the dog's 280 words, but their talk passed for a
    // command 7 times of 800 where 4.
    const bool english = own.words.empty();
    if (!english) {
        const GrammarGraph alone(decoder.get(), phrases, &talk, {}, overheard, odds, false);
        if (!SetSearchWithWideBeams(decoder.get(), PhrasesAloneSearch, alone.Get())) return nullptr;
    }
    return std::make_unique<SphinxRecognizer>(
        std::move(decoder), std::move(phrases), std::move(talk), std::move(overheard), std::move(odds), commands,
        english ? MostSpeechLeftToSilence : MostOtherSpeechLeftToSilence, english, !english, english, english,
        std::ranges::find(LanguagesWithoutRivalsCutShort, language) != LanguagesWithoutRivalsCutShort.end(),
        std::move(spellings), std::move(pausedBefore), std::move(startsOfOverheard), std::move(begunByOverheard),
        std::move(endingOnAStop));
}

} // namespace Roviraz
