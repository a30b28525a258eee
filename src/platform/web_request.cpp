#include "platform/web_request.hpp"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include <curl/curl.h>

namespace Roviraz {
namespace {

constexpr int WaitMilliseconds = 1000;

/// Where a transfer's body goes, and how much of it may come.
struct Sink {
    std::string& body;
    std::size_t maxBytes;
};

/// Answering less than was given stops the transfer, which then fails.
std::size_t Keep(char* bytes, std::size_t size, std::size_t count, void* user) {
    Sink& sink = *static_cast<Sink*>(user);
    const std::size_t length = size * count;
    if (sink.body.size() + length > sink.maxBytes) return 0;
    sink.body.append(bytes, length);
    return length;
}

/// A request line cannot hold a space; everything else goes out as it was written.
std::string WithoutSpaces(std::string_view url) {
    std::string escaped;
    for (char letter : url) escaped += letter == ' ' ? "%20" : std::string(1, letter);
    return escaped;
}

/// Runs a transfer to its end, or until it is no longer wanted.
CURLcode Perform(CURL* request, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> transfers(curl_multi_init(), curl_multi_cleanup);
    if (!transfers || curl_multi_add_handle(transfers.get(), request) != CURLM_OK) return CURLE_FAILED_INIT;
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(transfers.get()); });
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(transfers.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(transfers.get(), nullptr, 0, WaitMilliseconds, nullptr);

    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(transfers.get(), &queued);
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(transfers.get(), request);
    return result;
}

/// The outcome, and what went wrong when it failed.
std::pair<bool, std::string> Get(const std::string& url, const std::string& certificateFile, WebRequest::Limits limits,
                                 std::string& body, const std::stop_token& stop) {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK) return {false, curl_easy_strerror(initialised)};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    if (!request) return {false, "no transfer could be made"};
    Sink sink{body, limits.maxBytes};
    curl_easy_setopt(request.get(), CURLOPT_URL, WithoutSpaces(url).c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT, limits.timeoutSeconds);
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    // An abandoned request must not hold up the frame while a name is being looked up.
    curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, Keep);
    curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &sink);
    if (!certificateFile.empty()) curl_easy_setopt(request.get(), CURLOPT_CAINFO, certificateFile.c_str());

    const CURLcode result = Perform(request.get(), stop);
    if (result == CURLE_WRITE_ERROR) return {false, "the answer is too long"};
    if (result != CURLE_OK) return {false, curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status >= 300) return {false, fmt::format("HTTP/1.1 {}", status)};
    return {true, {}};
}

} // namespace

WebRequest::WebRequest(std::string url, std::string certificateFile, Limits limits)
    : worker([this, url = std::move(url), certificateFile = std::move(certificateFile),
              limits](const std::stop_token& stop) {
          auto [succeeded, reason] = Get(url, certificateFile, limits, body, stop);
          error = std::move(reason);
          state = succeeded ? State::Succeeded : State::Failed;
      }) {}

} // namespace Roviraz
