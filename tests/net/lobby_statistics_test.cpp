/*
 * Checks the reporting of lobbies from the bottom up: the encryption of a lobby's number, the web
 * request that carries it, and a running host that sends both. A local HTTPS server keeps the
 * request lines it receives, and these are compared with the expected text. The last test encrypts
 * the host's join code itself with the same key and vector, which works because equal input gives
 * equal output.
 */
#include <unistd.h>

#include <gmock/gmock.h>

#include "net/lobbies/ulong_aes.hpp"
#include "platform/web_request.hpp"
#include "support/https_server.hpp"
#include "support/machines.hpp"
#include "ui/dropdown_setting.hpp"
#include "ui/settings_ui.hpp"

namespace Roviraz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// The bytes 0 to 31, and 0 to 15.
constexpr const char* Key = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
constexpr const char* Iv = "AAECAwQFBgcICQoLDA0ODw==";

TEST(UlongAes, EncryptsTheLittleEndianBytesOrNothingAtAll) {
    World world;
    world.logSink = [](LogLevel, std::string_view) {};
    // In little-endian order this number is the bytes 1 to 8 in rising order, so a swapped byte
    // order would give another ciphertext.
    EXPECT_EQ(UlongAes::EncryptUlongToBase64String(0x0807060504030201, Key, Iv), "Qq/gT/m3RKe1uzHN5WAfgQ==");
    // Iv is sound Base64 but holds 16 bytes where Key holds 32, so a key of the wrong length
    // yields no value.
    for (const char* badKey : {"", Iv, "not Base64!"})
        EXPECT_FALSE(UlongAes::EncryptUlongToBase64String(1, badKey, Iv));
}

TEST(WebRequest, SucceedsOnlyWithATrustedServerThatSaysSo) {
    HttpsServer server;
    const auto get = [&](const char* host, const std::string& trusted) {
        const WebRequest request(fmt::format("https://{}:{}/a+b//c==?region=New Zealand", host, server.Port()),
                                 trusted);
        while (!request.IsDone()) usleep(1000);
        return request.Succeeded();
    };
    EXPECT_FALSE(get("localhost", ""));
    // The certificate file is the same as in the passing case below, but the host is given as an
    // address, so the name is checked as well.
    EXPECT_FALSE(get("127.0.0.1", server.CertificateFile()));
    EXPECT_TRUE(get("localhost", server.CertificateFile()));
    // Only the space is escaped. Plus, slash and equals occur in Base64 and must arrive as they
    // are. The single entry also shows that the two refused connections sent no request.
    EXPECT_THAT(server.Requests(), ElementsAre("GET /a+b//c==?region=New%20Zealand HTTP/1.1"));
    server.SetStatus(500);
    EXPECT_FALSE(get("localhost", server.CertificateFile()));
}

TEST(LobbyStatistics, AHostReportsItsLobbyAndWithdrawsItOnceWhenTheSettingGoesOff) {
    HttpsServer server;
    Machines machines;
    Machine& host = machines.Launch({.statisticsHost = "localhost",
                                     .statisticsPort = server.Port(),
                                     .statisticsKey = Key,
                                     .statisticsIv = Iv,
                                     .certificateFile = server.CertificateFile()});
    // Passes on at least this many requests; surplus ones are caught by the exact list at the end.
    const auto awaitRequests = [&](size_t count) {
        // Requests take real time, however fast the game is stepped.
        return machines.StepUntil([&] { return usleep(2000), server.Requests().size() >= count; }, 600);
    };
    machines.Step(2);
    // A match in the menu, without a lobby, reports nothing.
    EXPECT_THAT(server.Requests(), ElementsAre());

    machines.Host(host, "Friends only");
    ASSERT_TRUE(awaitRequests(2));
    // Inactive objects are searched too, so the settings need not be open.
    host.GetWorld().Find<SettingsUi>(Inactive::Include)->devSpectateSetting->SetValue("Off");
    ASSERT_TRUE(awaitRequests(3));
    // Long enough for a further report or a second withdrawal to show up in the list below.
    machines.Step(40);

    const std::string id = UlongAes::EncryptUlongToBase64String(host.JoinCode(), Key, Iv).value();
    const std::string add = "GET /add/" + id + "?count=1&agentCount=0&smugglerCount=1&sessionSeconds=";
    EXPECT_THAT(server.Requests(),
                ElementsAre(StartsWith("GET /add/" + id), StartsWith(add), "GET /remove/" + id + " HTTP/1.1"));
    EXPECT_THAT(server.Requests()[1], HasSubstr("&copWins=0&smugglerWins=0&lobbyMode=2&cupcakeCommands=0&region="));
    EXPECT_THAT(server.Requests()[1], HasSubstr("&version=1.0 "));
}

} // namespace
} // namespace Roviraz
