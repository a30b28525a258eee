/*
 * Checks the text side of voice commands, with no audio: the grammar given to the recogniser, the
 * reading of its JSON answers, the matching of phrases in them and the tables of translations.
 * Answers go through RecognitionResult and then MatchResult, which gives commands in the order
 * they were spoken. A language is an index that must mean the same in the list of languages and in
 * each row's translations.
 */
#include <gtest/gtest.h>

#include "content/text/voice_commands.hpp"
#include "voice/commands/recognition_result.hpp"

namespace Roviraz {
namespace {

using enum VoskCommandType;

// Reduces the matched commands to pairs of type and phrase, which a test can compare and print
// whole.
std::vector<std::pair<VoskCommandType, std::string>> Heard(std::string_view json,
                                                           const std::vector<CommandPhrase>& phrases) {
    std::vector<std::pair<VoskCommandType, std::string>> heard;
    for (const CommandPhrase& command : MatchResult(RecognitionResult(json), phrases).commands)
        heard.emplace_back(command.type, command.phrase);
    return heard;
}

TEST(PhraseGrammar, ListsThePhrasesInLowerCaseAndThenUnknownAsCompactJson) {
    EXPECT_EQ(GrammarText({"Wait", "so ist brav", "say \"hi\""}), R"(["wait","so ist brav","say \"hi\"","[unk]"])");
    // With no phrases there is no grammar at all, not a list of "[unk]" alone.
    EXPECT_EQ(GrammarText({}), "");
}

TEST(PhraseGrammar, ReadsAlternativesASingleResultAPartialOrNothing) {
    const RecognitionResult alternatives(R"({"alternatives":[{"confidence":0.9,"text":" wait "},{"text":"weight"}]})");
    ASSERT_EQ(alternatives.Phrases.size(), 2u);
    EXPECT_EQ(alternatives.Phrases[0].Text, "wait");
    EXPECT_FLOAT_EQ(alternatives.Phrases[0].Confidence, 0.9f);
    EXPECT_EQ(alternatives.Phrases[1].Text, "weight");

    const RecognitionResult single(R"({"result":[],"text":"dance"})");
    ASSERT_EQ(single.Phrases.size(), 1u);
    EXPECT_EQ(single.Phrases[0].Text, "dance");

    const RecognitionResult partial(R"({"partial":" da"})");
    // Unlike the alternatives above, a partial text keeps its leading space.
    EXPECT_TRUE(partial.Partial);
    EXPECT_EQ(partial.Phrases[0].Text, " da");

    // Even an answer that cannot be read gives one empty phrase, so the first phrase can be looked
    // at without checking the count.
    for (const char* nothing : {"{}", "not json", "[1,2]"}) {
        const RecognitionResult empty(nothing);
        ASSERT_EQ(empty.Phrases.size(), 1u) << nothing;
        EXPECT_EQ(empty.Phrases[0].Text, "") << nothing;
    }
}

TEST(PhraseGrammar, MatchesLongestPhrasesInSpokenOrderFromOneAlternative) {
    // "down" is also the end of "lie down", and two commands share "wait": the longer phrase wins,
    // and of equal ones the earlier row.
    const std::vector<CommandPhrase> phrases{
        {Platz, "down"}, {Sitz, "lie down"}, {Wait, "wait"}, {Dance, "wait"}, {Jump, "jump"}};
    struct Case {
        std::string_view json;
        std::vector<std::pair<VoskCommandType, std::string>> heard;
    };
    // Only the first alternative with a match counts, so "down" is taken and the "jump" after it
    // is not. Case is ignored, a repeated command is given again, and a phrase is found inside a
    // longer word, as "down" in "sundown".
    const Case cases[]{
        {R"({"alternatives":[{"text":"lie down"}]})", {{Sitz, "lie down"}}},
        {R"({"alternatives":[{"text":"wait"}]})", {{Wait, "wait"}}},
        {R"({"alternatives":[{"text":"jump and wait then JUMP"}]})", {{Jump, "jump"}, {Wait, "wait"}, {Jump, "jump"}}},
        {R"({"alternatives":[{"text":"[unk]"},{"text":"down"},{"text":"jump"}]})", {{Platz, "down"}}},
        {R"({"alternatives":[{"text":"hello there"},{"text":""}]})", {}},
        {R"({"result":[],"text":"sundown"})", {{Platz, "down"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Heard(c.json, phrases), c.heard) << c.json;
    EXPECT_TRUE(Heard(R"({"text":"wait"})", {}).empty());
}

TEST(PhraseGrammar, GivesEachRowsPhraseInEveryLanguageAndLeavesMissingLanguagesEmpty) {
    const std::vector<VoskConfig> languages{{"English", "en.zip"}, {"Deutsch", "de.zip"}, {"Русский", "ru.zip"}};
    // The rows have two and four translations for three languages, so one must be filled up and
    // the other cut. The first language's alternatives give way to the row's name: "ignored" and
    // "x" become "wait".
    std::vector<VoskCommand> table{{"wait", Wait, {{"", {"ignored", "x"}}, {"", {}}}},
                                   {"freeze", Wait, {{"", {"freeze"}}, {"", {"halt", "stopp"}}, {"", {"стой"}}, {}}}};
    NormalizeVoskCommands(table, languages);
    for (const VoskCommand& row : table) {
        ASSERT_EQ(row.translations.size(), 3u);
        EXPECT_EQ(row.translations[1].name, "Deutsch");
        EXPECT_EQ(row.translations[0].alternatives, std::vector<std::string>{row.name});
    }
    // A language without words of its own has the row's name here, and one with several gives the
    // first, "halt" and not "stopp".
    EXPECT_EQ(TranslationsOf(table[0], 3), (std::vector<std::string>{"wait", "wait", "wait"}));
    EXPECT_EQ(TranslationsOf(table[1], 3), (std::vector<std::string>{"freeze", "halt", "стой"}));
    // With its entry gone altogether, the language gives an empty text, which keeps the list at
    // one item for each language.
    table[1].translations.pop_back();
    EXPECT_EQ(TranslationsOf(table[1], 3), (std::vector<std::string>{"freeze", "halt", ""}));

    // The type, the phrase in any case and the language must all fit. The last search fails
    // because the Russian entry was removed above.
    EXPECT_EQ(FindVoskCommand(table, Wait, "HALT", 1), &table[1]);
    EXPECT_EQ(FindVoskCommand(table, Dance, "halt", 1), nullptr);
    EXPECT_EQ(FindVoskCommand(table, Wait, "стой", 2), nullptr);
}

TEST(PhraseGrammar, EveryLanguageCanSayEveryCommandOnBothTables) {
    const size_t languages = VoiceCommandLanguages().size();
    // A new language changes this count, and needs a phrase for each row of both tables.
    EXPECT_EQ(languages, 6u);
    for (const auto* table : {&GeneralVoiceCommands(), &DogVoiceCommands()})
        for (size_t k = 0; k < languages; ++k)
            for (const VoskCommand& row : *table)
                EXPECT_FALSE(PhrasesForLanguage({row}, int(k)).empty()) << row.name << " in " << k;
}

} // namespace
} // namespace Roviraz
