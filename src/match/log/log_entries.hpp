#pragma once

#include <array>
#include <string>

#include "engine/core/color.hpp"
#include "helpers/tov_random.hpp"

namespace Roviraz {

/// One line of the event log. A seeded entry draws as it words itself, so it is asked only once.
class ILogEntry {
public:
    virtual ~ILogEntry() = default;
    virtual std::string ToRichText() = 0;
};

/// The words before and after the thing that a sentence is about.
struct Phrase {
    std::string_view a;
    std::string_view b;
};

/// A line that opens with a player's name, which is drawn literally.
class PlayerLogEntry : public ILogEntry {
public:
    PlayerLogEntry(std::string name, Color color) : playerName(std::move(name)), playerColor(color) {}

protected:
    /// The name in italics, with its colour left open.
    std::string Subject() const;

    std::string playerName;
    Color playerColor;
};

class SimpleLogEntry final : public ILogEntry {
public:
    explicit SimpleLogEntry(std::string richText) : message(std::move(richText)) {}
    std::string ToRichText() override { return message; }

private:
    std::string message;
};

class PlayerJoinedLogEntry final : public PlayerLogEntry {
public:
    using PlayerLogEntry::PlayerLogEntry;
    std::string ToRichText() override;
};

class PlayerLeftLogEntry final : public PlayerLogEntry {
public:
    using PlayerLogEntry::PlayerLogEntry;
    std::string ToRichText() override;
};

class LockdownBeginLogEntry final : public PlayerLogEntry {
public:
    using PlayerLogEntry::PlayerLogEntry;
    std::string ToRichText() override;
};

class SwitchTeamsLogEntry final : public PlayerLogEntry {
public:
    SwitchTeamsLogEntry(std::string name, Color color, bool toAgents)
        : PlayerLogEntry(std::move(name), color), isAgent(toAgents) {}
    std::string ToRichText() override;

private:
    bool isAgent;
};

/// The message brings its own leading blank.
class PlayerMessageLogEntry : public PlayerLogEntry {
public:
    PlayerMessageLogEntry(std::string name, Color color, std::string words)
        : PlayerLogEntry(std::move(name), color), message(std::move(words)) {}
    std::string ToRichText() override;

private:
    std::string message;
};

class PlayerMessagePlayerLogEntry final : public PlayerMessageLogEntry {
public:
    PlayerMessagePlayerLogEntry(std::string name, Color color, std::string words, std::string nameTwo, Color colorTwo)
        : PlayerMessageLogEntry(std::move(name), color, std::move(words)), playerNameTwo(std::move(nameTwo)),
          playerColorTwo(colorTwo) {}
    std::string ToRichText() override;

private:
    std::string playerNameTwo;
    Color playerColorTwo;
};

class CivilianAttackedLogEntry final : public PlayerLogEntry {
public:
    CivilianAttackedLogEntry(std::string name, Color color, Color victimColor, std::string ending, std::string deed,
                             uint64_t seed)
        : PlayerLogEntry(std::move(name), color), civilianColor(victimColor), message(std::move(ending)),
          verb(std::move(deed)), rng(seed) {}
    std::string ToRichText() override;

private:
    Color civilianColor;
    std::string message;
    std::string verb;
    TovRandom rng;
};

/// The police dog has bitten somebody: a player, or with a blank name a traveller.
class CupcakeLogEntry final : public PlayerLogEntry {
public:
    static const std::array<std::string_view, 32> civilians;
    static const std::array<Phrase, 25> groinPhrases;
    static const std::array<Phrase, 20> nonGroinPhrases;

    CupcakeLogEntry(std::string victim, Color victimColor, Color dogColor, bool inTheGroin, uint64_t seed)
        : PlayerLogEntry(std::move(victim), victimColor), cupcakeColor(dogColor), groin(inTheGroin), rng(seed) {}
    std::string ToRichText() override;

private:
    Color cupcakeColor;
    bool groin;
    TovRandom rng;
};

} // namespace Roviraz
