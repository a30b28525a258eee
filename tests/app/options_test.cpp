/*
 * Feeds ParseOptions made-up command lines and checks the settings, the exit code and the text it
 * writes to two streams. The fixture puts a program name before the arguments and keeps both
 * streams for the test to read. Environment variables belong to the whole process, so the test
 * that sets them clears them again.
 */
#include "app/options.hpp"

#include <cstdlib>
#include <sstream>

#include <gmock/gmock.h>

namespace Roviraz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct CommandLine : testing::Test {
    Options Parse(std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "roviraz");
        return ParseOptions(static_cast<int>(arguments.size()), arguments.data(), out, errors);
    }

    std::ostringstream out, errors;
};

TEST_F(CommandLine, AnOptionWinsOverItsEnvironmentTwin) {
    setenv("ROVIRAZ_PORT", "8000", 1);
    setenv("ROVIRAZ_NO_STEAM", "1", 1);
    setenv("ROVIRAZ_DEVELOPERS", "1,18446744073709551615", 1);
    const Options options = Parse({"--port", "9000", "--lobby-addresses", "a,b", "+connect_lobby", "123"});
    for (const char* name : {"ROVIRAZ_PORT", "ROVIRAZ_NO_STEAM", "ROVIRAZ_DEVELOPERS"}) unsetenv(name);

    EXPECT_FALSE(options.exitCode) << errors.str();
    EXPECT_EQ(options.settings.port, 9000);
    EXPECT_TRUE(options.settings.noSteam);
    EXPECT_THAT(options.settings.developers, ElementsAre(1, UINT64_MAX));
    EXPECT_THAT(options.settings.lobbyAddresses, ElementsAre("a", "b"));
    EXPECT_THAT(options.settings.arguments, ElementsAre("+connect_lobby", "123"));
}

TEST_F(CommandLine, HelpNamesTheTwinsAndKeepsSecrets) {
    EXPECT_EQ(Parse({"--statistics-key", "hush", "--help"}).exitCode, 0);
    EXPECT_THAT(out.str(), HasSubstr("ROVIRAZ_STATISTICS_KEY"));
    EXPECT_THAT(out.str(), Not(HasSubstr("hush")));
}

TEST_F(CommandLine, ABadOptionIsNamed) {
    for (const char* bad : {"--colour", "--port=70000", "--record", "stray"}) {
        // The stream outlives each round, so an earlier message could otherwise satisfy a later
        // check.
        errors.str("");
        EXPECT_EQ(Parse({bad}).exitCode, 2);
        // Six characters drop the value: "--port=70000" is looked for as "--port", while "stray"
        // is short enough to stay whole.
        EXPECT_THAT(errors.str(), HasSubstr(std::string(bad).substr(0, 6)));
    }
}

} // namespace
} // namespace Roviraz
