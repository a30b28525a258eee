#pragma once

#include <string_view>

namespace Roviraz {

/// What a player can say to travellers and to the police dog. The values travel on the wire, so new ones go last.
enum class VoskCommandType {
    StopRunning,
    Wait,
    Continue,
    Jump,
    Sitz,
    Platz,
    Steh,
    Fuss,
    Komm,
    Voraus,
    Fass,
    Aus,
    Such,
    Bring,
    Hopp,
    GibLaut,
    Zwinger,
    SoIstBrav,
    Bleib,
    Wiener,
    SummonCupcake,
    Dance
};

/// As the enumeration spells it, for log lines; empty for a value outside it.
std::string_view VoskCommandName(VoskCommandType type);
/// Whether a value read from the wire is one of the enumeration's.
bool IsVoskCommandType(VoskCommandType type);

} // namespace Roviraz
