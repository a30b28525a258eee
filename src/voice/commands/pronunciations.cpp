#include "voice/commands/pronunciations.hpp"

#include <array>

namespace Roviraz {
namespace {

using Pronunciation = std::pair<std::string_view, std::string_view>;

/// The dog's German words, each also as an English speaker reads it off the page.
constexpr std::array DogWords{
    Pronunciation{"sitz", "Z IH T S"},
    Pronunciation{"sitz", "S IH T S"},
    Pronunciation{"platz", "P L AA T S"},
    Pronunciation{"platz", "P L AE T S"},
    Pronunciation{"steh", "SH T EY"},
    Pronunciation{"steh", "S T EY"},
    Pronunciation{"fuss", "F UW S"},
    Pronunciation{"fuss", "F AH S"},
    Pronunciation{"komm", "K AO M"},
    Pronunciation{"komm", "K AA M"},
    Pronunciation{"voraus", "F AO R AW S"},
    Pronunciation{"voraus", "V AO R AW S"},
    Pronunciation{"fass", "F AA S"},
    Pronunciation{"fass", "F AE S"},
    Pronunciation{"aus", "AW S"},
    Pronunciation{"such", "Z UW K"},
    Pronunciation{"such", "S UW K"},
    Pronunciation{"such", "S AH CH"},
    Pronunciation{"hopp", "HH AA P"},
    Pronunciation{"hopp", "HH AO P"},
    Pronunciation{"gib", "G IY P"},
    Pronunciation{"gib", "G IH B"},
    Pronunciation{"laut", "L AW T"},
    Pronunciation{"zwinger", "T S V IH NG ER"},
    Pronunciation{"zwinger", "Z W IH NG ER"},
    Pronunciation{"ist", "IH S T"},
    Pronunciation{"brav", "B R AA F"},
    Pronunciation{"brav", "B R AE V"},
    Pronunciation{"bleib", "B L AY P"},
    Pronunciation{"bleib", "B L AY B"},
    Pronunciation{"wiener", "V IY N ER"},
};

} // namespace

std::span<const std::pair<std::string_view, std::string_view>> OwnPronunciations() {
    return DogWords;
}

} // namespace Roviraz
