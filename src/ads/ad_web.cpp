/*
 * Starts the kit's requests with a byte limit and a 15-second timeout, and lets a routine wait for
 * one by checking it once a frame while sharing its ownership.
 */
#include "ads/ad_web.hpp"

#include "engine/core/world.hpp"
#include "platform/settings.hpp"

namespace Roviraz {

std::shared_ptr<WebRequest> AdGet(std::string url, std::size_t maxBytes) {
    constexpr long TimeoutSeconds = 15;
    return std::make_shared<WebRequest>(std::move(url), PerWorld<Settings>().certificateFile,
                                        WebRequestLimits{maxBytes, TimeoutSeconds});
}

Routine WaitForRequest(std::shared_ptr<WebRequest> request) {
    while (!request->IsDone()) co_await NextFrame();
}

} // namespace Roviraz
