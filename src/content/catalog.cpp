#include "content/catalog.hpp"

#include "engine/core/template.hpp"

namespace Roviraz {

void FillCatalog(Catalog& catalog) {
    catalog.AddScene("Level 1", [](World&) {});
}

} // namespace Roviraz
