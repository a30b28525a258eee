#include "platform/web_request.hpp"

#include <memory>

#include <curl/curl.h>

namespace Roviraz {
namespace {

constexpr long TimeoutSeconds = 20;
constexpr int WaitMilliseconds = 1000;

std::size_t Discard(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

/// A request line cannot hold a space; everything else goes out as it was written.
std::string WithoutSpaces(std::string_view url) {
    std::string escaped;
    for (char letter : url) escaped += letter == ' ' ? "%20" : std::string(1, letter);
    return escaped;
}

/// Runs a transfer to its end, or until it is no longer wanted.
bool Perform(CURL* request, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> transfers(curl_multi_init(), curl_multi_cleanup);
    if (!transfers || curl_multi_add_handle(transfers.get(), request) != CURLM_OK) return false;
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(transfers.get()); });
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(transfers.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(transfers.get(), nullptr, 0, WaitMilliseconds, nullptr);

    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(transfers.get(), &queued);
    const bool completed = outcome && outcome->data.result == CURLE_OK;
    curl_multi_remove_handle(transfers.get(), request);
    return completed;
}

bool Get(const std::string& url, const std::string& certificateFile, const std::stop_token& stop) {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK) return false;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    if (!request) return false;
    curl_easy_setopt(request.get(), CURLOPT_URL, WithoutSpaces(url).c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT, TimeoutSeconds);
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    // An abandoned request must not hold up the frame while a name is being looked up.
    curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, Discard);
    if (!certificateFile.empty()) curl_easy_setopt(request.get(), CURLOPT_CAINFO, certificateFile.c_str());

    long status = 0;
    if (Perform(request.get(), stop)) curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    return status >= 200 && status < 300;
}

} // namespace

WebRequest::WebRequest(std::string url, std::string certificateFile)
    : worker([this, url = std::move(url), certificateFile = std::move(certificateFile)](const std::stop_token& stop) {
          state = Get(url, certificateFile, stop) ? State::Succeeded : State::Failed;
      }) {}

} // namespace Roviraz
