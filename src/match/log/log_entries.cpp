/*
 * Builds the rich text of the general log lines from stored names, colours and messages. Most
 * start with Subject, which leaves its colour open, so the text after it sets a colour before
 * going on. The two attack lines also draw words from their seeded generator.
 */
#include "match/log/log_entries.hpp"

#include <fmt/format.h>

#include "engine/widgets/text/rich_text.hpp"

namespace Roviraz {

std::string PlayerLogEntry::Subject() const {
    return fmt::format("<#{}><i>{}</i>", playerColor.ToHex(), LiteralText(playerName));
}

std::string PlayerJoinedLogEntry::ToRichText() {
    return Subject() + "<color=\"white\"> joined the game.";
}

std::string PlayerLeftLogEntry::ToRichText() {
    return Subject() + "<color=\"white\"> left the game.";
}

std::string LockdownBeginLogEntry::ToRichText() {
    return Subject() + "<color=\"red\"> HAS INITIATED A LOCKDOWN!!!";
}

std::string SwitchTeamsLogEntry::ToRichText() {
    // The team's name takes the player's colour, so the colour passed in has to be that of the new
    // team.
    return fmt::format("{}<color=\"white\"> switched to <#{}><b>{}</b><color=\"white\">.", Subject(),
                       playerColor.ToHex(), isAgent ? "The TSA Agents" : "The Smugglers");
}

std::string PlayerMessageLogEntry::ToRichText() {
    return Subject() + "<color=\"white\">" + message;
}

std::string PlayerMessagePlayerLogEntry::ToRichText() {
    // Extends the base line, whose message ends right where the second name begins; a blank
    // between them has to come with the message.
    return fmt::format("{}<#{}><i>{}</i><color=\"white\">.", PlayerMessageLogEntry::ToRichText(),
                       playerColorTwo.ToHex(), LiteralText(playerNameTwo));
}

std::string CivilianAttackedLogEntry::ToRichText() {
    // The verb gets a blank on both sides, but the ending follows the victim directly and must
    // bring its own blank or punctuation.
    return fmt::format("{}<color=\"white\"> {} <#{}><b>{}</b><color=\"white\">{}", Subject(), verb,
                       civilianColor.ToHex(), rng.Select(CupcakeLogEntry::civilians), message);
}

std::string CupcakeLogEntry::ToRichText() {
    // True for an empty name as well as for one made up only of blanks, tabs and line breaks.
    const bool isNameless = playerName.find_first_not_of(" \t\r\n") == std::string::npos;
    // A nameless victim costs one draw before the phrase is drawn, so the same seed can lead to
    // another phrase than it does for a named player.
    const std::string victim = isNameless ? std::string(rng.Select(civilians)) : LiteralText(playerName);
    const Phrase phrase = groin ? rng.Select(groinPhrases) : rng.Select(nonGroinPhrases);
    return fmt::format("<#{}><i>Cupcake</i><color=\"white\">{}<#{}><b>{}</b><color=\"white\">{}", cupcakeColor.ToHex(),
                       phrase.a, playerColor.ToHex(), victim, phrase.b);
}

} // namespace Roviraz
