/*
 * Plays an emote on this peer and passes its index to the host for the others; the input
 * subscription lasts only while this is the local player's object.
 */
#include "player/player_emoter_networking.hpp"

#include "engine/input/input.hpp"
#include "player/player_emoter.hpp"

namespace Roviraz {

void PlayerEmoterNetworking::Emote() {
    const auto* playerEmoter = Object().Get<PlayerEmoter>();
    // Drawn once, so that all peers show the same emote; PlayEmoteAtIndex ignores a -1.
    const int index = playerEmoter ? playerEmoter->GetRandomEmoteIndex() : -1;
    EmoteAtIndex(index);
    CmdEmoteAtIndex(index);
}

void PlayerEmoterNetworking::EmoteAtIndex(int index) {
    if (auto* playerEmoter = Object().Get<PlayerEmoter>()) playerEmoter->PlayEmoteAtIndex(index);
}

void PlayerEmoterNetworking::OnStartLocalPlayer() {
    if (emoteAction) Input::Current().Action(*emoteAction).performed.Subscribe(this, &PlayerEmoterNetworking::Emote);
}

void PlayerEmoterNetworking::OnStopLocalPlayer() {
    if (emoteAction) Input::Current().Action(*emoteAction).performed.Unsubscribe(this);
}

} // namespace Roviraz
