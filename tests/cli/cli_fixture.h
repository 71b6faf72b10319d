// The command line run as main runs it, on a temporary data directory that is
// also the current directory: the arguments in, the exit status and both
// streams out, the database's bytes before and after.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_context.h"
#include "cli/command_line.h"
#include "editor/editor_fixture.h"
#include "editor/player_record.h"

namespace cli::testing {

namespace fs = std::filesystem;
using editor::PlayerRecord;
using editor::testing::ReadFileBytes;
using editor::testing::WriteFileBytes;

struct Ran {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::ostream& operator<<(std::ostream& os, const Ran& r) {
  return os << "status " << r.status << "\n--- out ---\n" << r.out << "--- err ---\n" << r.err;
}

// Three players the tests know by heart. The second's game name carries
// colour codes and a tail of a longer old name behind its length; the third
// is marked deleted.
inline std::vector<PlayerRecord> ThreePlayers() {
  PlayerRecord a;
  a.RealName.Set("Tamsin Blackwood");
  a.GameName.Set("`!Thorn`%weaver");
  a.PlayerNumber = 1;
  a.VisitsToday = 2;
  a.MaxHitPoints = 2400;
  a.Strength = 1850;
  a.Defense = 1620;
  a.GoldCoins = 1250000;
  a.WisdomPoints = 48200;
  a.Adoptions = -7;
  a.FairyRescue = 1;

  PlayerRecord b;
  b.RealName.Set(
      "Ren\x82"
      "e Falconer");
  b.GameName.Set("`#Lady Falconer the Grey");
  b.GameName.Set("`#Lady Falconer");
  b.PlayerNumber = 3;
  b.MaxHitPoints = -300;
  b.GoldCoins = 2000000000;
  b.KidsLost = 255;
  b.FairyRescue = 7;

  PlayerRecord c;
  c.RealName.Set("Gerrit Stonemantle");
  c.GameName.Set("`8Stonemantle");
  c.RealName.Set("X");
  c.GameName.Set("* DELETED *");
  c.PlayerNumber = 160;
  return {a, b, c};
}

class CliFixture : public editor::testing::EditorFixture {
 protected:
  CliFixture() {
    WriteDatabase(ThreePlayers());
    WriteConfiguration(dir.string() + "/\r\n");
  }

  // outputFails: standard output takes nothing, as /dev/full or a closed pipe.
  Ran Run(std::vector<std::string> args, const std::string& input = "", bool outputFails = false) {
    std::ostringstream out, err;
    if (outputFails) out.setstate(std::ios::badbit);
    std::istringstream in(input);
    // Each run a process of its own, as main makes it: its own ids, the
    // fixture's clock.
    editor::Journal journal;
    journal.runTag = "run" + std::to_string(++runs);
    journal.clock = [this] { return now; };
    CommandContext context{dos, out, err, in, utf8, journal};
    Ran ran;
    ran.status = RunCommandLine(args, context);
    ran.out = out.str();
    ran.err = err.str();
    return ran;
  }

  std::vector<std::uint8_t> RecordBytesAt(std::size_t index) const {
    const std::vector<std::uint8_t> all = DatabaseBytes();
    return {all.begin() + static_cast<long>(index * editor::kRecordSize),
            all.begin() + static_cast<long>((index + 1) * editor::kRecordSize)};
  }

  platform::Dos dos;
  bool utf8 = true;
  int runs = 0;
  std::time_t now = 1714558500;  // 2024-05-01 10:15:00 UTC, the time of every entry journaled
};

}  // namespace cli::testing
