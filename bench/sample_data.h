// The benchmark's fixed sample databases, written by our own record code.
#pragma once

#include <string>
#include <vector>

#include "editor/player_record.h"

namespace bench {

// A player with every statistic above zero, so a reset shows every advisory
// a record can give; names carry colour codes, as real ones do.
editor::PlayerRecord FullPlayer();
// count players whose names contain no "Q", for searches that find nothing.
std::vector<editor::PlayerRecord> SearchPlayers(int count);

// A fresh data directory: KESHPLAY.DAT of these records and PLYEDIT.CFG
// naming the directory. The directory is made; its path should be short
// and in lower case (the editor upper-cases the path it reads).
void WriteSampleDirectory(const std::string& directory,
                          const std::vector<editor::PlayerRecord>& records);

// A new directory of our own under parent, lower case; removed by RemoveTree.
std::string MakeWorkDirectory(const std::string& parent);
// Sets the directory's times an hour back.
void AgeDirectory(const std::string& directory);
void RemoveTree(const std::string& directory);

}  // namespace bench
