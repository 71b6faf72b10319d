// A whole editor on a headless console with scripted keys, a virtual clock and
// a temporary data directory holding KESHPLAY.DAT.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor_state.h"
#include "editor/player_record.h"
#include "platform/console/headless.h"
#include "platform/machine.h"
#include "test_dirs.h"

namespace editor::testing {

namespace fs = std::filesystem;

// A fresh directory, removed at the end of the test. Its name is lower case, so
// the editor's upper-cased data path reaches it only through the name lookup.
inline fs::path MakeTempDir() {
  fs::path dir = testdirs::MakeTestDir("plyedit");
  // mkdtemp picks mixed case; keep the letters lower case for a unique upper-case form.
  std::string name = dir.filename().string();
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  fs::path lower = dir.parent_path() / name;
  if (lower != dir) {
    std::error_code ec;
    fs::rename(dir, lower, ec);
    if (!ec) dir = lower;
  }
  return dir;
}

// A row as text with its colours marked: "{0E}" before every cell whose
// attribute differs from the cell before it (and before the first cell), up to
// the last non-blank cell of the row.
inline std::string MarkedRow(const platform::Console& console, int row) {
  int last = 0;
  for (int c = 1; c <= platform::kColumns; ++c) {
    if (platform::CellAt(console, c, row).ch != ' ') last = c;
  }
  std::string marked;
  int previous = -1;
  for (int c = 1; c <= last; ++c) {
    const platform::Cell& cell = platform::CellAt(console, c, row);
    if (cell.attribute != previous) {
      static const char* hex = "0123456789ABCDEF";
      marked += '{';
      marked += hex[cell.attribute >> 4];
      marked += hex[cell.attribute & 15];
      marked += '}';
      previous = cell.attribute;
    }
    marked += static_cast<char>(cell.ch);
  }
  return marked;
}

// The row (1-based) on which the text first appears, or 0.
inline int RowWith(const platform::Console& console, std::string_view text) {
  for (int r = 1; r <= platform::kRows; ++r) {
    if (platform::RowText(console, r).find(text) != std::string::npos) return r;
  }
  return 0;
}

inline std::vector<std::uint8_t> ReadFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A record with names and every statistic set, so a change to one field shows.
inline PlayerRecord SamplePlayer(int n) {
  PlayerRecord r;
  r.RealName.Set("Real Name " + std::to_string(n));
  r.GameName.Set("Game" + std::to_string(n));
  r.PlayerNumber = static_cast<std::uint8_t>(n);
  r.VisitsToday = 3;
  r.FairyCounter = 2;
  r.KidsLost = 1;
  r.LayPoints = 4;
  r.SearchesLeft = 5;
  r.SkillUsePoints = 6;
  r.MaxHitPoints = 1200;
  r.Strength = 300;
  r.Defense = 250;
  r.Charm = 40;
  r.ForestFights = 15;
  r.Gems = 9;
  r.Adoptions = 2;
  r.GoldCoins = 123456;
  r.WisdomPoints = 7890;
  r.FairyRescue = 1;
  return r;
}

class EditorFixture : public ::testing::Test {
 protected:
  EditorFixture() : machine(host), editor(machine) {
    dir = MakeTempDir();
    oldCwd = fs::current_path();
    fs::current_path(dir);
    editor.out.TranslateBackticks = true;
    editor.DataPath = dir.string() + "/";
  }
  ~EditorFixture() override {
    std::error_code ec;
    fs::current_path(oldCwd, ec);
    testdirs::RemoveTestDir(dir);
  }

  fs::path DatabaseFile() const { return dir / "KESHPLAY.DAT"; }

  void WriteDatabase(const std::vector<PlayerRecord>& records) {
    std::vector<std::uint8_t> bytes;
    for (const auto& r : records) {
      auto image = EncodeRecord(r);
      bytes.insert(bytes.end(), image.begin(), image.end());
    }
    WriteFileBytes(DatabaseFile(), bytes);
  }

  std::vector<std::uint8_t> DatabaseBytes() const { return ReadFileBytes(DatabaseFile()); }

  // PLYEDIT.CFG in the current directory, exactly these bytes.
  void WriteConfiguration(std::string_view bytes) {
    WriteFileBytes(dir / "PLYEDIT.CFG", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  }
  std::string ConfigurationBytes() const {
    auto bytes = ReadFileBytes(dir / "PLYEDIT.CFG");
    return std::string(bytes.begin(), bytes.end());
  }

  // Whether any screen the operator waited at showed the text (recordScreens on).
  bool SomeWaitShowed(std::string_view text) const {
    for (const auto& screen : host.waitScreens) {
      if (RowWith(screen, text) != 0) return true;
    }
    return false;
  }

  // The text of a stretch of a row, 1-based.
  std::string ScreenText(int column, int row, int length) const {
    return platform::TextAt(machine.console, column, row, length);
  }
  std::uint8_t AttributeAt(int column, int row) const {
    return platform::CellAt(machine.console, column, row).attribute;
  }

  platform::HeadlessHost host;
  platform::Machine machine;
  Editor editor;
  fs::path dir;
  fs::path oldCwd;
};

}  // namespace editor::testing
