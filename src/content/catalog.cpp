/*
 * Fills a catalogue with the game's scenes and object templates. A scene is stored as a name with
 * the function that builds it, while templates are added either singly or by helpers that each add
 * a group to the same catalogue.
 */
#include "content/catalog.hpp"

#include "content/levels/terminal_scene.hpp"
#include "content/screens/screens.hpp"
#include "content/templates/attraction_items.hpp"
#include "content/templates/contraband_items.hpp"
#include "content/templates/dynamite.hpp"
#include "content/templates/facility_items.hpp"
#include "content/templates/gadgets.hpp"
#include "content/templates/match_items.hpp"
#include "content/templates/player.hpp"
#include "content/templates/police_dog.hpp"
#include "content/templates/traveller.hpp"
#include "content/templates/weapons.hpp"
#include "engine/core/template.hpp"

namespace Roviraz {

void FillCatalog(Catalog& catalog) {
    // Uses the same FirstScene that SetUpWorld loads and compares with, so the splash can be
    // renamed in one place.
    catalog.AddScene(FirstScene, BuildSplash);
    catalog.AddScene("Level 1", BuildMainTerminal);
    catalog.AddScene("Level 2", BuildIslandTerminal);
    catalog.Add(PlayerTemplate());
    catalog.Add(SpectatorTemplate());
    catalog.Add(TravellerTemplate());
    AddMatchItems(catalog);
    AddAttractionItems(catalog);
    AddFacilityItems(catalog);
    AddWeaponTemplates(catalog);
    AddDynamiteTemplates(catalog);
    AddGadgetTemplates(catalog);
    AddContrabandTemplates(catalog);
    AddPoliceDogTemplates(catalog);
}

} // namespace Roviraz
