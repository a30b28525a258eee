#pragma once

#include "content/meshes/model.hpp"

// The things that get smuggled. Each stands on its origin; those with a random look come as two models, of which the
// white one takes the look.
namespace Roviraz {

void SculptShampooBottle(Model& bottle);
void SculptShampooTrim(Model& trim);
void SculptCheese(Model& cheese);
void SculptScissors(Model& scissors);
void SculptDurian(Model& durian);
void SculptHotSauce(Model& bottle);
void SculptCactus(Model& cactus);
void SculptPictureFrame(Model& frame);
void SculptPictureCanvas(Model& canvas);
void SculptLobster(Model& lobster);
void SculptCash(Model& cash);
void SculptGoldBar(Model& bar);
void SculptDinosaurEgg(Model& egg);
void SculptCrown(Model& crown);
void SculptPlutonium(Model& flask);
void SculptBagBomb(Model& bomb);
void SculptDropping(Model& dropping);

/// What the stolen painting may show.
const std::vector<TexturePtr>& Masterpieces();

} // namespace Roviraz
