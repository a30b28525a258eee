#pragma once

namespace Roviraz {

struct PlayerParts;

/// The player's voice: the microphone and what its frames pass on the way out, the network, and how everybody else
/// hears them.
void AddVoiceChat(const PlayerParts& player);

} // namespace Roviraz
