#pragma once

#include "ui/scene_singleton.hpp"

namespace Roviraz {

class Picture;
struct Sprite;

/// The HUD's row of stars for what the player looks at: filled ones for its worth, empty ones for a bag's free room.
class ContrabandStarsManager final : public SceneSingleton<ContrabandStarsManager> {
public:
    std::shared_ptr<const Sprite> starOnSprite, starOffSprite;
    /// From left to right.
    std::vector<Ref<Picture>> images;

    int Stars() const { return stars; }
    int CapacityStars() const { return capacityStars; }
    /// Costs nothing while the numbers stay the same.
    void Show(int filled, int capacity);

private:
    void OnCreate() override { Redraw(); }
    void Redraw();

    int stars = 0;
    int capacityStars = 0;
};

} // namespace Roviraz
