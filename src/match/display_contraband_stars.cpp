#include "match/display_contraband_stars.hpp"

#include "engine/widgets/text.hpp"

namespace Roviraz {

void DisplayContrabandStars::SetStars(int starCount, int totalCount) {
    // The total comes over the network; no honest one is near this.
    constexpr int MostStars = 200;
    if (!text) return;
    text->text.clear();
    for (int shown = 0; shown < std::min(totalCount, MostStars); ++shown)
        text->text += shown < starCount ? star : starGray;
    for (const FontSize& size : fontSizes)
        if (size.starThreshold <= totalCount) text->fontSize = size.fontSize;
}

} // namespace Roviraz
