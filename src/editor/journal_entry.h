// One entry of the journal of changes, PLYEDIT.JNL: a record write as the
// record was just before and just after it, kept as one line of JSON. The
// bytes are the truth; the game name and the changed fields beside them are
// read from them, for the reader.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "editor/field_table.h"
#include "editor/player_record.h"

namespace editor {

// The version of the entry's format, written in every line. A line of a
// version this program does not know is skipped, never acted on.
inline constexpr int kJournalVersion = 1;

struct JournalEntry {
  std::string id;    // unique in the journal; an undo names its entry by it
  std::string time;  // UTC, ISO 8601: "2024-05-01T10:15:00Z"
  // The database written, as its absolute path on this machine: an undo only
  // ever writes to the database its entry was made for.
  std::string database;
  std::uint32_t record = 0;  // 1-based, as the screen numbers records
  std::string command;       // what wrote: "screen-edit", "set", "undo" ...
  RecordBytes before{};
  RecordBytes after{};
  std::string undoes;  // an undo's entry: the id of the entry it put back
};

struct FieldChange {
  const FieldRow* field;
  FieldValue old;
  FieldValue now;
};

// The fields whose values differ, in the record screen's order. A name is its
// characters: bytes behind its length are no part of its value.
std::vector<FieldChange> ChangedFields(const RecordBytes& before, const RecordBytes& after);

// The entry as the JSON object of its line: version, id, time, database,
// record, game, command, undoes (an undo only), changes, before, after.
nlohmann::ordered_json JournalEntryJson(const JournalEntry& entry);
// The entry's line, without its line end.
std::string JournalLine(const JournalEntry& entry);

// A line read back: the entry, or why it cannot be used ("cut short", "not
// JSON", a part missing or wrong, a version not known).
struct DecodedLine {
  std::optional<JournalEntry> entry;
  std::string problem;
};
DecodedLine DecodeJournalLine(std::string_view line);

}  // namespace editor
