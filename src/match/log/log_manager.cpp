/*
 * Turns broadcasts into rows of the on-screen log. Each handler picks colours, shortens free text
 * where it takes any, and builds a temporary entry that AppendEntry words into a new row. Some
 * handlers pass through AppendUnlessInMenu, which can drop the line first. Rows are kept oldest
 * first in a deque, and the front one is faded out once there are more than maxLines.
 */
#include "match/log/log_manager.hpp"

#include "engine/core/random.hpp"
#include "engine/widgets/text/rich_text.hpp"
#include "match/log/escape_log_entries.hpp"
#include "match/log/log_entry.hpp"
#include "match/player_name.hpp"

namespace Roviraz {
namespace {

/// Only a hostile host composes more.
std::string Cut(const std::string& words) {
    // Counts bytes, not letters; shorter text comes back unchanged.
    return words.substr(0, 600);
}

} // namespace

void LogManager::ServerPostPlayerMessage(const SceneObject& player, const std::string& message) {
    const auto* name = player.Get<PlayerName>();
    // An object without a PlayerName, or a moment without a log instance, makes this a silent
    // no-op.
    if (name && Instance()) Instance()->RpcAppendPlayerMessage(name->playerName, name->IsAgent(), message);
}

std::string LogManager::GetPlayerRichText(const std::string& playerName, bool isAgent) const {
    // Closes its colour tag, unlike the subject of a log entry, so the result can be set into
    // other text without colouring what follows.
    return fmt::format("<#{}><i>{}</i></color>", RoleColor(isAgent).ToHex(), LiteralText(playerName));
}

void LogManager::AppendEntry(ILogEntry&& entry) {
    // Without a prefab or a parent the entry is dropped before it is worded.
    if (!entryPrefab || !logsTransform) return;
    auto& row = *GetWorld().Instantiate(*entryPrefab, {}, logsTransform).Get<LogEntry>();
    // The entry is worded here and not kept, which is why callers can pass a temporary.
    row.Init(entry);
    entries.emplace_back(row);
    // With the default of 10, the eleventh line pushes out the first. At most one row goes per
    // call, which is enough because each call adds one.
    if (entries.size() <= maxLines) return;
    // A row that timed out has destroyed itself but still holds its place in the deque, so the
    // reference may be empty by now. A living row finishes its fade by itself after it is popped.
    if (entries.front()) entries.front()->FadeOutAndDestroy();
    entries.pop_front();
}

void LogManager::SpawnRandomDebugLog() {
    // The default branch takes whatever value the cases do not name, so each call posts exactly
    // one line.
    const int kind = Random::RangeInt(0, 8);
    const uint64_t seed = Random::RangeInt(0, 10'000);
    const bool coin = Random::Value() > 0.5f;
    switch (kind) {
    case 0: return RpcAppendSimple("Test simple log entry");
    case 1: return RpcAppendPlayerMessage("TestPlayer", coin, "This is a test message");
    case 2: return RpcAppendPlayerJoined("NewTestPlayer", coin);
    case 3: return RpcAppendPlayerLeft("LeavingPlayer", coin);
    case 4: return RpcAppendSwitchTeams("TeamSwitchPlayer", coin);
    case 5: return RpcAppendLockdownBegin("Agent", true);
    case 6: return RpcAppendEscape("SmugglersWin", seed);
    default: return RpcAppendCivilianAttacked("AttackerName", coin, "Civilian", "attacked", seed);
    }
}

void LogManager::AppendUnlessInMenu(ILogEntry&& entry) {
    // While the network is not listening the line is dropped unworded. Handlers that call
    // AppendEntry directly skip this test.
    if (Network::IsListening()) AppendEntry(std::move(entry));
}

void LogManager::AppendSimple(Words message) {
    AppendEntry(SimpleLogEntry(Cut(message)));
}

void LogManager::AppendPlayerMessage(Words playerName, bool isAgent, Words message) {
    AppendUnlessInMenu(PlayerMessageLogEntry(playerName, RoleColor(isAgent), Cut(message)));
}

void LogManager::AppendPlayerMessagePlayer(Words playerName, bool isAgent, Words message, Words playerNameTwo,
                                           bool isAgentTwo) {
    // Only the message is cut; both names go in whole, each in the colour of its own role.
    AppendUnlessInMenu(PlayerMessagePlayerLogEntry(playerName, RoleColor(isAgent), Cut(message), playerNameTwo,
                                                   RoleColor(isAgentTwo)));
}

void LogManager::AppendPlayerJoined(Words playerName, bool isAgent) {
    AppendUnlessInMenu(PlayerJoinedLogEntry(playerName, RoleColor(isAgent)));
}

void LogManager::AppendPlayerLeft(Words playerName, bool isAgent) {
    AppendUnlessInMenu(PlayerLeftLogEntry(playerName, RoleColor(isAgent)));
}

void LogManager::AppendSwitchTeams(Words playerName, bool isAgent) {
    // The flag serves twice: it picks the colour, which the entry uses for name and team alike,
    // and the team's name.
    AppendEntry(SwitchTeamsLogEntry(playerName, RoleColor(isAgent), isAgent));
}

void LogManager::AppendLockdownBegin(Words playerName, bool isAgent) {
    AppendUnlessInMenu(LockdownBeginLogEntry(playerName, RoleColor(isAgent)));
}

void LogManager::AppendEscape(Words playerName, uint64_t seed) {
    // Escape lines carry no role flag, since the one who escapes is always shown in the smuggler
    // colour.
    AppendEntry(EscapeLogEntry(playerName, smugglerNameColor, seed));
}

void LogManager::AppendItemEscape(Words playerName, uint32_t itemAssetId, int stars, uint64_t seed) {
    // Passing the asset id selects the constructor that looks the item up in this peer's catalog
    // and draws one of its names.
    AppendEntry(ItemEscapeLogEntry(playerName, smugglerNameColor, itemAssetId, smuggledItemColor, stars, seed));
}

void LogManager::AppendBoofEscape(Words playerName, uint32_t itemAssetId, int stars, uint64_t seed) {
    // Takes the same arguments and draws as the item line; only the phrase table differs.
    AppendEntry(BoofEscapeLogEntry(playerName, smugglerNameColor, itemAssetId, smuggledItemColor, stars, seed));
}

void LogManager::AppendBagEscape(Words playerName, uint32_t bagAssetId, const std::vector<uint32_t>& itemAssetIds,
                                 int stars, uint64_t seed) {
    // The seed is used twice inside the entry, once to name the bag with its contents and once for
    // the sentence.
    AppendEntry(
        BagEscapeLogEntry(playerName, smugglerNameColor, bagAssetId, itemAssetIds, smuggledItemColor, stars, seed));
}

void LogManager::AppendCivilianAttacked(Words playerName, bool isAgent, Words message, Words verb, uint64_t seed) {
    // Message and verb are both free text from the broadcast, so each is cut separately.
    AppendEntry(
        CivilianAttackedLogEntry(playerName, RoleColor(isAgent), civillianNameColor, Cut(message), Cut(verb), seed));
}

void LogManager::AppendCupcake(NetRef<PlayerName> playerNameScript, bool groin, uint64_t seed) {
    const PlayerName* victim = playerNameScript;
    // With no victim the name is empty, which makes the entry draw a civilian instead; the colour
    // switches along with it so that the two agree.
    AppendEntry(CupcakeLogEntry(victim ? victim->playerName.Get() : "",
                                victim ? RoleColor(victim->IsAgent()) : civillianNameColor, cupcakeNameColor, groin,
                                seed));
}

void LogManager::AppendAgentsWin() {
    // Already runs as a broadcast's handler, so it calls the local method; RpcAppendSimple would
    // send a further broadcast from here.
    AppendSimple("<b><#" + agentNameColor.ToHex() + ">The TSA Agents Win!!!</color></b>");
}

void LogManager::AppendSmugglersWin() {
    AppendSimple("<b><#" + smugglerNameColor.ToHex() + ">The Smugglers Win!!!</color></b>");
}

void LogManager::AppendDeveloperSpectating() {
    // The colour is read from this component's own field when the line is built, so it is not part
    // of the broadcast.
    AppendSimple("<#" + civillianNameColor.ToHex() +
                 ">A developer is watching this match to help improve the game. Host can turn this off in general "
                 "settings.</color>");
}

void LogManager::AppendDeveloperStopSpectating() {
    AppendSimple("<#" + civillianNameColor.ToHex() + ">A developer stopped spectating.</color>");
}

} // namespace Roviraz
