/*
 * Plays the click sound, then opens the configured address in the browser.
 */
#include "ui/discord_button.hpp"

#include "platform/desktop.hpp"
#include "ui/audio_singleton.hpp"

namespace Roviraz {

void DiscordButton::Open() const {
    AudioSingleton::PlayClickSfx();
    Desktop::OpenInBrowser(url);
}

} // namespace Roviraz
