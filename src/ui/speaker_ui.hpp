#pragma once

#include "engine/core/color.hpp"
#include "ui/scene_singleton.hpp"

namespace Roviraz {

class Picture;
struct Sprite;

/// An icon that shows how loudly somebody is talking.
struct SpeakerIcon {
    Color activeColor;
    Color inactiveColor;
    Ref<Picture> image;
    /// From silent to loud.
    std::vector<std::shared_ptr<const Sprite>> speakerSprites;

    /// A level that has no sprite hides the icon.
    void SetIndex(int i, bool isActive);
};

/// The local player's own speaker icon on the HUD.
class SpeakerUi final : public SceneSingleton<SpeakerUi>, public SpeakerIcon {};

/// The speaker icon of one row of the scoreboard.
class SpeakerUiInstanced final : public Component, public SpeakerIcon {};

} // namespace Roviraz
