#pragma once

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

} // namespace Roviraz
