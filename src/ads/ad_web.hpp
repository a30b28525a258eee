#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.hpp"
#include "platform/web_request.hpp"

namespace Roviraz {

/// Answers the kit reads whole: configurations, descriptors and region look-ups.
inline constexpr std::size_t AdTextBytes = 256 * 1024;
/// Promotion pictures and videos.
inline constexpr std::size_t AdMediaBytes = 32 * 1024 * 1024;

/// Starts an HTTPS GET of the kit's, bounded in size and in time, trusting what the settings say.
std::shared_ptr<WebRequest> AdGet(std::string url, std::size_t maxBytes = AdTextBytes);
/// Ends once the request is done; the frame goes on meanwhile.
Routine WaitForRequest(std::shared_ptr<WebRequest> request);

} // namespace Roviraz
