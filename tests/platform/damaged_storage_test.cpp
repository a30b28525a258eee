// What a player keeps, and is told, when the files that the game keeps are damaged or cannot be written.

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/widgets/text.hpp"
#include "platform/lobby/steam_client.hpp"
#include "platform/preferences.hpp"
#include "support/interface.hpp"
#include "support/machines.hpp"
#include "support/temporary_folder.hpp"

namespace Roviraz {
namespace {

using testing::Contains;
using testing::HasSubstr;

// LaunchHere gives every launch in a test the same folder, so a machine started after Quit finds
// the files that the former one left.
struct DamagedStorage : testing::Test, Machines {
    Machine& LaunchHere() { return Launch({.dataFolder = folder.path}); }
    static uint64_t AccountOf(Machine& machine) { return machine.GetWorld().Service<SteamClient>().GetSteamID(); }
    static std::vector<std::string> MenuTexts(Machine& machine) {
        std::vector<std::string> shown;
        for (const Text* text : VisibleTexts(machine.GetWorld())) shown.push_back(text->text);
        return shown;
    }

    TemporaryFolder folder;
};

TEST_F(DamagedStorage, MoneyKeptUnderADamagedAccountKeyStaysThePlayers) {
    Machine& before = LaunchHere();
    const uint64_t formerId = AccountOf(before);
    // The keys carry the account's id, so a player who comes back under another id finds this
    // money only if it has been carried over to the new key.
    before.GetWorld().Service<Preferences>().SetInt(fmt::format("PlayerName.Money.{}", formerId), 1234);
    before.GetWorld().Service<Preferences>().SetInt(fmt::format("PlayerName.LifetimeWins.{}", formerId), 3);
    Quit(before);
    // Opening the stream empties the old key file, and the temporary closes at the end of the
    // statement, so the next launch reads just these words.
    std::ofstream(folder / "accounts/1.key") << "half a key";

    Machine& after = LaunchHere();
    const uint64_t id = AccountOf(after);
    // With an unchanged id the checks below would pass without anything having been carried over.
    ASSERT_NE(id, formerId);
    const Preferences& preferences = after.GetWorld().Service<Preferences>();
    EXPECT_EQ(preferences.GetInt(fmt::format("PlayerName.Money.{}", id)), 1234);
    EXPECT_EQ(preferences.GetInt(fmt::format("PlayerName.LifetimeWins.{}", id)), 3);
}

TEST_F(DamagedStorage, AFolderThatCannotBeWrittenPlaysAsItsAccountAndSaysNothingWillBeSaved) {
    Machine& before = LaunchHere();
    const uint64_t id = AccountOf(before);
    Quit(before);
    // As root no permission keeps the game out, so a folder stands where its lock file would be made.
    std::filesystem::remove(folder / "accounts/1.lock");
    // The lock file has to be gone first, since no directory can be made where a file stands.
    std::filesystem::create_directory(folder / "accounts/1.lock");

    Machine& after = LaunchHere();
    EXPECT_EQ(AccountOf(after), id);
    EXPECT_THAT(MenuTexts(after), Contains("The game's data folder cannot be written: nothing will be saved."));
    Host(after);
    EXPECT_NE(after.JoinCode(), 0u);
}

TEST_F(DamagedStorage, APreferenceThatCannotBeReadIsSetAsideAndThePlayerIsTold) {
    // Nothing has been launched here yet, and an ofstream makes no folders: without this the write
    // below would fail silently.
    std::filesystem::create_directories(folder.path);
    // One readable number beside a value of no supported kind: the 50 must survive although the
    // notice appears.
    std::ofstream(folder / "preferences.json") << R"({"PlayerName.Money.Local": 50, "Fullscreen": true})";
    Machine& machine = Launch({.dataFolder = folder.path, .noSteam = true});
    EXPECT_EQ(machine.GetWorld().Service<Preferences>().GetInt("PlayerName.Money.Local"), 50);
    EXPECT_THAT(MenuTexts(machine), Contains(HasSubstr("Some saved settings could not be read.")));
}

} // namespace
} // namespace Roviraz
