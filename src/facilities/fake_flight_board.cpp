/*
 * Writes an invented departures board into a text widget and keeps it changing. OnCreate loads the
 * submitted names, seeds the board's own generator, sets the fake clock and builds the rows, in
 * that order, since the rows draw on all three. After that OnUpdate waits for the next tick, which
 * may alter rows, add one on top or swap gates, and then renders the whole text afresh. Rows keep
 * plain values, and colours and padding are added only while rendering.
 */
#include "facilities/fake_flight_board.hpp"

#include <ctime>

#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "engine/widgets/text.hpp"

namespace Roviraz {
namespace {

using namespace std::chrono;

constexpr std::array<const char*, 4> DelayReasons{"WEATHER", "CREW", "MAINTENANCE", "ATC"};
// Sunday first, to match the weekday encoding that RenderBoard uses as the index.
constexpr std::array<const char*, 7> WeekdayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> MonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Plain comparisons, because std::isspace depends on the locale and is undefined for negative
// values, which bytes of UTF-8 text can be.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Changes ASCII letters only. The bytes of longer UTF-8 characters pass through whole, so an
// accented small letter stays small.
std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return upper;
}

/// The first `count` characters of UTF-8 text.
std::string_view FirstCharacters(std::string_view text, int count) {
    // Each round takes one lead byte and then its continuation bytes, those of the form 10xxxxxx,
    // so a cut never splits a character. A count of zero or less gives empty text.
    size_t at = 0;
    for (int seen = 0; at < text.size() && seen < count; ++seen) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return text.substr(0, at);
}

int CharacterCount(std::string_view text) {
    int count = 0;
    // Counts the bytes that begin a character: "é" has two bytes and counts once.
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

FakeFlightBoard::DateTime DeviceNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Shifts the time by the zone's offset, so that flooring to days and splitting into hours give
    // local values. At an offset of 7200 s, 12:00 UTC reads as 14:00. The result is for display,
    // not a true point in time.
    return FakeFlightBoard::DateTime{seconds{int64_t(now) + local.tm_gmtoff}};
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // Nine digits at most, so the value cannot overflow a 32-bit int. Signs are refused as well,
    // being no digits.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

// Each name here has its own code in TwoLettersFromAirline; a new one without an entry there would
// get its first two letters or digits.
const std::array<const char*, 8> FakeFlightBoard::Airlines{"AMERICAN", "DELTA",  "UNITED", "SOUTHWEST",
                                                           "JETBLUE",  "ALASKA", "SPIRIT", "FRONTIER"};
const std::array<const char*, 20> FakeFlightBoard::Cities{
    "DALLAS",    "HOUSTON",       "AUSTIN",  "DENVER",      "PHOENIX",   "LAS VEGAS",  "LOS ANGELES",
    "SAN DIEGO", "SAN FRANCISCO", "SEATTLE", "CHICAGO",     "ATLANTA",   "MIAMI",      "ORLANDO",
    "NEW YORK",  "BOSTON",        "DETROIT", "MINNEAPOLIS", "NASHVILLE", "NEW ORLEANS"};
const std::array<const char*, 26> FakeFlightBoard::Gates{"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9",
                                                         "B1", "B2", "B3", "B4", "B5", "B6", "B7", "C1", "C2",
                                                         "C3", "C4", "C5", "C6", "D1", "D2", "D3", "D4"};
const std::array<const char*, 6> FakeFlightBoard::Statuses{"ON TIME", "BOARDING",  "FINAL CALL",
                                                           "DELAYED", "CANCELLED", "GATE CHANGE"};
const std::array<const char*, 8> FakeFlightBoard::Remarks{
    "", "CHECK-IN CLOSES 30 MIN", "SEE AGENT", "ID REQUIRED", "BAGGAGE DELAY", "WEATHER", "CREW", "MAINTENANCE"};

void FakeFlightBoard::OnCreate() {
    if (!targetText) targetText = Object().Get<Text>();
    if (!targetText) {
        DebugLog("No text to write the board on; switching off.");
        return SetEnabled(false);
    }
    if (commentDestinations.empty() && !Trim(commentDestinationsSeedText).empty()) {
        const auto parsed = ParseSeedText(commentDestinationsSeedText);
        // No rebuild yet: the generator is not seeded and the clock is not set until further down,
        // and the rows are built after both.
        SetCommentDestinations(parsed, false);
    }
    if (commentAirlines.empty() && !Trim(commentAirlinesSeedText).empty()) {
        const auto parsed = ParseSeedText(commentAirlinesSeedText);
        SetCommentAirlines(parsed, false);
    }
    // The address goes in with the clock reading, so boards created at the same moment still get
    // different seeds.
    rng.seed(uint64_t(reinterpret_cast<uintptr_t>(this)) +
             31 * uint64_t(steady_clock::now().time_since_epoch().count()));
    // The device's date at the set hour and minute; from there only Tick moves this clock.
    fakeNow = floor<days>(DeviceNow()) + hours(fakeClockStartHour) + minutes(fakeClockStartMinute);
    BuildInitialRows();
    RenderBoard("Start");
    ScheduleNextTick();
}

void FakeFlightBoard::OnUpdate() {
    if (Time::Now() < nextUpdateTime) return;
    Tick();
    ScheduleNextTick();
}

void FakeFlightBoard::ScheduleNextTick() {
    // From the board's own generator: a decoration draws nothing from the world's, which the match's rules share.
    const float wait = std::uniform_real_distribution<float>(
        updateEverySecondsMin, std::max(updateEverySecondsMin, updateEverySecondsMax))(rng);
    // The upper bound was raised to at least the lower one, since the distribution needs them in
    // order; a maximum below the minimum gives a fixed wait.
    nextUpdateTime = Time::Now() + wait;
    DebugLog("Next tick in {:.2f}s (rows={}).", wait, liveRows.size());
}

void FakeFlightBoard::SetCommentDestinations(std::span<const std::string> destinations, bool rebuildBoard) {
    // Cleared before the span is read, so the span must not view this same list.
    commentDestinations.clear();
    for (const std::string& entry : destinations)
        if (std::string clean = CleanForBoard(entry, maxDestinationChars); !clean.empty())
            commentDestinations.push_back(std::move(clean));
    DebugLog("Loaded comment destinations: {}", commentDestinations.size());
    // Without a rebuild the rows on show keep their names, and the new list is used as rows are
    // added or replaced.
    if (!rebuildBoard) return;
    BuildInitialRows();
    RenderBoard("SetCommentDestinations rebuild");
    // Restarts the wait, so the rebuilt board stands for a full interval before it changes.
    ScheduleNextTick();
}

void FakeFlightBoard::SetCommentAirlines(std::span<const std::string> airlines, bool rebuildBoard) {
    commentAirlines.clear();
    for (const std::string& entry : airlines)
        if (std::string clean = CleanForBoard(entry, maxAirlineChars); !clean.empty())
            commentAirlines.push_back(std::move(clean));
    DebugLog("Loaded comment airlines: {}", commentAirlines.size());
    if (!rebuildBoard) return;
    BuildInitialRows();
    RenderBoard("SetCommentAirlines rebuild");
    ScheduleNextTick();
}

std::string FakeFlightBoard::CleanForBoard(std::string_view raw, int maxChars) {
    raw = Trim(raw);
    if (raw.empty()) return "";
    std::string collapsed;
    for (char c : raw) {
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
        // Looks at what has been kept, not at the previous input character, so the spaces on both
        // sides of a dropped bracket also merge: "A < B" becomes "A B".
        if (c == ' ' && !collapsed.empty() && collapsed.back() == ' ') continue;
        // The board's text uses angle brackets for its markup, so a name that kept them could
        // break the formatting of its row.
        if (c == '<' || c == '>') continue;
        collapsed += c;
    }
    // Trimmed again after the cut, which may fall just behind a space: "NEW YORK" cut to four
    // characters leaves "NEW ", and then "NEW".
    std::string clean(Trim(FirstCharacters(Upper(collapsed), std::max(maxChars, 0))));
    // Names of fewer than two characters come back empty, and the callers drop them.
    return CharacterCount(clean) < 2 ? "" : clean;
}

std::vector<std::string> FakeFlightBoard::ParseSeedText(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = 0; at <= text.size(); ++at) {
        // The position one past the end acts as a last separator, so the final part is taken too.
        // "a,,b;" yields "a" and "b", as empty parts are skipped.
        if (at < text.size() && std::string_view(",\n;|").find(text[at]) == std::string_view::npos) continue;
        if (const auto part = Trim(text.substr(start, at - start)); !part.empty()) parts.emplace_back(part);
        start = at + 1;
    }
    return parts;
}

std::string FakeFlightBoard::TwoLettersFromAirline(std::string_view airline) {
    // Compared in capitals and by prefix, so a longer name that begins with a listed one gets the
    // same code.
    const std::string name = Upper(Trim(airline));
    if (name.empty()) return "XX";
    static constexpr std::pair<std::string_view, std::string_view> Codes[] = {
        {"AMERICAN", "AA"}, {"DELTA", "DL"},  {"UNITED", "UA"}, {"SOUTHWEST", "WN"},
        {"JETBLUE", "B6"},  {"ALASKA", "AS"}, {"SPIRIT", "NK"}, {"FRONTIER", "F9"}};
    for (const auto& [prefix, code] : Codes)
        if (name.starts_with(prefix)) return std::string(code);
    std::string letters;
    for (const char c : name)
        if (letters.size() < 2 && ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) letters += c;
    // Fills up short names with X, so the code has two characters whatever the name: "Q!" gives
    // "QX".
    letters.resize(2, 'X');
    return letters;
}

FakeFlightBoard::DateTime FakeFlightBoard::ParseHHmm(std::string_view hhmm, DateTime baseDay) {
    // Text that is blank or has not exactly one colon gives baseDay back, with its time of day.
    if (Trim(hhmm).empty()) return baseDay;
    const size_t colon = hhmm.find(':');
    if (colon == std::string_view::npos || hhmm.find(':', colon + 1) != std::string_view::npos) return baseDay;
    const auto day = floor<days>(baseDay);
    const hh_mm_ss base{baseDay - day};
    // A part that is no number falls back to that of baseDay, and one out of range is clamped:
    // "25:10" becomes 23:10.
    const int hour = std::clamp(ParseInt(hhmm.substr(0, colon)).value_or(int(base.hours().count())), 0, 23);
    const int minute = std::clamp(ParseInt(hhmm.substr(colon + 1)).value_or(int(base.minutes().count())), 0, 59);
    return day + hours(hour) + minutes(minute);
}

std::string FakeFlightBoard::FormatHHmm(DateTime time) {
    // Drops the date, so times past midnight wrap: 23:50 plus 25 minutes prints as "00:15".
    const hh_mm_ss clock{time - floor<days>(time)};
    return fmt::format("{:02}:{:02}", clock.hours().count(), clock.minutes().count());
}

FakeFlightBoard::DateTime FakeFlightBoard::Now() const {
    return useRealClock ? DeviceNow() : fakeNow;
}

FakeFlightBoard::DateTime FakeFlightBoard::Today() const {
    return floor<days>(Now());
}

int FakeFlightBoard::Next(int min, int maxExclusive) {
    // The upper bound is excluded, so Next(1, 5) gives 1 to 4. An empty range returns min, because
    // the distribution requires ordered bounds.
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(rng);
}

double FakeFlightBoard::NextDouble() {
    return std::uniform_real_distribution<double>(0, 1)(rng);
}

bool FakeFlightBoard::Roll(float chance01) {
    // Chances at or beyond the ends are settled without drawing from the generator.
    if (chance01 <= 0) return false;
    if (chance01 >= 1) return true;
    return NextDouble() < double(chance01);
}

std::string FakeFlightBoard::WeightedStatus() {
    // With r from 0 to 99, the thresholds give 48, 20, 10, 14, 5 and 3 percent, in the order
    // below.
    const int r = Next(0, 100);
    if (r < 48) return "ON TIME";
    if (r < 68) return "BOARDING";
    if (r < 78) return "FINAL CALL";
    if (r < 92) return "DELAYED";
    if (r < 97) return "GATE CHANGE";
    return "CANCELLED";
}

std::string FakeFlightBoard::PickAirline(bool& fromComments) {
    // Tells the caller where the name came from, which the row keeps for its colour and mark. An
    // empty list falls back to the built-in names even when the switch is on.
    fromComments = useCommentAirlines && !commentAirlines.empty();
    return fromComments ? commentAirlines[size_t(Next(0, int(commentAirlines.size())))] : Pick(Airlines);
}

std::string FakeFlightBoard::PickDestination(bool& fromComments) {
    fromComments = useCommentDestinations && !commentDestinations.empty();
    return fromComments ? commentDestinations[size_t(Next(0, int(commentDestinations.size())))] : Pick(Cities);
}

std::string FakeFlightBoard::DelayReason() {
    return DelayReasons[size_t(Next(0, int(DelayReasons.size())))];
}

/// A remark for the row's status, as a new row gets one.
std::string FakeFlightBoard::PickRemark(const FlightRow& row) {
    // A delayed row always gets a reason; the other statuses draw from the general remarks.
    std::string remark = row.status == "DELAYED" ? DelayReason() : Pick(Remarks);
    if (remark.empty() && (row.fromCommentsDestination || row.fromCommentsAirline)) remark = "SUBMITTED";
    return remark;
}

FakeFlightBoard::FlightRow FakeFlightBoard::GenerateRow(int offsetIndex) {
    FlightRow row;
    const int soon = Next(5, 160);
    const int spread = Next(2, 9);
    // The offset spreads the first rows out: soon 60, index 3 and spread 5 make 75 minutes from
    // now. Both numbers are drawn anew for each row, so the times tend to rise down the board but
    // are not sorted.
    row.timeHHMM = FormatHHmm(Now() + minutes(soon + offsetIndex * spread));
    row.airline = PickAirline(row.fromCommentsAirline);
    // Two characters and four digits, 12 becoming "0012", so the number fits the seven-character
    // column.
    row.flightNo = fmt::format("{}{:04}", TwoLettersFromAirline(row.airline), Next(12, 9999));
    row.destination = PickDestination(row.fromCommentsDestination);
    row.gate = Pick(Gates);
    row.status = WeightedStatus();
    // Comes last, as it reads the status and both origin flags set above.
    row.remark = PickRemark(row);
    return row;
}

void FakeFlightBoard::BuildInitialRows() {
    liveRows.clear();
    // Zero or negative rows leave the board empty.
    for (int i = 0; i < rows; ++i) liveRows.push_back(GenerateRow(i));
    DebugLog("Built initial board rows={}.", liveRows.size());
}

void FakeFlightBoard::InsertNewTopRow() {
    liveRows.insert(liveRows.begin(), GenerateRow(0));
    while (int(liveRows.size()) > std::max(rows, 0)) liveRows.pop_back();
    const FlightRow& top = liveRows.front();
    DebugLog("Inserted new top row: {} to {} (destFromComments={}, airlineFromComments={}).", top.flightNo,
             top.destination, top.fromCommentsDestination, top.fromCommentsAirline);
}

void FakeFlightBoard::MutateRow(FlightRow& row) {
    // One roll picks the kind of change: 25 percent status, 20 gate, 25 delay, 15 a new flight, 15
    // remark only.
    const int r = Next(0, 100);
    if (r < 25) {
        const std::string before = row.status;
        row.status = WeightedStatus();
        if (row.status == "DELAYED")
            row.remark = DelayReason();
        else if (row.status == "GATE CHANGE") {
            // The status promises a new gate, so one is drawn along with it; it may happen to be
            // the same.
            row.gate = Pick(Gates);
            row.remark = "SEE DISPLAY";
        } else if (row.status == "CANCELLED")
            row.remark = "SEE AGENT";
        else {
            row.remark = Pick(Remarks);
            if (row.remark.empty() && (row.fromCommentsDestination || row.fromCommentsAirline))
                row.remark = "SUBMITTED";
        }
        DebugLog("MutateRow: STATUS {} {} -> {}", row.flightNo, before, row.status);
    } else if (r < 45) {
        const std::string before = row.gate;
        row.gate = Pick(Gates);
        row.status = "GATE CHANGE";
        row.remark = "SEE DISPLAY";
        DebugLog("MutateRow: GATE {} {} -> {}", row.flightNo, before, row.gate);
    } else if (r < 70) {
        const int delay = Next(5, 55);
        // The row keeps only hours and minutes, so they are placed on today, delayed and printed
        // again. Repeated delays add up, and passing midnight simply wraps.
        row.timeHHMM = FormatHHmm(ParseHHmm(row.timeHHMM, Today()) + minutes(delay));
        row.status = "DELAYED";
        row.remark = DelayReason();
        DebugLog("MutateRow: DELAY {} +{} min => {}", row.flightNo, delay, row.timeHHMM);
    } else if (r < 85) {
        const std::string before = row.destination;
        // Time and gate stay, so another flight takes over this place on the board. The airline
        // has to be picked before the flight number, which starts with its code.
        row.destination = PickDestination(row.fromCommentsDestination);
        row.airline = PickAirline(row.fromCommentsAirline);
        row.flightNo = fmt::format("{}{:04}", TwoLettersFromAirline(row.airline), Next(12, 9999));
        row.status = WeightedStatus();
        row.remark = PickRemark(row);
        DebugLog("MutateRow: REPLACE {} -> {} ({}) destFromComments={} airlineFromComments={}", before, row.destination,
                 row.flightNo, row.fromCommentsDestination, row.fromCommentsAirline);
    } else {
        const std::string before = row.remark;
        row.remark = Pick(Remarks);
        if (row.remark.empty() && (row.fromCommentsDestination || row.fromCommentsAirline)) row.remark = "SUBMITTED";
        DebugLog("MutateRow: REMARK {} '{}' -> '{}'", row.flightNo, before, row.remark);
    }
}

void FakeFlightBoard::Tick() {
    if (!useRealClock) {
        // One to four minutes a tick, however long the wait between ticks really was.
        const int step = Next(1, 5);
        fakeNow += minutes(step);
        DebugLog("Fake clock advanced +{} min => {}", step, FormatHHmm(fakeNow));
    }
    bool changed = false;
    // One to three tries, each with its own roll, and several may hit the same row. The continue
    // still counts the try down.
    for (int attempts = Next(1, 4); attempts > 0; --attempts) {
        if (liveRows.empty() || !Roll(chanceToMutateRowEachTick)) continue;
        MutateRow(liveRows[size_t(Next(0, int(liveRows.size())))]);
        changed = true;
    }
    if (Roll(chanceToAddNewRowEachTick)) {
        InsertNewTopRow();
        changed = true;
    }
    // About one tick in ten, and only with more than three rows.
    if (NextDouble() < double(0.1f) && liveRows.size() > 3) {
        const int a = Next(0, int(liveRows.size()));
        const int b = Next(0, int(liveRows.size()));
        // Both draws may name the same row, and the swap then changes nothing. Only the gates
        // move; status and remark stay.
        std::swap(liveRows[size_t(a)].gate, liveRows[size_t(b)].gate);
        DebugLog("Swapped gates between row {} and {}.", a, b);
        RenderBoard("Tick mutated");
    } else if (changed) {
        // The clock on the board is as old as the last render, so now and then a tick without
        // changes renders too, just to bring it forward.
        RenderBoard("Tick mutated");
    } else if (NextDouble() < double(0.15f)) {
        RenderBoard("Tick refresh");
    }
}

std::string FakeFlightBoard::HeaderLine() {
    // The gaps follow FormatRow: time 5, flight 7, gate 4 and status 12 characters, with two
    // spaces between. The destination column here is 20 wide, so the headings stand over their
    // columns when maxDestinationChars is 20; change the two together.
    return "TIME   FLT      DESTINATION           GATE  STATUS        REMARK";
}

std::string FakeFlightBoard::DividerLine() {
    return std::string(63, '-');
}

std::string FakeFlightBoard::Pad(std::string_view text, int width) const {
    // Without a fixed-width font, spaces cannot line the columns up, so the text is neither padded
    // nor cut.
    if (!monospacedAssumption) return std::string(text);
    std::string padded(FirstCharacters(text, width));
    // Counts characters, not bytes, so accented names take the same width as plain ones.
    padded.append(size_t(std::max(width - CharacterCount(padded), 0)), ' ');
    return padded;
}

std::string FakeFlightBoard::ColorizeStatus(std::string_view raw, std::string_view padded) {
    static constexpr std::pair<std::string_view, std::string_view> Colors[] = {{"BOARDING", "#FFD54A"},
                                                                               {"FINAL CALL", "#FF9F1C"},
                                                                               {"DELAYED", "#FF5252"},
                                                                               {"CANCELLED", "#FF2D2D"},
                                                                               {"GATE CHANGE", "#64B5F6"}};
    // Matches the raw status, since the padded one carries trailing spaces and would equal none of
    // these. A status not listed, such as ON TIME, stays plain.
    for (const auto& [status, color] : Colors)
        if (raw == status) return fmt::format("<b><color={}>{}</color></b>", color, padded);
    return std::string(padded);
}

std::string FakeFlightBoard::FormatRow(const FlightRow& row) const {
    const bool fromComments = row.fromCommentsDestination || row.fromCommentsAirline;
    // Padded before the colour tags go round it; otherwise the tags would count toward the width
    // and could be cut off.
    std::string destination = Pad(row.destination, maxDestinationChars);
    if (row.fromCommentsDestination) destination = "<color=#D7FFD7>" + destination + "</color>";
    std::string airline = row.airline;
    if (row.fromCommentsAirline) airline = "<color=#D7FFD7>" + airline + "</color>";
    // Remark and airline are not padded, so they come last, where their length cannot push another
    // column aside.
    return Pad(row.timeHHMM, 5) + "  " + Pad(row.flightNo, 7) + "  " + destination + "  " + Pad(row.gate, 4) + "  " +
           ColorizeStatus(row.status, Pad(row.status, 12)) + "  " + row.remark +
           (fromComments ? " <size=60%><color=#B0FFB0>CHAT</color></size>" : "") + "  <size=60%>" + "<size=70%>" +
           airline + "</size>" + "</size>";
}

void FakeFlightBoard::RenderBoard(std::string_view reason) {
    std::string board;
    board.reserve(2048);
    const auto line = [&](std::string_view text) {
        board += text;
        board += '\n';
    };
    line("<b>" + boardTitle + "</b>");
    if (useCommentDestinations || useCommentAirlines) {
        const char* what = useCommentDestinations && useCommentAirlines ? "DESTINATIONS + AIRLINES"
                           : useCommentDestinations                     ? "DESTINATIONS"
                                                                        : "AIRLINES";
        line(fmt::format("<size=65%>LIVE BOARD • {} SUBMITTED BY COMMENTS</size>", what));
    }
    const DateTime now = Now();
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss clock{now - day};
    // Months count from 1, hence the minus one for the table. The fake clock starts on a whole
    // minute and moves by whole minutes, so its seconds read 00.
    line(fmt::format("<size=70%>{} {} {:02}    UPDATED {:02}:{:02}:{:02}</size>",
                     WeekdayNames[weekday(day).c_encoding()], MonthNames[unsigned(date.month()) - 1],
                     unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count()));
    if (showHeaderLine) {
        line("");
        line(HeaderLine());
        line(DividerLine());
    }
    for (const FlightRow& row : liveRows) line(FormatRow(row));
    line("");
    line("<size=60%>INFO: ARRIVE EARLY • KEEP BAGS WITH YOU • REPORT SUSPICIOUS ACTIVITY</size>");
    if (targetText) targetText->text = std::move(board);
    // The size is read from the widget's text, because board has been moved from by now.
    if (targetText) DebugLog("RenderBoard ({}). chars={}", reason, targetText->text.size());
}

} // namespace Roviraz
