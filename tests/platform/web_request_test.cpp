/*
 * Fetches short, overlong, missing and unencrypted pages from a local HTTPS server and checks
 * which requests succeed and what body or error each one keeps.
 */
#include "platform/web_request.hpp"
#include "support/https_server.hpp"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

namespace Roviraz {
namespace {

// Gives up after 2000 waits of 5 ms, about 10 seconds, without failing by itself; the checks that
// follow then report the unfinished request.
void Await(const WebRequest& request) {
    for (int wait = 0; wait < 2000 && !request.IsDone(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

TEST(WebRequest, KeepsTheBodyOfAnAnswerWithinItsBoundAndFailsALongerOne) {
    HttpsServer server;
    server.Answer("/short", "hello");
    server.Answer("/long", std::string(5000, 'x'));
    server.Answer("/missing", "gone", 404);
    // The bound of 4096 bytes lies between the 5 of this answer and the 5000 of the next.
    const WebRequest fine(server.Url("/short"), server.CertificateFile(), {.maxBytes = 4096});
    const WebRequest tooLong(server.Url("/long"), server.CertificateFile(), {.maxBytes = 4096});
    const WebRequest missing(server.Url("/missing"), server.CertificateFile());
    const WebRequest plain(fmt::format("http://localhost:{}/short", server.Port()), server.CertificateFile());
    for (const WebRequest* request : {&fine, &tooLong, &missing, &plain}) Await(*request);
    EXPECT_TRUE(fine.Succeeded());
    EXPECT_EQ(fine.Body(), "hello");
    EXPECT_FALSE(tooLong.Succeeded());
    EXPECT_EQ(tooLong.Error(), "the answer is too long");
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_EQ(missing.Body(), "gone");
    EXPECT_FALSE(plain.Succeeded());
}

} // namespace
} // namespace Roviraz
