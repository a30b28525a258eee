#pragma once

#include "engine/audio/audio_clip.hpp"

/// The sounds that the local player hears in their own head: menus, hands and money.
namespace Roviraz::InterfaceSounds {

AudioClipPtr Click();
AudioClipPtr Grab();
AudioClipPtr SwapHip();
AudioClipPtr Throw();
AudioClipPtr Jailed();
AudioClipPtr MirrorUse();
AudioClipPtr Struggle();
AudioClipPtr MoneyTick();
AudioClipPtr MoneyComplete();
AudioClipPtr MoneyJackpot();
AudioClipPtr MoneyFlash();
AudioClipPtr MenuMusic();

} // namespace Roviraz::InterfaceSounds
