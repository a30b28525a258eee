#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/temporary_folder.hpp"

struct ssl_ctx_st;

namespace Roviraz {

/// Answers every request on a free loopback port, as "localhost", with a certificate that it signs itself.
class HttpsServer {
public:
    HttpsServer();
    ~HttpsServer();

    uint16_t Port() const { return port; }
    /// For a client to trust.
    std::string CertificateFile() const { return folder / "certificate.pem"; }
    /// The first line of each request so far.
    std::vector<std::string> Requests();
    void SetStatus(int newStatus);

private:
    void Serve(int connection);

    TemporaryFolder folder;
    ssl_ctx_st* context;
    int listener;
    uint16_t port = 0;
    std::mutex guard;
    std::vector<std::string> requests;
    int status = 200;
    std::thread worker;
};

} // namespace Roviraz
