#pragma once

#include "content/people/anatomy.hpp"

/// Features modelled around the middle of the skull, for `Anatomy::OnHead`.
namespace Roviraz::Faces {

void Skull(Model& head, const Color& skin, float earSize = 1);
/// Cheeks that widen the lower face.
void Jowls(Model& head, const Color& skin);
void Chin(Model& head, const Color& skin);
void Blush(Model& head, const Color& skin);

void RoundEyes(Model& head, float size = 1);
void BeadyEyes(Model& head);
/// Skin over the top of `RoundEyes`.
void HeavyLids(Model& head, const Color& skin);
void Lashes(Model& head);
void Spectacles(Model& head, const Color& frame);
void Sunglasses(Model& head, const Color& frame);
/// A positive `slant` frowns and a negative one worries.
void Brows(Model& head, float thickness, float slant, const Color& color);

void Smile(Model& head, float width = 13, float curve = 5);
void Grin(Model& head);
void Gasp(Model& head);
void Lips(Model& head, const Color& color);

void Moustache(Model& head, const Color& color);
void Handlebar(Model& head, const Color& color);
void Goatee(Model& head, const Color& color);
void Beard(Model& head, const Color& color);
void MuttonChops(Model& head, const Color& color);

/// Short hair over the top and back of the skull, which most hairdos start from.
Shape& Scalp(Model& head, const Color& color, float thickness = 0.025f, float degrees = 90);

} // namespace Roviraz::Faces
