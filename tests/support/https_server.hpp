#pragma once

#include <map>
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
    /// What a GET of `path` (the query aside) answers from now on; other paths get an empty body.
    void Answer(const std::string& path, std::string body, int answerStatus = 200);
    /// Holds every answer back for so long, as a slow server does.
    void SetDelay(double seconds);
    /// An address of this server for a client that trusts `CertificateFile`.
    std::string Url(const std::string& path) const;

private:
    void Serve(int connection);

    TemporaryFolder folder;
    ssl_ctx_st* context;
    int listener;
    uint16_t port = 0;
    std::mutex guard;
    std::vector<std::string> requests;
    int status = 200;
    struct Page {
        std::string body;
        int status = 200;
    };
    std::map<std::string, Page, std::less<>> pages;
    double delaySeconds = 0;
    std::thread worker;
};

} // namespace Roviraz
