#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

class Connection;

/// Decides who may join. Both sides exchange messages of their own until they accept or reject.
class Authenticator : public Component {
public:
    virtual void OnStartServer() {}
    virtual void OnStopServer() {}
    virtual void OnServerAuthenticate(Connection&) {}
    virtual void OnStartClient() {}
    virtual void OnStopClient() {}
    virtual void OnClientAuthenticate() {}
};

} // namespace Roviraz
