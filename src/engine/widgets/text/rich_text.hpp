#pragma once

#include "engine/core/color.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Roviraz {

/// A character or a sprite, with the style of the tags round it.
struct StyledCharacter {
    char32_t code = 0;
    /// The name in a sprite tag, as a view of the markup; empty for a character.
    std::string_view sprite;
    std::optional<Color> color;
    float scale = 1;
    bool bold = false;
    bool italic = false;
};

/// Reads `<#RRGGBB>`, `<color=...>`, `<b>`, `<i>`, `<size=N%>`, `<sprite name=...>` and `<lt>`, which is a "<".
/// A tag that is never closed lasts to the end, and whatever is no tag is shown as it stands.
std::vector<StyledCharacter> ParseRichText(std::string_view markup);

/// The characters of a text in which nothing is a tag.
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

/// Markup that shows another player's words literally: on one line, tags and all, cut to so many characters.
std::string LiteralText(std::string_view text, std::size_t maxCharacters = 32);

/// Broken sequences become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

} // namespace Roviraz
