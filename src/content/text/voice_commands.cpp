/*
 * Turns rows of phrases in six languages into command tables, one of general orders and one for
 * the dog. A table is built at its first request: Table fetches the languages from
 * VoiceCommandLanguages, splits each row's phrases at "|" and passes the result through
 * NormalizeVoskCommands. Position ties the data together: index k picks the locale, its model
 * archive and its phrases, so all three must keep the same order. Later requests return the same
 * constant objects.
 */
#include "content/text/voice_commands.hpp"

#include "ui/language_manager.hpp"

namespace Roviraz {
namespace {

using enum VoskCommandType;

/// One command's phrases: English first, then Spanish, French, German, Portuguese and Russian, each language's
/// ways of saying it separated by "|".
struct Row {
    // Several rows may share a type. Each still becomes a command of its own, so more wordings can
    // be added as further rows.
    VoskCommandType type;
    // The first entry is also copied whole into the command, without being split, so a "|" in the
    // English text would stay in that copy.
    std::array<std::string_view, 6> phrases;
};

// Phrases are lower case, as the recognisers spell what they hear.
constexpr std::array GeneralRows{
    Row{Wait, {"wait", "espera", "attends", "warte", "espere", "подожди"}},
    Row{Wait, {"freeze", "alto|quieto", "halte|stop", "halt|stehen bleiben", "parado|pare", "стой|замри"}},
    Row{StopRunning, {"stop running", "no corras", "ne cours pas", "nicht rennen", "não corra", "не беги"}},
    Row{StopRunning, {"no running", "deja de correr", "arrête de courir", "lauf nicht", "pare de correr", "не бегать"}},
    Row{Continue, {"continue", "continúa|sigue", "continue|continuez", "weiter", "continue|siga", "продолжай|дальше"}},
    Row{Continue,
        {"move along", "circulen|adelante", "circulez|avancez", "weitergehen", "circulando|em frente", "проходите"}},
    Row{Jump, {"jump", "salta", "saute", "spring", "pula", "прыгай"}},
    Row{Dance, {"dance", "baila", "danse", "tanz", "dança", "танцуй"}},
    Row{SummonCupcake, {"cupcake", "cupcake", "cupcake", "cupcake", "cupcake", "капкейк"}},
};

/// A police dog hears German wherever it serves; each language also gets its own words for the common ones.
constexpr std::array DogRows{
    Row{Sitz, {"sitz", "sitz", "sitz", "sitz", "sitz", "зитц"}},
    Row{Platz, {"platz", "platz", "platz", "platz", "platz", "платц"}},
    Row{Steh, {"steh", "steh", "steh", "steh", "steh", "штэй"}},
    Row{Fuss, {"fuss", "fuss", "fuss", "fuss", "fuss", "фусс"}},
    Row{Komm, {"komm", "komm", "komm", "komm", "komm", "комм"}},
    Row{Voraus, {"voraus", "voraus", "voraus", "voraus", "voraus", "фораус"}},
    Row{Fass, {"fass", "fass", "fass", "fass", "fass", "фас"}},
    Row{Aus, {"aus", "aus", "aus", "aus", "aus", "аус"}},
    Row{Such, {"such", "such", "such", "such", "such", "зух"}},
    Row{Bring, {"bring", "bring", "bring", "bring", "bring", "бринг"}},
    Row{Hopp, {"hopp", "hopp", "hopp", "hopp", "hopp", "хоп"}},
    Row{GibLaut, {"gib laut", "gib laut", "gib laut", "gib laut", "gib laut", "гиб лаут"}},
    Row{Zwinger, {"zwinger", "zwinger", "zwinger", "zwinger", "zwinger", "цвингер"}},
    Row{SoIstBrav, {"so ist brav", "so ist brav", "so ist brav", "so ist brav", "so ist brav", "зо ист браф"}},
    Row{Bleib, {"bleib", "bleib", "bleib", "bleib", "bleib", "блайб"}},
    Row{Wiener, {"wiener", "wiener", "wiener", "wiener", "wiener", "винер"}},
    Row{Sitz, {"sit", "sentado", "assis", "sitz", "senta", "сидеть"}},
    Row{Platz, {"down", "echado", "couché", "platz", "deita", "лежать"}},
    Row{Fuss, {"heel", "junto", "au pied", "fuss", "junto", "рядом"}},
    Row{Komm, {"come", "ven", "viens", "komm", "vem", "ко мне"}},
    Row{Fass, {"attack", "ataca", "attaque", "fass", "ataca", "фас"}},
    Row{Aus, {"let go", "suelta", "lâche", "aus", "solta", "брось"}},
    Row{Such, {"search", "busca", "cherche", "such", "busca", "ищи"}},
    Row{Bring, {"fetch", "trae", "rapporte", "bring", "traz", "принеси"}},
    Row{GibLaut, {"speak", "habla", "aboie", "gib laut", "fala", "голос"}},
    Row{Zwinger, {"kennel", "caseta", "niche", "zwinger", "casinha", "место"}},
    Row{SoIstBrav, {"good boy", "buen chico", "bon chien", "so ist brav", "bom menino", "хороший мальчик"}},
    Row{Bleib, {"stay", "quieto", "reste", "bleib", "fica", "ждать"}},
};

// Matched by position to LanguageManager::Locales. A new locale needs an entry here and in each
// row's phrases, since neither is checked against the number of locales when indexed.
constexpr std::array ModelArchives{"vosk-model-small-en-us-0.15.zip", "vosk-model-small-es-0.42.zip",
                                   "vosk-model-small-fr-0.22.zip",    "vosk-model-small-de-0.15.zip",
                                   "vosk-model-small-pt-0.3.zip",     "vosk-model-small-ru-0.22.zip"};

// For "alto|quieto" the first round ends at 4 and yields "alto"; the second starts at 5, finds no
// further bar, ends at the size, 11, and yields "quieto". Start is then 12 and the loop stops. An
// empty text gives one empty phrase, not an empty list.
std::vector<std::string> Split(std::string_view phrases) {
    std::vector<std::string> split;
    for (size_t start = 0; start <= phrases.size();) {
        // Without the clamp a missing bar would leave end at npos, end + 1 would wrap to 0 and the
        // loop would start over for ever.
        const size_t end = std::min(phrases.find('|', start), phrases.size());
        split.emplace_back(phrases.substr(start, end - start));
        start = end + 1;
    }
    return split;
}

// A template because the row arrays differ in length.
template <size_t Count>
std::vector<VoskCommand> Table(const std::array<Row, Count>& rows) {
    const std::vector<VoskConfig>& languages = VoiceCommandLanguages();
    std::vector<VoskCommand> table;
    for (const Row& row : rows) {
        // The reference holds only until the table grows again, so the row's translations are
        // filled in before the next one is added.
        VoskCommand& command = table.emplace_back(VoskCommand{std::string(row.phrases[0]), row.type, {}});
        for (size_t k = 0; k < languages.size(); ++k)
            command.translations.push_back({languages[k].language, Split(row.phrases[k])});
    }
    // Done once all rows are in and while the table can still be changed; callers get it as const.
    NormalizeVoskCommands(table, languages);
    return table;
}

} // namespace

const std::vector<VoskConfig>& VoiceCommandLanguages() {
    // Initialised on the first call, even if that call comes from Table while another static is
    // being built.
    static const std::vector<VoskConfig> languages = [] {
        std::vector<VoskConfig> configs;
        for (size_t k = 0; k < LanguageManager::Locales.size(); ++k)
            configs.push_back({std::string(LanguageManager::Locales[k].name), ModelArchives[k]});
        return configs;
    }();
    return languages;
}

const std::vector<VoskCommand>& GeneralVoiceCommands() {
    static const std::vector<VoskCommand> table = Table(GeneralRows);
    return table;
}

// In German "sitz" stands in two rows, the shared one and the translated one. Both carry the type
// Sitz, so either match means the same order.
const std::vector<VoskCommand>& DogVoiceCommands() {
    static const std::vector<VoskCommand> table = Table(DogRows);
    return table;
}

} // namespace Roviraz
