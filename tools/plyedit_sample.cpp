// Writes a sample data directory for trying the editor: KESHPLAY.DAT with a
// dozen fictional players, and PLYEDIT.CFG pointing at the directory.
//
//   plyedit-sample DIR
//
// The players show what real databases hold: names with colour codes, a name
// with an accented letter, a negative statistic, gold in the billions, and one
// record already marked deleted (waiting for the module's New Day maintenance).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "editor/player_record.h"

namespace {

namespace fs = std::filesystem;
using editor::PlayerRecord;

struct Stats {
  int number, visits, fairies, kidsLost, lays, searches, skill;
  int hitPoints, strength, defense, charm, fights, gems, adoptions;
  int gold, wisdom, rescued;
};

PlayerRecord Player(const std::string& realName, const std::string& gameName, const Stats& s) {
  PlayerRecord r;
  r.RealName.Set(realName);
  r.GameName.Set(gameName);
  r.PlayerNumber = static_cast<std::uint8_t>(s.number);
  r.VisitsToday = static_cast<std::uint8_t>(s.visits);
  r.FairyCounter = static_cast<std::uint8_t>(s.fairies);
  r.KidsLost = static_cast<std::uint8_t>(s.kidsLost);
  r.LayPoints = static_cast<std::uint8_t>(s.lays);
  r.SearchesLeft = static_cast<std::uint8_t>(s.searches);
  r.SkillUsePoints = static_cast<std::uint8_t>(s.skill);
  r.MaxHitPoints = static_cast<std::int16_t>(s.hitPoints);
  r.Strength = static_cast<std::int16_t>(s.strength);
  r.Defense = static_cast<std::int16_t>(s.defense);
  r.Charm = static_cast<std::int16_t>(s.charm);
  r.ForestFights = static_cast<std::int16_t>(s.fights);
  r.Gems = static_cast<std::int16_t>(s.gems);
  r.Adoptions = static_cast<std::int16_t>(s.adoptions);
  r.GoldCoins = s.gold;
  r.WisdomPoints = s.wisdom;
  r.FairyRescue = static_cast<std::uint8_t>(s.rescued);
  return r;
}

// A record as the editor's delete command leaves it: the new names are
// stored over the old ones, whose tails stay behind the new lengths.
PlayerRecord Deleted(const std::string& oldRealName, const std::string& oldGameName) {
  PlayerRecord r;
  r.RealName.Set(oldRealName);
  r.GameName.Set(oldGameName);
  r.RealName.Set("X");
  r.GameName.Set("* DELETED *");
  r.PlayerNumber = 160;
  return r;
}

std::vector<PlayerRecord> SamplePlayers() {
  // 0x82 is e-acute in the PC character set.
  const std::string renee =
      "Ren\x82"
      "e Falconer";
  return {
      Player("Tamsin Blackwood", "`!Thorn`%weaver",
             {1, 2, 3, 0, 12, 140, 18, 2400, 1850, 1620, 310, 22, 57, 3, 1250000, 48200, 1}),
      Player("Orrin Dale", "`@Red `$Orrin",
             {2, 0, 1, 2, 5, 80, 9, 900, 640, 500, 120, 10, 8, 1, 84500, 6100, 0}),
      Player(renee, "`#Lady Falconer",
             {3, 1, 0, 0, 20, 200, 25, 5200, 4100, 3900, 880, 35, 140, 4, 2000000000, 1500000, 1}),
      Player("Bartholomew Quill", "Quill",
             {4, 5, 2, 1, 0, 0, 0, 150, 90, 75, 30, 3, 0, -7, 120, 40, 0}),
      Player("Ysolde Marsh", "`2Marsh`0wight",
             {5, 0, 7, 0, 33, 250, 40, 12000, 9800, 11250, 2040, 60, 15999, 12, 1734000000,
              2000000000, 0}),
      Player("Kit Hollis", "`9Kit the Quick",
             {6, 20, 10, 3, 50, 12, 50, 16000, 16000, 16000, 16000, 16000, 300, 125, 999, 1, 1}),
      Deleted("Gerrit Stonemantle", "`8Stonemantle"),
      Player("Wren Ashdown", "`3Wren",
             {8, 3, 0, 0, 2, 60, 4, -300, 410, 380, 95, 8, 11, 0, 0, 0, 0}),
      Player("Percival Thane", "`5Sir `%Percival",
             {9, 1, 4, 0, 18, 175, 22, 3300, 2750, 2900, 640, 27, 88, 6, 47250000, 920000, 0}),
      Player("Odile Brack", "`6Brack`! the Bold",
             {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
      Player("Hamish Crane", "`0Crane",
             {11, 4, 1, 0, 9, 100, 12, 1800, 1320, 1100, 260, 16, 34, -50, 310400, 27500, 2}),
      Player("Sable Morrow", "`#Sable `@Morrow",
             {12, 2, 6, 1, 27, 230, 31, 8700, 7600, 7150, 1490, 44, 612, 9, 1100000000, 350000, 1}),
  };
}

bool WriteDatabase(const fs::path& file, const std::vector<PlayerRecord>& players) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (const PlayerRecord& r : players) {
    const editor::RecordBytes bytes = editor::EncodeRecord(r);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  out.close();
  return static_cast<bool>(out);
}

// One line, the data directory with its separator, and the DOS line end.
bool WriteConfiguration(const fs::path& file, const fs::path& dataDir) {
  std::string line = dataDir.string();
  if (line.empty() || line.back() != '/') line += '/';
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << line << "\r\n";
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: plyedit-sample DIR\n");
    return 2;
  }
  std::error_code ec;
  fs::create_directories(argv[1], ec);
  const fs::path dir = fs::absolute(argv[1], ec).lexically_normal();
  if (ec || !fs::is_directory(dir)) {
    std::fprintf(stderr, "plyedit-sample: cannot make the directory %s\n", argv[1]);
    return 1;
  }
  if (!WriteDatabase(dir / "KESHPLAY.DAT", SamplePlayers())) {
    std::fprintf(stderr, "plyedit-sample: cannot write %s\n", (dir / "KESHPLAY.DAT").c_str());
    return 1;
  }
  if (!WriteConfiguration(dir / "PLYEDIT.CFG", dir)) {
    std::fprintf(stderr, "plyedit-sample: cannot write %s\n", (dir / "PLYEDIT.CFG").c_str());
    return 1;
  }
  std::printf("plyedit-sample: wrote 12 sample players to %s\n", (dir / "KESHPLAY.DAT").c_str());
  return 0;
}
