/*
 * Runs a small HTTPS server on a thread of its own inside the test's process. The constructor
 * makes the certificate, binds the port and then starts the worker, which accepts and answers one
 * connection at a time. The worker looks up pages, status and delay under the same lock that the
 * setters take, so a change holds from the next request that is looked up.
 */
#include "support/https_server.hpp"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

namespace Roviraz {
namespace {

void Certify(SSL_CTX* context, const std::string& file) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // A self-signed certificate names its own subject as its issuer, which lets a client use the
    // file as the root of trust.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until a day from now, so a clock set slightly back does not make it
    // "not yet valid".
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so it has to come after them.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    SSL_CTX_use_certificate(context, certificate.get());
    SSL_CTX_use_PrivateKey(context, key.get());

    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(file.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(out.get(), certificate.get());
}

} // namespace

HttpsServer::HttpsServer()
    : context(SSL_CTX_new(TLS_server_method())), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A client may hang up in the middle of an answer, and must not be sent through a proxy of the machine's.
    std::signal(SIGPIPE, SIG_IGN);
    setenv("no_proxy", "*", 1);
    Certify(context, CertificateFile());

    // The port stays zero, so the system picks a free one, which `getsockname` writes back into
    // `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || listen(listener, 8) != 0 || getsockname(listener, generic, &size) != 0)
        throw std::runtime_error("No port for the HTTPS server.");
    port = ntohs(address.sin_port);
    worker = std::thread([this] {
        for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0; close(connection))
            Serve(connection);
    });
}

HttpsServer::~HttpsServer() {
    // Shutting the socket down wakes the worker from `accept` with an error, which ends its loop.
    // The descriptor is closed only after the join, so that the worker cannot touch a number that
    // has been given out again.
    shutdown(listener, SHUT_RDWR);
    worker.join();
    close(listener);
    SSL_CTX_free(context);
}

void HttpsServer::Serve(int connection) {
    const std::unique_ptr<SSL, decltype(&SSL_free)> session(SSL_new(context), SSL_free);
    SSL_set_fd(session.get(), connection);
    char request[2048] = {};
    // A client that rejects the certificate or sends nothing is dropped here, and leaves no entry
    // in `requests`.
    if (SSL_accept(session.get()) != 1 || SSL_read(session.get(), request, sizeof request - 1) <= 0) return;

    std::string answer;
    double delay = 0;
    {
        const std::scoped_lock lock(guard);
        const std::string_view line(request, std::string_view(request).find('\r'));
        requests.emplace_back(line);
        // For "GET /news?id=1 HTTP/1.1", `start` is 4, `target` is "/news?id=1" and the page
        // looked up is "/news".
        const size_t start = line.find(' ') + 1;
        const std::string_view target = line.substr(start, line.find(' ', start) - start);
        const auto page = pages.find(target.substr(0, target.find('?')));
        const Page found = page == pages.end() ? Page{"", status} : page->second;
        answer = fmt::format("HTTP/1.1 {} Noted\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", found.status,
                             found.body.size(), found.body);
        delay = delaySeconds;
    }
    // Slept through without the lock, so that `Requests` and the setters need not wait for a slow
    // answer.
    if (delay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
    SSL_write(session.get(), answer.data(), static_cast<int>(answer.size()));
    SSL_shutdown(session.get());
}

std::vector<std::string> HttpsServer::Requests() {
    const std::scoped_lock lock(guard);
    return requests;
}

void HttpsServer::Answer(const std::string& path, std::string body, int answerStatus) {
    const std::scoped_lock lock(guard);
    pages[path] = {std::move(body), answerStatus};
}

void HttpsServer::SetDelay(double seconds) {
    const std::scoped_lock lock(guard);
    delaySeconds = seconds;
}

std::string HttpsServer::Url(const std::string& path) const {
    return fmt::format("https://localhost:{}{}", port, path);
}

void HttpsServer::SetStatus(int newStatus) {
    const std::scoped_lock lock(guard);
    status = newStatus;
}

} // namespace Roviraz
