#pragma once

namespace Roviraz {

class Interactor;
class PlayerName;

/// Who is behind an interactor when it is a player's hands; null for a traveller or anything else.
PlayerName* PlayerNameOf(Interactor& interactor);

} // namespace Roviraz
