/*
 * Shows as many stars as the larger of worth and capacity, filled ones first.
 */
#include "contraband/contraband_stars_manager.hpp"

#include "engine/widgets/picture.hpp"

namespace Roviraz {

void ContrabandStarsManager::Show(int filled, int capacity) {
    if (filled == stars && capacity == capacityStars) return;
    stars = filled;
    capacityStars = capacity;
    Redraw();
}

void ContrabandStarsManager::Redraw() {
    for (int slot = 0; Picture * image : images) {
        // With 2 stars and a capacity of 3, slots 0 and 1 are filled, slot 2 is empty and later
        // ones are hidden.
        image->sprite = slot < stars ? starOnSprite : starOffSprite;
        image->Object().SetActive(slot++ < std::max(stars, capacityStars));
    }
}

} // namespace Roviraz
