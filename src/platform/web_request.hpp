#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace Roviraz {

/// One HTTPS GET on a thread of its own, with the server's certificate checked. Poll `IsDone`; dropping the request
/// abandons it. Only the outcome is kept, not the response.
class WebRequest {
public:
    /// `certificateFile` replaces the system's trusted certificates when it is not empty.
    explicit WebRequest(std::string url, std::string certificateFile = {});

    bool IsDone() const { return state != State::Running; }
    /// The server answered with a status from 200 to 299.
    bool Succeeded() const { return state == State::Succeeded; }

private:
    enum class State { Running, Succeeded, Failed };

    std::atomic<State> state = State::Running;
    std::jthread worker;
};

} // namespace Roviraz
