/*
 * Converts between UTF-8, markup and styled characters. TakeCharacter is the one decoder, and it
 * consumes at least one byte per call, so the loops built on it end on any input. The parser keeps
 * the open colours and sizes on stacks and the open bold and italic tags as counts, and stamps
 * their current state on each character it adds. Sprite names are views into the markup, which
 * must therefore outlive the parsed characters.
 */
#include "engine/widgets/text/rich_text.hpp"

#include <algorithm>
#include <bit>
#include <charconv>

namespace Roviraz {
namespace {

constexpr char32_t Replacement = 0xFFFD;
// Counted in bytes from the "<" to the ">" inclusive. It also bounds the search at each "<", so a
// text full of them stays cheap to parse.
constexpr std::size_t LongestTag = 64;

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length of the sequence. None means ASCII, and a
    // single one marks a byte that may only follow another.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    // The mask keeps the payload of the first byte, and each follower adds six bits: C3 A9 gives
    // 3, then 3 << 6 | 0x29, which is 0xE9, "é".
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in place, so a broken sequence does not swallow the character
        // after it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Indexed by length, these reject codes spelt with more bytes than they need, such as C0 80
    // for zero.
    constexpr char32_t Smallest[]{0, 0, 0x80, 0x800, 0x10000};
    return code < Smallest[length] || code > 0x10FFFF ? Replacement : code;
}

// Nothing means that the tag is of another kind, whereas an empty value means that nothing follows
// the prefix. A pair of quotes round the value is dropped.
std::optional<std::string_view> ValueAfter(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    tag.remove_prefix(prefix.size());
    const bool isQuoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
    return isQuoted ? tag.substr(1, tag.size() - 2) : tag;
}

std::optional<Color> ParseColor(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> Named[]{
        {"white", "#FFFFFF"}, {"black", "#000000"},  {"red", "#FF3B30"},    {"green", "#3CE05A"},
        {"blue", "#3D8BFF"},  {"yellow", "#FFE03B"}, {"orange", "#FF9429"}, {"purple", "#A566F0"}};
    for (const auto& [name, code] : Named)
        if (text == name) text = code;

    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // All the digits must be read, so "#12345G" is refused.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    // Six digits get full opacity, which leaves one layout to unpack: "#FF9429" becomes
    // 0xFF9429FF.
    if (text.size() == 7) value = value << 8 | 0xFF;
    const auto channel = [value](int shift) { return (value >> shift & 0xFF) / 255.f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<float> ParsePercentage(std::string_view text) {
    int percent = 0;
    // The number must stop right at the percent sign, so "12.5%" is refused.
    if (text.size() < 2 || !text.ends_with('%') ||
        std::from_chars(text.data(), &text.back(), percent).ptr != &text.back())
        return std::nullopt;
    // Keeps sizes between a tenth and four times the normal one: "5%" gives 0.1 and "1000%" gives
    // 4.
    return std::clamp(percent, 10, 400) / 100.f;
}

class Parser {
public:
    std::vector<StyledCharacter> Parse(std::string_view markup) && {
        while (!markup.empty()) {
            const std::size_t end = markup.front() == '<' ? markup.substr(0, LongestTag).find('>') : markup.npos;
            // When a tag is refused, only its "<" is taken as text and reading resumes just behind
            // it. In "<<b>", the first "<" is shown and "<b>" still applies.
            if (end != markup.npos && ApplyTag(markup.substr(1, end - 1)))
                markup.remove_prefix(end + 1);
            else
                Add(TakeCharacter(markup));
        }
        return std::move(characters);
    }

private:
    void Add(char32_t code, std::string_view sprite = {}) {
        // Without an open colour tag the colour stays unset, which leaves the choice to whoever
        // draws. The innermost size replaces the outer ones and is not multiplied by them.
        characters.push_back({code, sprite, colors.empty() ? std::nullopt : std::optional(colors.back()),
                              scales.empty() ? 1 : scales.back(), boldDepth > 0, italicDepth > 0});
    }

    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        // A value that cannot be read leaves the stack alone and makes the tag appear as text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static void Pop(std::vector<T>& stack) {
        // A closing tag with nothing open is accepted and has no effect.
        if (!stack.empty()) stack.pop_back();
    }

    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with('#')) return Push(colors, ParseColor(tag));
        if (const auto value = ValueAfter(tag, "color=")) return Push(colors, ParseColor(*value));
        if (const auto value = ValueAfter(tag, "size=")) return Push(scales, ParsePercentage(*value));

        if (const auto name = ValueAfter(tag, "sprite name="))
            Add(Replacement, *name);
        else if (tag == "lt")
            Add('<');
        else if (tag == "b" || tag == "/b")
            boldDepth = std::max(0, boldDepth + (tag == "b" ? 1 : -1));
        else if (tag == "i" || tag == "/i")
            italicDepth = std::max(0, italicDepth + (tag == "i" ? 1 : -1));
        else if (tag == "/color")
            Pop(colors);
        else if (tag == "/size")
            Pop(scales);
        else
            return false;
        return true;
    }

    std::vector<StyledCharacter> characters;
    std::vector<Color> colors;
    std::vector<float> scales;
    int boldDepth = 0;
    int italicDepth = 0;
};

} // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view markup) {
    return Parser().Parse(markup);
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    while (!text.empty()) characters.push_back({TakeCharacter(text)});
    return characters;
}

std::string LiteralText(std::string_view text, std::size_t maxCharacters) {
    std::u32string markup;
    for (std::size_t count = 0; count < maxCharacters && !text.empty(); ++count) {
        const char32_t code = TakeCharacter(text);
        // The escape counts as one character towards the limit, since one is shown. Control
        // characters, line feeds among them, turn into spaces.
        if (code == '<')
            markup += U"<lt>";
        else
            markup += code < ' ' ? U' ' : code;
    }
    return EncodeUtf8(markup);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCharacter(text);
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        // The number of bytes after the first: "€" is 0x20AC, so it has two and becomes E2 82 AC.
        const int followers = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        constexpr unsigned Leads[]{0, 0xC0, 0xE0, 0xF0};
        bytes += static_cast<char>(Leads[followers] | code >> 6 * followers);
        for (int i = followers - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return bytes;
}

} // namespace Roviraz
