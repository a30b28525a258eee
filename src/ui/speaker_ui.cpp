/*
 * Turns a loudness level into a sprite and a colour.
 */
#include "ui/speaker_ui.hpp"

#include "engine/widgets/picture.hpp"

namespace Roviraz {

void SpeakerIcon::SetIndex(int i, bool isActive) {
    if (!image) return;
    // With four sprites, 0 to 3 show, while -1 and 4 hide.
    image->SetEnabled(i >= 0 && i < int(speakerSprites.size()));
    if (!image->IsEnabled()) return;
    image->color = isActive ? activeColor : inactiveColor;
    image->sprite = speakerSprites[i];
}

} // namespace Roviraz
