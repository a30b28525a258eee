#include "content/catalog.hpp"

#include "content/levels/terminal_scene.hpp"
#include "content/templates/player.hpp"
#include "engine/core/template.hpp"

namespace Roviraz {

void FillCatalog(Catalog& catalog) {
    catalog.AddScene("Level 1", BuildMainTerminal);
    catalog.AddScene("Level 2", BuildIslandTerminal);
    catalog.Add(PlayerTemplate());
    catalog.Add(SpectatorTemplate());
}

} // namespace Roviraz
