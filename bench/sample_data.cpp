/*
 * Makes the directories and player records that the editor is run on. WriteSampleDirectory encodes
 * the records into the data file, writes the configuration that points at the directory, and only
 * then sets the directory times back. MakeWorkDirectory supplies a unique lower-case place for
 * such directories, and RemoveTree deletes it.
 */
#include "sample_data.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace bench {

namespace fs = std::filesystem;

editor::PlayerRecord FullPlayer() {
  editor::PlayerRecord r;
  r.RealName.Set("Tamsin Blackwood");
  r.GameName.Set("`!Thorn`%weaver");
  r.PlayerNumber = 7;
  r.VisitsToday = 3;
  r.FairyCounter = 2;
  r.KidsLost = 1;
  r.LayPoints = 12;
  r.SearchesLeft = 140;
  r.SkillUsePoints = 18;
  r.MaxHitPoints = 2400;
  r.Strength = 1850;
  r.Defense = 1620;
  r.Charm = 310;
  r.ForestFights = 22;
  r.Gems = 57;
  r.Adoptions = 3;
  r.GoldCoins = 1250000;
  r.WisdomPoints = 48200;
  r.FairyRescue = 1;
  return r;
}

std::vector<editor::PlayerRecord> SearchPlayers(int count) {
  std::vector<editor::PlayerRecord> records;
  records.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    editor::PlayerRecord r = FullPlayer();
    r.RealName.Set("Real Name " + std::to_string(i));
    r.GameName.Set("`@Player " + std::to_string(i));
    // Numbers run from 1 to 160 and then start again: record 159 gets 160, record 160 gets 1, so a
    // longer list holds duplicates.
    r.PlayerNumber = static_cast<std::uint8_t>(i % 160 + 1);
    records.push_back(r);
  }
  return records;
}

void WriteSampleDirectory(const std::string& directory,
                          const std::vector<editor::PlayerRecord>& records) {
  fs::create_directories(directory);
  {
    std::ofstream out(directory + "/KESHPLAY.DAT", std::ios::binary | std::ios::trunc);
    for (const auto& r : records) {
      const editor::RecordBytes bytes = editor::EncodeRecord(r);
      out.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
    }
    if (!out) throw std::runtime_error("cannot write " + directory + "/KESHPLAY.DAT");
  }
  {
    std::ofstream config(directory + "/PLYEDIT.CFG", std::ios::binary | std::ios::trunc);
    config << directory << "/\r\n";
    if (!config) throw std::runtime_error("cannot write " + directory + "/PLYEDIT.CFG");
  }
  // Creating a file updates its directory's modification time, so ageing must come after both
  // files are made. The parent is aged too, because making this directory added a name there.
  AgeDirectory(directory);
  AgeDirectory(fs::path(directory).parent_path().string());
}

// A module's data directory has not changed its names for a long time; one
// just written would look busy to the editor's name lookups.
void AgeDirectory(const std::string& directory) {
  timespec times[2];
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= 3600;
  // utimensat takes the access time first and the modification time second; both get the same
  // value.
  times[1] = times[0];
  utimensat(AT_FDCWD, directory.c_str(), times, 0);
}

std::string MakeWorkDirectory(const std::string& parent) {
  std::string pattern = (fs::path(parent) / "plybench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  // The editor upper-cases the path; a lower-case spelling has one match only.
  std::string lower = pattern;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower != pattern) {
    std::error_code ec;
    fs::rename(pattern, lower, ec);
    if (ec) {
      // If the lower-case name can't be taken, the directory just made is removed before another
      // random name is tried, so no attempt leaves one behind.
      fs::remove_all(pattern, ec);
      return MakeWorkDirectory(parent);
    }
  }
  AgeDirectory(lower);
  return lower;
}

void RemoveTree(const std::string& directory) {
  std::error_code ec;
  // Cleaning up does not throw on a file system error, and a directory that is already gone is no
  // error.
  fs::remove_all(directory, ec);
}

}  // namespace bench
