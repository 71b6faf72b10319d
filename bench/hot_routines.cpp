/*
 * Times editor routines inside this process, without a terminal. RunHotRoutines tries each routine
 * once, registers those that work with Google Benchmark, runs them and matches the collected
 * medians back by name. TimeSearch uses a plain clock instead, since one search of a large
 * database is long enough to time by itself. Both build a fresh HeadlessEditor over a sample
 * directory and feed it typed keys in advance.
 */
#include "hot_routines.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <map>

#include "editor/command_loop.h"
#include "editor/editor_state.h"
#include "editor/player_search.h"
#include "editor/record_screen.h"
#include "platform/console/headless.h"
#include "sample_data.h"
#include "textout/render_codes.h"

namespace bench {

namespace {

constexpr int kLoopKeys = 32;

// A whole editor on the headless console over a sample directory.
struct HeadlessEditor {
  // Members are built in the order of their declaration, and each needs the one before: the
  // machine takes the host, the editor the machine. Keep host, machine and editor in that order.
  explicit HeadlessEditor(const std::string& directory) : machine(host), editor(machine) {
    editor.out.TranslateBackticks = true;
    editor.DataPath = directory + "/";
    editor.EditRecord = FullPlayer();
  }
  platform::HeadlessHost host;
  platform::Machine machine;
  editor::Editor editor;
};

// A text of the full 255 characters, dense with colour codes, as names and notices have them.
platform::Text LongCodedText() {
  platform::Text text;
  while (text.size() < platform::kTextMax) {
    text += "`!Thorn`%weaver `@Red `$Orrin `#Lady `2Marsh`0wight `9Kit ";
  }
  return platform::Cut(text);
}

// Types 32 times ] and then Q, which ends the loop, so one call handles 33 keys.
void LoopOnce(HeadlessEditor& h) {
  h.host.Type(std::string(kLoopKeys, ']') + "Q");
  editor::CommandLoop(h.editor);
}

// Collects the medians of the repetitions.
class MedianReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      // The time comes in the run's own unit. 1,500 ns divided by 1e9 is 1.5e-6 s, stored as 1.5
      // us.
      const double seconds =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      medians[run.run_name.function_name] = seconds * 1e6;
    }
  }
  std::map<std::string, double> medians;
};

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

std::vector<HotTiming> RunHotRoutines(const std::string& directory, int repetitions) {
  struct Routine {
    std::string name;
    int perIteration;  // calls of the routine in one iteration
    std::function<void(HeadlessEditor&)> body;
  };
  const platform::Text coded = LongCodedText();
  const std::vector<Routine> routines = {
      {"DrawRecordScreen", 1, [](HeadlessEditor& h) { editor::DrawRecordScreen(h.editor); }},
      {"RenderCodes (255 coded chars)", 1,
       [coded](HeadlessEditor& h) {
         // Each pass starts from the same corner; otherwise the cursor would begin where the last
         // pass left it.
         platform::MoveCursor(h.machine.console, 1, 1);
         benchmark::DoNotOptimize(textout::RenderCodes(h.editor.out, coded));
       }},
      {"CommandLoop step (])", kLoopKeys + 1, LoopOnce},
  };

  std::vector<HotTiming> timings;
  for (const Routine& r : routines) {
    HotTiming t{r.name, 0, ""};
    try {  // a routine that cannot run yet is reported, not timed
      HeadlessEditor probe(directory);
      r.body(probe);
    } catch (const std::exception& e) {
      t.error = e.what();
    }
    // Failed routines are added too, so that timings[i] always belongs to routines[i].
    timings.push_back(t);
    if (!t.error.empty()) continue;
    // The registered function keeps references to the routine and the directory, so both must live
    // until the benchmarks have run and been cleared.
    benchmark::RegisterBenchmark(r.name.c_str(), [&r, &directory](benchmark::State& state) {
      HeadlessEditor h(directory);
      for (auto _ : state) r.body(h);
    });
  }

  // The library computes a median only from repeated runs, and MedianReporter reads nothing else.
  std::string reps = "--benchmark_repetitions=" + std::to_string(std::max(repetitions, 5));
  std::string minTime = "--benchmark_min_time=0.2";
  std::string program = "plyedit-bench";
  char* argv[] = {program.data(), reps.data(), minTime.data(), nullptr};
  int argc = 3;
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::ClearRegisteredBenchmarks();

  for (std::size_t i = 0; i < timings.size(); ++i) {
    if (!timings[i].error.empty()) continue;
    auto found = reporter.medians.find(routines[i].name);
    if (found == reporter.medians.end()) {
      timings[i].error = "no result";
      continue;
    }
    // Turns an iteration into a single call: 330 us for the 33 keys of the loop is 10 us a step.
    timings[i].us = found->second / routines[i].perIteration;
  }
  return timings;
}

SearchTiming TimeSearch(const std::string& base, int records, int runs) {
  SearchTiming t;
  t.records = records;
  const std::string directory = base + "/search-" + std::to_string(records);
  WriteSampleDirectory(directory, SearchPlayers(records));
  std::vector<double> ms;
  for (int run = 0; run < runs; ++run) {
    HeadlessEditor h(directory);
    h.host.Type("Quentin<Enter><Enter>");
    bool noMatch = false;
    // Looks for the message while the search waits, as it may be gone from the screen once
    // SearchPlayer returns.
    h.host.onWait = [&noMatch](const platform::Console& console) {
      for (int row = 1; row <= platform::kRows; ++row) {
        if (platform::RowText(console, row).find("No match found for Quentin!") !=
            std::string::npos) {
          noMatch = true;
        }
      }
    };
    try {
      // The clock starts after the editor is set up, so only the search counts.
      const auto start = std::chrono::steady_clock::now();
      editor::SearchPlayer(h.editor);
      ms.push_back(MsSince(start));
    } catch (const std::exception& e) {
      t.error = e.what();
      break;
    }
    // Each run overwrites this, so the last completed one decides.
    t.scannedAll = noMatch;
  }
  RemoveTree(directory);
  if (ms.empty()) return t;
  std::sort(ms.begin(), ms.end());
  t.ms = ms[ms.size() / 2];
  // Milliseconds to microseconds, then shared out: 51 ms over 255 records is 200 us each.
  t.usPerRecord = t.ms * 1000.0 / records;
  return t;
}

}  // namespace bench
