#pragma once

#include <span>

#include "match/log/log_entries.hpp"

// The lines of a boarding. Every peer words them from the same seed, so the order of the draws, of the phrase tables
// and of the catalog's templates is part of the protocol.
namespace Roviraz {

/// A smuggler boarded with an item in hand.
class ItemEscapeLogEntry : public PlayerLogEntry {
public:
    static const std::array<Phrase, 118> phrases;

    ItemEscapeLogEntry(std::string name, Color color, std::string item, Color thingColor, int worth, uint64_t seed);
    ItemEscapeLogEntry(std::string name, Color color, uint32_t itemAssetId, Color thingColor, int worth, uint64_t seed);

    std::string ToRichText() override { return Word(phrases); }

protected:
    std::string Word(std::span<const Phrase> table);

private:
    std::string itemName;
    Color itemColor;
    int stars;
    TovRandom rng;
};

/// A smuggler boarded with an item in body storage.
class BoofEscapeLogEntry final : public ItemEscapeLogEntry {
public:
    static const std::array<Phrase, 33> phrases;

    using ItemEscapeLogEntry::ItemEscapeLogEntry;
    std::string ToRichText() override { return Word(phrases); }
};

/// A smuggler boarded with a bag, which is named with all that is in it.
class BagEscapeLogEntry final : public ItemEscapeLogEntry {
public:
    static const std::array<std::string_view, 8> nothingPhrases;

    BagEscapeLogEntry(std::string name, Color color, uint32_t bagAssetId, std::span<const uint32_t> itemAssetIds,
                      Color thingColor, int worth, uint64_t seed)
        : ItemEscapeLogEntry(std::move(name), color, ToItemName(bagAssetId, itemAssetIds, seed), thingColor, worth,
                             seed) {}

    static std::string ToItemName(uint32_t bagAssetId, std::span<const uint32_t> itemAssetIds, uint64_t seed);
    static std::string CountToEnglish(int count);
};

/// A smuggler boarded with nothing of value.
class EscapeLogEntry final : public PlayerLogEntry {
public:
    static const std::array<std::string_view, 92> emptyHandedPhrases;

    EscapeLogEntry(std::string name, Color color, uint64_t seed) : PlayerLogEntry(std::move(name), color), rng(seed) {}
    std::string ToRichText() override;

private:
    TovRandom rng;
};

} // namespace Roviraz
