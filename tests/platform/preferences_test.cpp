/*
 * Checks that preferences outlast a run, that copies running side by side keep each other's
 * changes, and that failed saves or damaged files cost no readable value. Each Launch opens the
 * same file anew, and destroying the returned object saves its changes, so a one-line
 * Launch()->SetInt(...) is a whole run of the game. Log lines are gathered in warnings, which
 * tests compare exactly.
 */
#include "platform/preferences.hpp"

#include <climits>
#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "engine/core/world.hpp"
#include "platform/files.hpp"
#include "support/temporary_folder.hpp"

namespace Roviraz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct StoredPreferences : testing::Test {
    StoredPreferences() {
        world.logSink = [this](LogLevel, std::string_view line) { warnings.emplace_back(line); };
    }

    std::unique_ptr<Preferences> Launch() {
        auto preferences = std::make_unique<Preferences>();
        preferences->Open(folder / "roviraz");
        return preferences;
    }

    /// Saves from another process in which no file can grow past 100 bytes, and gives that process's status.
    int SaveTooMuch(void (*onFileTooLarge)(int)) {
        const pid_t child = fork();
        if (child == 0) {
            // The 1000 characters saved below cannot fit into 100 bytes, so the write is sure to
            // hit the limit.
            const rlimit limit{100, 100}, noCore{};
            setrlimit(RLIMIT_FSIZE, &limit);
            setrlimit(RLIMIT_CORE, &noCore);
            // Ignored, the signal lets the write fail with an error that Save can report; by
            // default it kills the process in mid-save.
            std::signal(SIGXFSZ, onFileTooLarge);
            auto preferences = Launch();
            preferences->SetString("Diary", std::string(1000, 'x'));
            // Leaves without running destructors, since the child's copy of the fixture would
            // otherwise delete the folder that the parent still uses. Its warnings are a copy too,
            // so the parent's list stays empty.
            _exit(!preferences->Save() && warnings.size() == 1 ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    World world;
    TemporaryFolder folder;
    std::vector<std::string> warnings;
};

TEST_F(StoredPreferences, EveryKindOfValueOutlastsTheRun) {
    {
        auto preferences = Launch();
        preferences->SetInt("Money", -7);
        preferences->SetFloat("Volume", 2);
        // Not a number is not stored: the 2 set before must remain.
        preferences->SetFloat("Volume", NAN);
        preferences->SetString("Name", "Zoë \"Z\"\n");
        preferences->SetInt("Gone", 1);
    }
    Launch()->DeleteKey("Gone");
    auto preferences = Launch();
    EXPECT_EQ(preferences->GetInt("Money"), -7);
    EXPECT_EQ(preferences->GetFloat("Volume"), 2);
    EXPECT_EQ(preferences->GetString("Name"), "Zoë \"Z\"\n");
    // The key holds a string, so asking for an int gives the fallback.
    EXPECT_EQ(preferences->GetInt("Name", 3), 3);
    EXPECT_FALSE(preferences->HasKey("Gone"));
}

TEST_F(StoredPreferences, TwoCopiesKeepEachOthersChanges) {
    Launch()->SetInt("Money.B", 1);
    auto first = Launch(), second = Launch();
    first->SetInt("Money.A", 10);
    second->SetInt("Money.B", 20);
    // The first copy saves last and still remembers Money.B as 1. It must write just its own
    // change, or the 20 would be lost.
    EXPECT_TRUE(second->Save() && first->Save());
    EXPECT_EQ(Launch()->GetInt("Money.A"), 10);
    EXPECT_EQ(Launch()->GetInt("Money.B"), 20);
}

TEST_F(StoredPreferences, AFullDiskOrAKillInTheMiddleOfSavingLeavesTheOldOnes) {
    Launch()->SetInt("Money", 5);
    EXPECT_EQ(SaveTooMuch(SIG_IGN), 0);
    EXPECT_TRUE(WIFSIGNALED(SaveTooMuch(SIG_DFL)));
    Launch()->SetInt("Wins", 1);
    EXPECT_EQ(Launch()->GetInt("Money"), 5);
    EXPECT_EQ(Launch()->GetInt("Wins"), 1);
    EXPECT_THAT(warnings, ElementsAre());
}

TEST_F(StoredPreferences, ADamagedFileIsSetAsideNotOverwritten) {
    // Creates the folder, which the ofstream below would not do.
    Launch();
    // The first is cut off in the middle, the second is valid JSON but no object; both count as
    // damaged.
    for (const char* damage : {"{\"Money\": 12", "[1]"}) {
        std::ofstream(folder / "roviraz/preferences.json") << damage;
        Launch()->SetInt("Money", 1);
    }
    EXPECT_EQ(ReadFile(folder / "roviraz/preferences.json.damaged-1"), "{\"Money\": 12");
    EXPECT_EQ(ReadFile(folder / "roviraz/preferences.json.damaged-2"), "[1]");
    EXPECT_EQ(Launch()->GetInt("Money"), 1);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("damaged-1"), HasSubstr("damaged-2")));
}

TEST_F(StoredPreferences, OnlyWhatCannotBeReadIsSetAsideAndNothingUnchangedIsRewritten) {
    Launch();
    const std::string stored = R"({"Money": 500, "Flag": true, "Big": 3000000000, "Whole": 12345.0, "Name": "Ann"})";
    std::ofstream(folder / "roviraz/preferences.json") << stored;
    auto preferences = Launch();
    EXPECT_EQ(preferences->GetInt("Money"), 500);
    EXPECT_EQ(preferences->GetString("Name"), "Ann");
    EXPECT_EQ(preferences->GetInt("Whole"), 12345);
    // Too big for an int, 3000000000 is read as the largest one, 2147483647, but the file keeps
    // the full number, as checked below.
    EXPECT_EQ(preferences->GetInt("Big"), INT_MAX);
    EXPECT_FALSE(preferences->HasKey("Flag"));
    EXPECT_THAT(preferences->Notices(), ElementsAre(HasSubstr("preferences.json.damaged-1")));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("3000000000"), HasSubstr("damaged-1")));
    EXPECT_EQ(ReadFile(folder / "roviraz/preferences.json.damaged-1"), "{\n  \"Flag\": true\n}\n");

    preferences->SetInt("Money", 600);
    // Destroying the object writes the file, so this must come before reading it.
    preferences.reset();
    const std::string saved = *ReadFile(folder / "roviraz/preferences.json");
    EXPECT_THAT(saved, HasSubstr("\"Big\": 3000000000"));
    EXPECT_THAT(saved, HasSubstr("\"Whole\": 12345.0"));
    EXPECT_EQ(Launch()->GetInt("Money"), 600);
    // The flag left the main file with the last save, so there is nothing more to report.
    EXPECT_TRUE(Launch()->Notices().empty());
}

} // namespace
} // namespace Roviraz
