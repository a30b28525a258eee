#pragma once

#include "content/people/anatomy.hpp"

/// The lists that a traveller's look is drawn from. A seed means another look as soon as a list's length or order
/// changes.
namespace Roviraz::TravellerParts {

using Parts = std::vector<BodyPart>;

Parts Heads(NPCGender gender);
Parts Hairdos(NPCGender gender);
Parts Eyebrows(NPCGender gender);
Parts Noses(NPCGender gender);
/// For women the slot holds freckles and earrings.
Parts FacialHair(NPCGender gender);
Parts Bodies(NPCGender gender);
Parts Clothes(NPCGender gender);
Parts Arms(NPCGender gender);
Parts Legs();

} // namespace Roviraz::TravellerParts
