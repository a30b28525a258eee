#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Roviraz {

/// Speech made by a synthesiser, as 16 kHz samples, for the recognisers to hear. `voice` is one of flite's,
/// "espeak:" and one of espeak-ng's languages, with its options after it, or "festival:" and one of Festival's voices,
/// with how many times its own length each sound is said after it ("festival:kal_diphone 1.2"). With
/// ROVIRAZ_SPEECH_FOLDER set, what was once made is kept there and read again.
std::vector<int16_t> Spoken(const std::string& text, const std::string& voice = "slt");

/// Silence around the speech, as a microphone would hear it.
std::vector<int16_t> WithSilence(std::vector<int16_t> speech, double seconds = 0.5);

} // namespace Roviraz
