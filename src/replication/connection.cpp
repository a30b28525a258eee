#include "replication/connection.hpp"

#include "replication/net_object.hpp"

namespace Roviraz {

Connection::Connection(int id, std::string remoteAddress, const Clocks& clocks)
    : connectionId(id), address(std::move(remoteAddress)), link(clocks) {}

Connection::~Connection() = default;

float Connection::LagSeconds() const {
    constexpr float Interpolation = 0.3f;
    constexpr float OwnFrame = 0.05f;
    // A client could answer pings late to widen every check of its reach.
    constexpr double LongestTrusted = 1;
    return IsLocal() ? OwnFrame : static_cast<float>(std::min(RoundTripTime(), LongestTrusted)) + Interpolation;
}

SceneObject* Connection::Player() const {
    return player ? &player->Object() : nullptr;
}

} // namespace Roviraz
