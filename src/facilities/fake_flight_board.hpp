#pragma once

#include <chrono>
#include <random>

#include "engine/core/component.hpp"

namespace Roviraz {

class Text;

/// A departures board that makes up its flights and lets them change now and then: delays, gate changes, new
/// departures. Each peer runs its own. By default its destinations and airlines are the players' own suggestions, in
/// green with a CHAT tag.
class FakeFlightBoard final : public Component {
public:
    struct FlightRow {
        std::string timeHHMM, airline, flightNo, destination, gate, status, remark;
        bool fromCommentsDestination = false, fromCommentsAirline = false;
    };
    using Clock = std::chrono::system_clock;
    /// Local time, to the second.
    using DateTime = std::chrono::local_time<std::chrono::seconds>;

    static const std::array<const char*, 8> Airlines;
    static const std::array<const char*, 20> Cities;
    static const std::array<const char*, 26> Gates;
    static const std::array<const char*, 6> Statuses;
    static const std::array<const char*, 8> Remarks;

    /// The text on this object when unset.
    Ref<Text> targetText;
    int rows = 14;
    /// Seconds between ticks.
    float updateEverySecondsMin = 0.8f;
    float updateEverySecondsMax = 2.5f;
    float chanceToMutateRowEachTick = 0.35f;
    float chanceToAddNewRowEachTick = 0.15f;
    /// The device's clock; otherwise one that starts today at the hour below and runs on a few minutes a tick.
    bool useRealClock = true;
    int fakeClockStartHour = 6;
    int fakeClockStartMinute = 0;
    bool useCommentDestinations = true;
    bool useCommentAirlines = true;
    std::string commentDestinationsSeedText = "THE BACKROOMS, OHIO, AREA 51, FORTNITE ISLAND, ATLANTIS, GOTHAM";
    std::string commentAirlinesSeedText = "RIZZ AIR, SUS AIR, NPC AIR, BAG CHECK AIR, OHIO AIR, BACKROOMS AIR";
    int maxDestinationChars = 20;
    int maxAirlineChars = 14;
    std::string boardTitle = "DEPARTURES";
    bool showHeaderLine = true;
    /// Pads and cuts the columns to fixed widths, for a monospaced font.
    bool monospacedAssumption = true;

    void SetCommentDestinations(std::span<const std::string> destinations, bool rebuildBoard);
    void SetCommentAirlines(std::span<const std::string> airlines, bool rebuildBoard);

    /// Upper case, on one line, without angle brackets, and empty when shorter than two characters.
    static std::string CleanForBoard(std::string_view raw, int maxChars);
    static std::vector<std::string> ParseSeedText(std::string_view text);
    static std::string TwoLettersFromAirline(std::string_view airline);
    /// Today's date (or `baseDay`'s) at that time; `baseDay` itself when the text is no time.
    static DateTime ParseHHmm(std::string_view hhmm, DateTime baseDay);
    static std::string FormatHHmm(DateTime time);

    const std::vector<FlightRow>& LiveRows() const { return liveRows; }
    FlightRow GenerateRow(int offsetIndex);
    void MutateRow(FlightRow& row);
    void InsertNewTopRow();
    void BuildInitialRows();
    void RenderBoard(std::string_view reason);
    void Tick();
    std::string FormatRow(const FlightRow& row) const;
    std::string Pad(std::string_view text, int width) const;
    static std::string ColorizeStatus(std::string_view raw, std::string_view padded);
    static std::string HeaderLine();
    static std::string DividerLine();
    /// What the board calls now.
    DateTime Now() const;
    /// Restarts the board's own generator, for a board that must repeat itself.
    void Reseed(uint64_t seed) { rng.seed(seed); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ScheduleNextTick();
    std::string WeightedStatus();
    std::string PickAirline(bool& fromComments);
    std::string PickDestination(bool& fromComments);
    std::string PickRemark(const FlightRow& row);
    template <size_t N>
    std::string Pick(const std::array<const char*, N>& list) {
        return list[size_t(Next(0, int(N)))];
    }
    std::string DelayReason();
    bool Roll(float chance01);
    int Next(int min, int maxExclusive);
    double NextDouble();
    DateTime Today() const;

    std::mt19937_64 rng;
    double nextUpdateTime = 0;
    DateTime fakeNow{};
    std::vector<FlightRow> liveRows;
    std::vector<std::string> commentDestinations, commentAirlines;
};

} // namespace Roviraz
