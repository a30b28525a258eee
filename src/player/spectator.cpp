/*
 * Drives a bodiless camera that hops between players. The local spectator's update turns the wheel
 * into a step through the player list and a warp, while the host announces its coming and going
 * and checks on each physics step that it may stay.
 */
#include "player/spectator.hpp"

#include "engine/input/input.hpp"
#include "match/log/log_manager.hpp"
#include "net/lobbies/steam_create_lobby_for_server.hpp"
#include "player/cameras/free_flight.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player.hpp"
#include "replication/connection.hpp"
#include "ui/fx/volume_manager.hpp"
#include "ui/ui_handler.hpp"

namespace Roviraz {

void Spectator::WarpToPlayer(const TovPlayer* player) {
    const auto* body = player ? player->Object().Get<PlayerRagdollManager>() : nullptr;
    // Without a player, a ragdoll manager or a chest, the spectator stays where it is.
    if (body && body->GetCurrentChestTransform()) Object().SetPose(body->GetCurrentChestTransform()->WorldPose());
}

void Spectator::OnStartServer() {
    if (LogManager::Instance()) LogManager::Instance()->RpcDeveloperSpectating();
}

void Spectator::OnStopServer() {
    if (LogManager::Instance()) LogManager::Instance()->RpcDeveloperStopSpectating();
}

void Spectator::OnStartLocalPlayer() {
    if (UiHandler::Instance()) UiHandler::Instance()->Object().SetActive(false);
    if (spectatorCamera) spectatorCamera->SetActive(true);
    if (auto* flight = Object().Get<FreeFlight>()) flight->SetEnabled(true);
}

void Spectator::OnPhysicsStep() {
    if (IsServer() && Owner() && !SteamCreateLobbyForServer::CanSpectate()) Owner()->Disconnect();
}

void Spectator::OnUpdate() {
    if (!IsLocalPlayer()) return;
    if (VolumeManager::Instance()) VolumeManager::Instance()->DisableAllSpectatorDisabledVolumes();
    const float scroll = Input::Current().Scroll();
    if (scroll != 0) WarpToPlayer(scroll > 0 ? GetNextPlayer() : GetPreviousPlayer());
}

TovPlayer* Spectator::StepThroughPlayers(int step) {
    const std::vector<TovPlayer*> players = TovPlayer::Instances().ToVector();
    const auto count = std::ssize(players);
    if (count == 0) return currentPlayer = nullptr;
    // The list is fetched anew for each step, so a player who has left is not found, and stepping
    // restarts at the first or last.
    const auto position = std::ranges::find(players, currentPlayer.Get()) - players.begin();
    if (position == count) return currentPlayer = step > 0 ? players.front() : players.back();
    // Adding count keeps the sum from going negative: of 3 players, one step back from 0 gives (0
    // + 3 - 1) % 3 = 2.
    return currentPlayer = players[static_cast<size_t>((position + count + step) % count)];
}

} // namespace Roviraz
