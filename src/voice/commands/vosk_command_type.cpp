/*
 * Ties each command value to its spelling through one array, whose length also decides which
 * values are valid.
 */
#include "voice/commands/vosk_command_type.hpp"

#include <array>

namespace Roviraz {
namespace {

// Indexed by the enumeration's value, so the order must match; a value added there is rejected
// until its name is added here.
constexpr std::array<std::string_view, 22> Names{
    "StopRunning", "Wait",      "Continue", "Jump",   "Sitz",          "Platz", "Steh", "Fuss",
    "Komm",        "Voraus",    "Fass",     "Aus",    "Such",          "Bring", "Hopp", "GibLaut",
    "Zwinger",     "SoIstBrav", "Bleib",    "Wiener", "SummonCupcake", "Dance"};

} // namespace

bool IsVoskCommandType(VoskCommandType type) {
    return int(type) >= 0 && size_t(type) < Names.size();
}

std::string_view VoskCommandName(VoskCommandType type) {
    return IsVoskCommandType(type) ? Names[size_t(type)] : std::string_view{};
}

} // namespace Roviraz
