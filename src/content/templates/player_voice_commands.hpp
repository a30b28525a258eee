#pragma once

namespace Roviraz {

struct PlayerParts;

/// What the player can tell travellers, smugglers and the police dog: two listeners after the voice's gate, one for
/// each table of commands, and the component that sends what they hear to the host. After the voice chat.
void AddVoiceCommands(const PlayerParts& player);

} // namespace Roviraz
