// `make bench`: PLYEDIT's performance on the wire and at the keyboard, measured
// side by side with the programs it is judged against, printed as one table.
//
//   plyedit-bench --plyedit PATH --bare PATH [--runs N] [--detail] [--quick] [--search]
//   [--commands] [--signal] [--work DIR]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "command_runs.h"
#include "hot_routines.h"
#include "key_scripts.h"
#include "sample_data.h"
#include "screen_bound.h"
#include "signal_latency.h"
#include "terminal_runs.h"
#include "text_table.h"

namespace bench {
namespace {

// Filled by main, which makes the paths absolute before Run sees them. Run tests searchOnly,
// commandsOnly and signalOnly in that order, so when several are given the first of these wins and
// the others are ignored.
struct Options {
  std::string plyedit;
  std::string bare;
  // Medians are taken over this many runs; main raises a smaller --runs to 5.
  int runs = 7;
  bool detail = false;
  bool quick = false;  // no hot routines, no search beyond 4,096 records
  bool searchOnly = false;
  bool commandsOnly = false;
  bool signalOnly = false;
  // Where the sample directories go: somewhere quiet, as a module's data
  // directory is (a shared /tmp changes all the time).
  std::string work;
};

// The goals the figures are held to.
constexpr double kScreenGoal = 1.25;
// The goal column of the table spells these limits out as plain text, "<= 1.5 x" for instance, so
// a new value here needs the matching text changed in the rows that use it.
constexpr double kEditGoal = 1.5;
constexpr double kFloorGoal = 1.5;  // key settle within this multiple of the echo floor
constexpr double kPeerGoal = 1.2;   // start-up and memory against the bare ncurses program
// Start-up and memory: at least this many rounds, each program once a round.
constexpr int kPeerRounds = 9;
// Applied to the search of 65,535 records alone; the smaller searches are shown without a goal.
constexpr double kSearchGoalMs = 1000;
constexpr double kFlatGoal = 1.3;     // cost per record, 65,535 against 255
constexpr double kListGoalMs = 1000;  // `list` of 65,535 records through a pipe
constexpr int kListRecords = 65535;
constexpr double kSignalGoalMs = 100;  // an end signal honoured during long work

// One step of a script over all its runs. The figures bytes, ms, glyphs and erased are medians of
// the real sessions, while bound and pauseMs come from the headless run and are the same for each
// session. A single differing run clears exact, and difference keeps the text of the last run that
// differed.
struct StepFigures {
  std::string label;
  double bytes = 0, bound = 0, ms = 0, glyphs = 0, erased = 0;
  int pauseMs = 0;
  bool exact = true;
  std::string difference;
};

// When error is set, steps is empty and the totals are zero, so readers test error before they
// divide or take steps[0].
struct ScriptFigures {
  std::string name;
  std::string error;
  std::vector<StepFigures> steps;  // the measured ones
  double bytes = 0, bound = 0;     // medians of the runs' totals; bound is fixed
  long peakKiB = 0;
};

// SearchRecords255 gets 255 players; any other value gets a database of one full record.
std::vector<editor::PlayerRecord> Records(Database d) {
  return d == Database::SearchRecords255 ? SearchPlayers(255)
                                         : std::vector<editor::PlayerRecord>{FullPlayer()};
}

// Runs the script once headless to learn each step's expected screens, byte bound and pauses, then
// o.runs times in the real editor, and reduces the sessions to medians step by step. The headless
// result is handed back through expected because Run needs that of the first script again for the
// start-up rounds.
ScriptFigures MeasureScript(const Options& o, const std::string& base, const Script& script,
                            int index, ExpectedRun& expected) {
  ScriptFigures f;
  f.name = script.name;
  // The exit keys go into a copy, for the headless run only; the script itself is passed on to the
  // sessions unchanged. Their steps come after script.keys.size() and so stay out of the figures.
  std::vector<ScriptKey> keys = script.keys;
  if (!script.exits) {
    for (const ScriptKey& k : ExitKeys()) keys.push_back(k);
  }
  // One directory name for every run: the credits show the database's path.
  const std::string dir = base + "/s" + std::to_string(index);
  WriteSampleDirectory(dir, Records(script.database));
  expected = RunHeadless(dir, keys);
  RemoveTree(dir);
  // Without an expected run there is nothing to compare with, so no session is started.
  if (!expected.error.empty()) {
    f.error = expected.error;
    return f;
  }
  std::vector<SessionResult> sessions;
  for (int run = 0; run < o.runs; ++run) {
    // The directory is written anew for each run, so that nothing saved by one session changes
    // what the next one reads or paints.
    WriteSampleDirectory(dir, Records(script.database));
    sessions.push_back(RunEditorSession(o.plyedit, dir, script, expected));
    RemoveTree(dir);
    // One failed session drops the whole script, because the loops below index the same steps in
    // every session.
    if (!sessions.back().error.empty()) {
      f.error = sessions.back().error;
      return f;
    }
  }
  // The start-up script is measured by its first step; the others by their keys.
  const std::size_t first = script.keys.empty() ? 0 : 1;
  // Step 0 is the start-up and step k belongs to the k-th key. A script of three keys is measured
  // over steps 1 to 3; one without keys over step 0 alone.
  const std::size_t last = script.keys.empty() ? 0 : script.keys.size();
  std::vector<double> totals(sessions.size(), 0), peaks;
  for (std::size_t k = first; k <= last; ++k) {
    StepFigures s;
    s.label = expected.steps[k].label;
    s.bound = expected.steps[k].boundBytes;
    s.pauseMs = expected.steps[k].pauseMs;
    std::vector<double> bytes, ms, glyphs, erased;
    for (std::size_t r = 0; r < sessions.size(); ++r) {
      const StepResult& step = sessions[r].steps[k];
      bytes.push_back(static_cast<double>(step.settle.bytes));
      // The program's own pauses are taken out. The clamp keeps timer jitter from giving a
      // negative time: a step settled after 49.8 ms with a pause of 50 counts as 0, not -0.2.
      ms.push_back(std::max(0.0, step.settle.ms - s.pauseMs));
      glyphs.push_back(static_cast<double>(step.settle.glyphs));
      erased.push_back(static_cast<double>(step.settle.erased));
      totals[r] += static_cast<double>(step.settle.bytes);
      if (!step.exact) {
        s.exact = false;
        s.difference = step.difference;
      }
    }
    s.bytes = Median(bytes);
    s.ms = Median(ms);
    s.glyphs = Median(glyphs);
    s.erased = Median(erased);
    f.bound += s.bound;
    f.steps.push_back(s);
  }
  for (const SessionResult& r : sessions) peaks.push_back(static_cast<double>(r.peakKiB));
  // The median of whole runs, which need not equal the sum of the step medians. Runs of 10+20,
  // 30+5 and 20+30 bytes total 30, 35 and 50, so this gives 35, while the step medians 20 and 20
  // would add up to 40.
  f.bytes = Median(totals);
  f.peakKiB = static_cast<long>(Median(peaks));
  return f;
}

std::string Holds(bool ok) { return ok ? "yes" : "NO"; }

// dialog(1) or whiptail asking for one number: its figures over the rounds.
struct InputBoxPeer {
  InputBoxPeer(std::string n, std::string p) : name(std::move(n)), program(std::move(p)) {}

  std::string name;     // as the table names it
  std::string program;  // its path
  // Set by the first round that finds the program. From then on the vectors hold at least one
  // figure, which is why the table tests it before taking medians.
  bool available = false;
  std::vector<double> openMs, openBytes, bytes, kib;

  // Adds one round's figures to each of the four vectors together; a round in which the program is
  // not available adds nothing.
  void Run(const std::vector<ScriptKey>& keys) {
    InputBoxResult r = RunInputBox(program, keys);
    if (!r.available) return;
    available = true;
    openMs.push_back(r.open.ms);
    openBytes.push_back(static_cast<double>(r.open.bytes));
    bytes.push_back(static_cast<double>(r.totalBytes));
    kib.push_back(static_cast<double>(r.peakKiB));
  }
};

// Returns the largest bytes-to-bound ratio and puts that step's label in where. Steps of 120 over
// 100 and 30 over 20 bytes give 1.5 and the second label. If no step has both a bound and bytes,
// the result is 0 and where is left as it was.
double WorstRatio(const ScriptFigures& f, std::string& where) {
  double worst = 0;
  for (const StepFigures& s : f.steps) {
    // A step may have nothing to send, and a bound of zero would make the ratio meaningless.
    if (s.bound <= 0) continue;
    const double r = s.bytes / s.bound;
    if (r > worst) {
      worst = r;
      where = s.label;
    }
  }
  return worst;
}

// Works on the step medians, so worst is the slowest key's median and not the slowest single run.
double MedianKeyMs(const ScriptFigures& f, double* worst) {
  std::vector<double> ms;
  *worst = 0;
  for (const StepFigures& s : f.steps) {
    ms.push_back(s.ms);
    *worst = std::max(*worst, s.ms);
  }
  return Median(ms);
}

void PrintDetail(const ScriptFigures& f) {
  std::printf("%s\n", f.name.c_str());
  for (const StepFigures& s : f.steps) {
    std::printf(
        "  %-10s bytes %7.0f bound %6.0f ratio %6s  %7.3f ms  glyphs %5.0f erased %5.0f%s%s\n",
        s.label.c_str(), s.bytes, s.bound, s.bound > 0 ? Fixed(s.bytes / s.bound, 2).c_str() : "-",
        s.ms, s.glyphs, s.erased, s.exact ? "" : "  differs: ", s.difference.c_str());
  }
}

std::vector<SearchTiming> TimeSearches(const std::string& base, bool quick) {
  std::vector<SearchTiming> searches;
  for (int n : {255, 4096, 65535}) {
    // With quick the largest size is left out, and with it the comparison of cost per record,
    // which needs all three sizes.
    if (!quick || n < 65535) searches.push_back(TimeSearch(base, n, 5));
  }
  return searches;
}

void AddSignalSection(TextTable& table, const SignalLatency& latency, int runs) {
  table.Section("End signal during long work (a search of 1,000,000 records, median of " +
                std::to_string(runs) + " runs)");
  // An error or an empty list becomes a note, so no median is taken of nothing.
  if (!latency.error.empty() || latency.ms.empty()) {
    table.Note("SIGTERM during the search: not measured (" + latency.error + ")");
    return;
  }
  double worst = 0;
  for (double ms : latency.ms) worst = std::max(worst, ms);
  const double median = Median(latency.ms);
  // Speed alone is not enough: the runs must also have ended by the signal. A median of 40 ms does
  // not hold if the editor exited with a status of its own.
  const bool ok = median <= kSignalGoalMs && latency.exitedBySignal;
  table.Row({"SIGTERM to the terminal given back (ms; worst " + Fixed(worst, 1) + ")" +
                 (latency.exitedBySignal
                      ? ""
                      : " (a run ended with " + std::to_string(latency.otherStatus) + ")"),
             Fixed(median, 1), "", "", "<= 100 ms", Holds(ok)});
}

void AddSearchSection(TextTable& table, const std::vector<SearchTiming>& searches) {
  table.Section("Search with no match (headless, medians of 5 runs)");
  for (const SearchTiming& s : searches) {
    if (!s.error.empty()) {
      table.Note(Count(s.records) + " records: not measured (" + s.error + ")");
      continue;
    }
    // Just the largest search is held to a time goal; the others leave the goal and holds cells
    // blank.
    const bool big = s.records == 65535;
    table.Row({Count(s.records) + " records (ms; us per record " + Fixed(s.usPerRecord, 2) + ")" +
                   (s.scannedAll ? "" : " (no message)"),
               Fixed(s.ms, 1), "", "", big ? "< 1000 ms" : "",
               big ? Holds(s.ms < kSearchGoalMs) : ""});
  }
  // Relies on TimeSearches listing the sizes in ascending order, so that front is 255 records and
  // back is 65,535. At 0.20 and 0.24 us per record the ratio is 1.2, which holds.
  if (searches.size() == 3 && searches.front().error.empty() && searches.back().error.empty()) {
    const double flat = searches.back().usPerRecord / searches.front().usPerRecord;
    table.Row({"cost per record, 65,535 against 255", "", "", Ratio(flat), "<= 1.3 x",
               Holds(flat <= kFlatGoal)});
  }
}

// Each format gets its own row and verdict, judged by its median; the slowest run is shown in the
// label but not held to the goal.
void AddCommandSection(TextTable& table, const std::vector<CommandTiming>& timings, int runs) {
  table.Section("Command line through a pipe (process start to end, medians of " +
                std::to_string(runs) + " runs)");
  for (const CommandTiming& t : timings) {
    if (!t.error.empty()) {
      table.Note("list --format " + t.format + ": not measured (" + t.error + ")");
      continue;
    }
    table.Row({"list --format " + t.format + ", " + Count(t.records) + " records (ms; worst " +
                   Fixed(t.worstMs, 1) + ", " + Count(static_cast<double>(t.bytes)) + " B)",
               Fixed(t.ms, 1), "", "", "< 1000 ms", Holds(t.ms < kListGoalMs)});
  }
}

// --commands: the command line at scale alone.
int RunCommandsOnly(const Options& o, const std::string& base) {
  const std::vector<CommandTiming> timings = TimeListCommand(o.plyedit, base, kListRecords, o.runs);
  RemoveTree(base);
  TextTable table({"figure", "value", "bound / peer", "ratio", "goal", "holds"});
  AddCommandSection(table, timings, o.runs);
  std::printf("%s", table.Render().c_str());
  return 0;
}

// --search: the search at scale alone, for work on the file access.
int RunSearchOnly(const std::string& base) {
  // Passes false for quick, so this mode times the largest size even when --quick is given.
  std::vector<SearchTiming> searches = TimeSearches(base, false);
  RemoveTree(base);
  TextTable table({"figure", "value", "bound / peer", "ratio", "goal", "holds"});
  AddSearchSection(table, searches);
  std::printf("%s", table.Render().c_str());
  return 0;
}

// The single-topic modes return early, each removing the work directory itself. The full run
// measures everything first, removes the directory, and prints last. Its order matters in one
// place: the start-up rounds reuse the expected run and the screens of script 0.
int Run(const Options& o) {
  std::string base = MakeWorkDirectory(o.work);
  if (o.searchOnly) return RunSearchOnly(base);
  if (o.commandsOnly) return RunCommandsOnly(o, base);
  if (o.signalOnly) {
    const SignalLatency latency = MeasureEndSignalDuringSearch(o.plyedit, base, o.runs);
    RemoveTree(base);
    TextTable table({"figure", "value", "bound / peer", "ratio", "goal", "holds"});
    AddSignalSection(table, latency, o.runs);
    std::printf("%s", table.Render().c_str());
    return 0;
  }
  std::vector<Script> scripts = BenchScripts();
  std::vector<ScriptFigures> figures;
  // Sized before the loop so that expected[i] stays in step with scripts[i] and the references
  // handed to MeasureScript are not moved by growth.
  std::vector<ExpectedRun> expected(scripts.size());
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    // Progress goes to standard error, which leaves standard output to the table and the details.
    std::fprintf(stderr, "plyedit-bench: %s ...\n", scripts[i].name.c_str());
    figures.push_back(MeasureScript(o, base, scripts[i], static_cast<int>(i), expected[i]));
  }

  std::fprintf(stderr, "plyedit-bench: floor ...\n");
  const double floorMs = Median(MeasureEchoFloor(61));

  // Start-up and memory side by side: in each round the editor to its record
  // screen, the bare ncurses program painting that screen, and the input
  // boxes of dialog(1) and whiptail, so that the machine's ups and downs fall
  // on all of them alike. Each is timed from its start to its first paint,
  // until quiet.
  const int rounds = std::max(kPeerRounds, o.runs);
  std::fprintf(
      stderr, "plyedit-bench: start-up, %d rounds of plyedit, bare ncurses, dialog, whiptail ...\n",
      rounds);
  std::vector<double> mineMs, mineKiB;
  // Starts with the error of the start-up script: if that could not be measured, the rounds below
  // skip the editor but still run the others.
  std::string mineError = figures[0].error;
  std::vector<double> bareMs, bareBytes, bareKiB;
  double bareBound = NAN;
  bool bareMatched = true;
  const std::string grid = base + "/record-screen.grid";
  if (!expected[0].steps.empty()) {
    // The last screen of the start-up step is what the bare program gets to paint, so both
    // programs are measured on the same cells. The same screen is passed to RunBareNcurses for the
    // match.
    WriteGridFile(grid, expected[0].steps[0].screens.back());
    // The bare program asks for no mouse and paste modes.
    bareBound = expected[0].steps[0].boundBytes - kMouseAndPasteModeBytes;
  }
  const Script& edit = scripts[2];
  // The boxes get the script's keys without the first. The script must therefore have at least one
  // key, or begin() + 1 would lie beyond the end.
  const std::vector<ScriptKey> boxKeys(edit.keys.begin() + 1, edit.keys.end());
  InputBoxPeer dialog{"dialog --inputbox", "/usr/bin/dialog"};
  InputBoxPeer whiptail{"whiptail --inputbox", "/usr/bin/whiptail"};
  for (int round = 0; round < rounds; ++round) {
    if (mineError.empty()) {
      // The directory the expected screens were made in: the credits show its path.
      const std::string dir = base + "/s0";
      WriteSampleDirectory(dir, Records(scripts[0].database));
      SessionResult r = RunEditorSession(o.plyedit, dir, scripts[0], expected[0]);
      RemoveTree(dir);
      if (r.error.empty()) {
        // The editor's pauses are taken out here as in MeasureScript; the bare program's time is
        // used as it is.
        mineMs.push_back(std::max(0.0, r.steps[0].settle.ms - expected[0].steps[0].pauseMs));
        mineKiB.push_back(static_cast<double>(r.peakKiB));
      } else {
        // Ends the editor's part in the remaining rounds. The times already gathered are not shown
        // either, since the table tests mineError first.
        mineError = r.error;
      }
    }
    if (!expected[0].steps.empty()) {
      BareResult b = RunBareNcurses(o.bare, grid, expected[0].steps[0].screens.back());
      bareMs.push_back(b.startup.ms);
      bareBytes.push_back(static_cast<double>(b.startup.bytes));
      bareKiB.push_back(static_cast<double>(b.peakKiB));
      // Once a round differs this stays false, and the peer's row is marked.
      bareMatched = bareMatched && b.matched;
    }
    for (InputBoxPeer* peer : {&dialog, &whiptail}) peer->Run(boxKeys);
  }
  const bool dialogAvailable = dialog.available;

  std::fprintf(stderr, "plyedit-bench: hot routines ...\n");
  const std::string one = base + "/hot";
  WriteSampleDirectory(one, {FullPlayer()});
  std::vector<HotTiming> hot;
  // Under --quick the list stays empty and the section prints its heading alone.
  if (!o.quick) hot = RunHotRoutines(one, 5);
  std::fprintf(stderr, "plyedit-bench: search at scale ...\n");
  std::vector<SearchTiming> searches = TimeSearches(base, o.quick);
  std::fprintf(stderr, "plyedit-bench: the command line at scale ...\n");
  const std::vector<CommandTiming> commands =
      TimeListCommand(o.plyedit, base, kListRecords, o.runs);
  std::fprintf(stderr, "plyedit-bench: an end signal during a long search ...\n");
  const SignalLatency latency = MeasureEndSignalDuringSearch(o.plyedit, base, o.runs);
  // Nothing after this point reads from the work directory; the rest only formats figures held in
  // memory.
  RemoveTree(base);

  if (o.detail) {
    for (const ScriptFigures& f : figures) PrintDetail(f);
    std::printf("\n");
  }

  TextTable table({"figure", "value", "bound / peer", "ratio", "goal", "holds"});
  table.Section("Bytes on the wire (80 x 25, xterm-256color, medians of " + std::to_string(o.runs) +
                " runs, the peers' of " + std::to_string(rounds) +
                "; bound = characters + shortest colour changes + cheapest cursor moves)");
  // Falls to false for a script that could not be measured as well as for one over the goal, so
  // missing figures never pass as success.
  bool everyScreen = true;
  std::string failing;
  for (const ScriptFigures& f : figures) {
    if (!f.error.empty()) {
      table.Note(f.name + ": not measured (" + f.error + ")");
      everyScreen = false;
      continue;
    }
    std::string where;
    // The goal is applied to the worst single step, because one wasteful screen could hide in a
    // good total. Steps of 200 over 100 and 800 over 800 bytes total about 1.11, yet the worst
    // screen is 2.0 and misses 1.25.
    const double worst = WorstRatio(f, where);
    bool exact = true;
    for (const StepFigures& s : f.steps) exact = exact && s.exact;
    table.Row({f.name + (exact ? "" : " (screen differs)"), Count(f.bytes) + " B",
               Count(f.bound) + " B", Ratio(f.bytes / f.bound), "", ""});
    // A script of one step without a bound has no worst screen to name, so the row is left out.
    if (f.steps.size() > 1 || worst > 0) {
      const bool ok = worst <= kScreenGoal;
      table.Row({"  worst screen (" + where + ")", "", "", Ratio(worst), "<= 1.25 x", Holds(ok)});
      if (!ok) {
        everyScreen = false;
        failing += (failing.empty() ? "" : ", ") + f.name;
      }
    }
    // Chosen by the script's name, so renaming the script also drops this check. Repainting an
    // unchanged screen may cost control bytes, but must send no glyph and erase no cell.
    if (f.name == "repaint ]") {
      const StepFigures& s = f.steps[0];
      const bool ok = s.glyphs == 0 && s.erased == 0;
      table.Row({"  screen content sent",
                 Count(s.glyphs) + " glyphs, " + Count(s.erased) + " erased", "", "", "0",
                 Holds(ok)});
    }
    // Also chosen by name. The two rows appear together, only when dialog ran: the whole edit may
    // cost up to 1.5 times its bound, and must be strictly cheaper than the same prompt in dialog.
    if (f.name == "number edit" && dialogAvailable) {
      const double d = Median(dialog.bytes);
      table.Row({"  against its bound", "", "", Ratio(f.bytes / f.bound), "<= 1.5 x",
                 Holds(f.bytes / f.bound <= kEditGoal)});
      table.Row({"  against dialog --inputbox", Count(f.bytes) + " B", Count(d) + " B",
                 Ratio(f.bytes / d), "< 1 x", Holds(f.bytes < d)});
    }
  }
  table.Row({"every screen", everyScreen ? "all within" : "missed: " + failing, "", "", "<= 1.25 x",
             Holds(everyScreen)});
  // The bare program has no goal; its ratio shows what plain ncurses achieves against the same
  // kind of bound.
  table.Row(
      {"bare ncurses record screen (peer)" + std::string(bareMatched ? "" : " (screen differs)"),
       Count(Median(bareBytes)) + " B", Count(bareBound) + " B",
       Ratio(Median(bareBytes) / bareBound), "", ""});
  for (const InputBoxPeer* peer : {&dialog, &whiptail}) {
    if (peer->available) {
      table.Row({peer->name + ", whole prompt (peer)", Count(Median(peer->bytes)) + " B",
                 "open " + Count(Median(peer->openBytes)) + " B", "", "", ""});
    } else {
      table.Note(peer->name + " (peer): " + peer->program + " is not installed");
    }
  }

  table.Section("Key to end of output (ms, pauses of the program taken out)");
  table.Row({"measuring floor: cat echo in a raw pty", Fixed(floorMs, 3), "", "", "", ""});
  bool atFloor = true;
  for (const ScriptFigures& f : figures) {
    // Start-up has no key to time, and is judged against the peers further down.
    if (!f.error.empty() || f.name == "start-up") continue;
    double worst = 0;
    const double median = MedianKeyMs(f, &worst);
    // The limit moves with the machine: a floor of 0.040 ms allows a median key of 0.060 ms.
    const bool ok = median <= floorMs * kFloorGoal;
    atFloor = atFloor && ok;
    table.Row({f.name + " (median key; worst " + Fixed(worst, 3) + ")", Fixed(median, 3),
               Fixed(floorMs, 3), Ratio(median / floorMs), "<= 1.5 x floor", Holds(ok)});
  }

  table.Section("Start-up and memory (first paint until quiet, medians of " +
                std::to_string(rounds) +
                " rounds), against a bare ncurses program painting the same screen and the "
                "input boxes of dialog and whiptail");
  // An error in any round withholds the whole comparison, even if earlier rounds succeeded.
  if (!mineError.empty() || mineMs.empty()) {
    table.Note("start-up: not measured (" + mineError + ")");
  } else {
    const double startMs = Median(mineMs);
    const double bare = Median(bareMs);
    // Below 1 the editor is the faster one: 11 ms against 10 ms is 1.1 and holds, 13 against 10
    // does not.
    table.Row({"start-up to the record screen (ms)", Fixed(startMs, 2), Fixed(bare, 2),
               Ratio(startMs / bare), "<= 1.2 x", Holds(startMs / bare <= kPeerGoal)});
    for (const InputBoxPeer* peer : {&dialog, &whiptail}) {
      if (!peer->available) continue;
      const double theirs = Median(peer->openMs);
      table.Row({"  against " + peer->name + " (peer)", Fixed(startMs, 2), Fixed(theirs, 2),
                 Ratio(startMs / theirs), "", ""});
    }
    // The peaks are gathered in KiB: 5,120 KiB is shown as 5.00 MiB.
    const double mine = Median(mineKiB) / 1024.0;
    const double theirs = Median(bareKiB) / 1024.0;
    table.Row({"peak memory (MiB)", Fixed(mine, 2), Fixed(theirs, 2), Ratio(mine / theirs),
               "<= 1.2 x", Holds(mine / theirs <= kPeerGoal)});
    for (const InputBoxPeer* peer : {&dialog, &whiptail}) {
      if (!peer->available) continue;
      const double peers = Median(peer->kib) / 1024.0;
      table.Row({"  against " + peer->name + " (peer)", Fixed(mine, 2), Fixed(peers, 2),
                 Ratio(mine / peers), "", ""});
    }
  }

  table.Section(
      "Hot routines on the headless console (Google Benchmark, medians of 5 repetitions)");
  for (const HotTiming& h : hot) {
    if (h.error.empty())
      table.Row({h.name + " (us)", Fixed(h.us, 2)});
    else
      table.Note(h.name + ": not measured (" + h.error + ")");
  }

  AddSearchSection(table, searches);
  AddCommandSection(table, commands, o.runs);
  AddSignalSection(table, latency, o.runs);

  std::printf("%s", table.Render().c_str());
  return 0;
}

}  // namespace
}  // namespace bench

// Ends with 2 for wrong usage and 1 for an exception. A missed goal does not change the status:
// Run returns 0 and the table says NO.
int main(int argc, char** argv) {
  bench::Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option that takes a value matches only if one follows, so a trailing --plyedit falls
    // through to the usage message. A --runs value that is no number reads as 0 and becomes 5.
    if (a == "--plyedit" && i + 1 < argc)
      o.plyedit = argv[++i];
    else if (a == "--bare" && i + 1 < argc)
      o.bare = argv[++i];
    else if (a == "--runs" && i + 1 < argc)
      o.runs = std::max(5, std::atoi(argv[++i]));
    else if (a == "--detail")
      o.detail = true;
    else if (a == "--quick")
      o.quick = true;
    else if (a == "--search")
      o.searchOnly = true;
    else if (a == "--commands")
      o.commandsOnly = true;
    else if (a == "--signal")
      o.signalOnly = true;
    else if (a == "--work" && i + 1 < argc)
      o.work = argv[++i];
    else {
      std::fprintf(stderr,
                   "usage: plyedit-bench --plyedit PATH --bare PATH [--runs N] [--detail] "
                   "[--quick] [--search] [--commands] [--signal] [--work DIR]\n");
      return 2;
    }
  }
  // Both paths are required in every mode, also in --search, which starts neither program.
  if (o.plyedit.empty() || o.bare.empty()) {
    std::fprintf(stderr,
                 "usage: plyedit-bench --plyedit PATH --bare PATH [--runs N] [--detail] [--quick] "
                 "[--search] [--commands] [--signal] [--work DIR]\n");
    return 2;
  }
  // Covers the path calls as well as the measurements, so a failing file operation ends in one
  // line of text rather than an abort.
  try {
    // The programs run in their sample directories: their paths must not be relative.
    o.plyedit = std::filesystem::absolute(o.plyedit).string();
    o.bare = std::filesystem::absolute(o.bare).string();
    if (o.work.empty()) o.work = std::filesystem::temp_directory_path().string();
    o.work = std::filesystem::absolute(o.work).string();
    return bench::Run(o);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "plyedit-bench: %s\n", e.what());
    return 1;
  }
}
