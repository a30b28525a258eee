#pragma once

// All that the header of a networked component needs:
//
//     class DeskBell final : public NetComponent {
//     public:
//         Synced<int> ringCount{this, 0, &DeskBell::OnRingCountChanged};
//         Command<> CmdRing{this, "CmdRing", &DeskBell::ServerRing, From::Anyone};
//         Broadcast<float> RpcChime{this, "RpcChime", &DeskBell::PlayChime};
//
//     private:
//         void ServerRing(Connection& sender);
//         void PlayChime(float pitch);
//         void OnRingCountChanged(int before, int now);
//     };

#include "replication/remote_call.hpp"
#include "replication/synced.hpp"
