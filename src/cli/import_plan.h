// What an import would do, worked out before anything is written: an export
// (possibly edited by hand) against the records the file holds now.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "editor/player_record.h"

namespace cli {

struct ImportChange {
  std::uint32_t index = 0;
  editor::RecordBytes before{};
  editor::RecordBytes after{};
  std::vector<std::string> lines;  // one per changed field
};

struct ImportPlan {
  std::vector<ImportChange> changes;  // only records with a change, in the export's order
  std::vector<std::string> problems;  // every refusal; any one and nothing is written
};

// A record is known by the names it had when exported, so an edited name is a
// change while a record that now holds another player is refused; every field
// whose value differs from the file's is a change, checked as `set` checks it.
ImportPlan PlanImport(const nlohmann::json& document,
                      const std::vector<editor::RecordBytes>& current, bool debug, bool utf8);

}  // namespace cli
