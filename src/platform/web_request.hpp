#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

namespace Roviraz {

/// One HTTPS GET on a thread of its own, with the server's certificate checked. Poll `IsDone`; dropping the request
/// abandons it. The answer's body is kept, up to a bound; a longer one fails the request.
/// How much a request may take in, and for how long.
struct WebRequestLimits {
    std::size_t maxBytes = 64 * 1024;
    long timeoutSeconds = 20;
};

class WebRequest {
public:
    using Limits = WebRequestLimits;

    /// `certificateFile` replaces the system's trusted certificates when it is not empty.
    explicit WebRequest(std::string url, std::string certificateFile = {}, Limits limits = {});

    bool IsDone() const { return state != State::Running; }
    /// The server answered with a status from 200 to 299, within the limits.
    bool Succeeded() const { return state == State::Succeeded; }
    /// Once done: what the server sent, whatever its status.
    const std::string& Body() const { return body; }
    /// Once done and failed: why, in a few words.
    const std::string& Error() const { return error; }

private:
    enum class State { Running, Succeeded, Failed };

    std::string body;
    std::string error;
    std::atomic<State> state = State::Running;
    std::jthread worker;
};

} // namespace Roviraz
