/*
 * Words the log lines for smugglers who got away, drawing names and phrases from a seeded
 * generator. An item's name is settled while its entry is constructed, the sentence around it when
 * ToRichText is called. A bag's name is composed first, with a generator of its own, and then
 * handed to the item entry as ready text. Text that cannot be resolved from the catalog becomes
 * NULL.
 */
#include "match/log/escape_log_entries.hpp"

#include "match/log/log_manager.hpp"
#include "player/interaction/held_item_interactable.hpp"

namespace Roviraz {
namespace {

/// More than a bag and a body hold together; the count comes over the network.
constexpr int MostStarsShown = 50;

/// Null unless the template is an item that has a name.
const HeldItemInteractable* NamedItem(const Template* source) {
    // A null template, one without the component and one with an empty singular list all give
    // null, so callers may draw from singularNames unchecked.
    const auto* item = source ? World::Current().Prototype(*source).Get<HeldItemInteractable>() : nullptr;
    return item && !item->singularNames.empty() ? item : nullptr;
}

const HeldItemInteractable* NamedItem(uint32_t assetId) {
    return NamedItem(World::Current().catalog.FindTemplate(assetId));
}

std::string JoinAsList(const std::vector<std::string>& parts) {
    // The list must not be empty, as front is read at once. Three parts give "x, y, and z"; two
    // give "x, and y", with the comma kept.
    std::string list = parts.front();
    for (size_t i = 1; i < parts.size(); ++i) list += (i + 1 == parts.size() ? ", and " : ", ") + parts[i];
    return list;
}

} // namespace

ItemEscapeLogEntry::ItemEscapeLogEntry(std::string name, Color color, std::string item, Color thingColor, int worth,
                                       uint64_t seed)
    : PlayerLogEntry(std::move(name), color), itemName(std::move(item)), itemColor(thingColor), stars(worth),
      rng(seed) {}

ItemEscapeLogEntry::ItemEscapeLogEntry(std::string name, Color color, uint32_t itemAssetId, Color thingColor, int worth,
                                       uint64_t seed)
    : ItemEscapeLogEntry(std::move(name), color, "NULL", thingColor, worth, seed) {
    // This draw comes before the phrase draw in Word, so it shifts which phrase follows. An
    // unnamed item draws nothing and stays NULL.
    if (const auto* item = NamedItem(itemAssetId)) itemName = rng.Select(item->singularNames);
}

std::string ItemEscapeLogEntry::Word(std::span<const Phrase> table) {
    const Phrase phrase = rng.Select(table);
    std::string starText = stars > 0 ? " " : "";
    // A count of zero or less adds neither blank nor stars; 80 would add one blank and 50 stars.
    for (int star = 0; star < std::min(stars, MostStarsShown); ++star) starText += LogManager::StarRichText;
    return fmt::format("{}<color=\"white\">{}<#{}><b>{}</b><color=\"white\">{}{}", Subject(), phrase.a,
                       itemColor.ToHex(), itemName, phrase.b, starText);
}

std::string BagEscapeLogEntry::ToItemName(uint32_t bagAssetId, std::span<const uint32_t> itemAssetIds, uint64_t seed) {
    const auto* bag = NamedItem(bagAssetId);
    if (!bag) return "NULL";
    // Separate from the entry's own generator, which starts afresh from the same seed, so draws
    // made here do not move the later phrase draw.
    TovRandom words(seed);
    const std::string bagName = words.Select(bag->singularNames);

    std::vector<std::string> contents;
    // Walking the catalog rather than the ids merges duplicates and makes the wording independent
    // of the order in which the ids arrive. Two of one item and one of another give two parts,
    // such as "two" with a plural name, then a singular name.
    for (const Template* source : World::Current().catalog.Templates()) {
        const auto count = static_cast<int>(std::ranges::count(itemAssetIds, source->assetId));
        const auto* item = count > 0 && source->assetId != bagAssetId ? NamedItem(source) : nullptr;
        // Skips before any draw is made. An item needs a plural name to be listed, even when there
        // is just one of it.
        if (!item || item->pluralNames.empty()) continue;
        contents.push_back(count == 1 ? words.Select(item->singularNames)
                                      : CountToEnglish(count) + " " + words.Select(item->pluralNames));
    }
    return fmt::format("{0} {1}", bagName,
                       contents.empty() ? std::string(words.Select(nothingPhrases)) : JoinAsList(contents));
}

std::string BagEscapeLogEntry::CountToEnglish(int count) {
    static constexpr std::array Words{"zero",     "one",     "two",     "three",     "four",     "five",     "six",
                                      "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
                                      "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    // 20 gives "twenty", while 21 and negative counts come out as digits.
    return count >= 0 && count < std::ssize(Words) ? Words[count] : std::to_string(count);
}

std::string EscapeLogEntry::ToRichText() {
    return fmt::format("{}<color=\"white\"> {}", Subject(), rng.Select(emptyHandedPhrases));
}

} // namespace Roviraz
