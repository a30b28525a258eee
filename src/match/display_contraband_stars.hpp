#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace Roviraz {

class Text;

/// Shows a count as a row of filled stars, followed by grey ones up to a total.
class DisplayContrabandStars final : public Component {
public:
    struct FontSize {
        int starThreshold = 0;
        float fontSize = 36;
    };

    Ref<Text> text;
    std::string star = "<sprite name=\"star\">";
    std::string starGray = "<sprite name=\"star_gray\">";
    /// The last one whose threshold the total reaches applies.
    std::vector<FontSize> fontSizes;

    void SetStars(int starCount, int totalCount);
};

} // namespace Roviraz
