/*
 * Turns a journal entry into its line of JSON and such a line back into an entry. On writing, the
 * game name and the list of changes are worked out afresh from the record bytes; on reading, both
 * are ignored and the bytes are taken from the hex. ReadEntry checks the needed parts one after
 * another, and DecodeJournalLine hands its first complaint on as the reason the line cannot be
 * used.
 */
#include "editor/journal_entry.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "editor/record_hex.h"
#include "textout/shown_text.h"

namespace editor {

namespace {

using Json = nlohmann::ordered_json;

// Names go through ReversibleUnicode because the JSON library's dump throws on a string that is
// not valid UTF-8. Numbers stay JSON numbers.
Json JsonOf(const FieldValue& value) {
  if (const Text* text = std::get_if<Text>(&value)) return textout::ReversibleUnicode(*text);
  return std::get<std::int32_t>(value);
}

// The parts an entry cannot do without; what is wrong with the first one
// missing or ill-formed, or empty when all are there.
std::string ReadEntry(const Json& json, JournalEntry& entry) {
  if (!json.is_object()) return "not an entry";
  const auto text = [&](const char* key, std::string& into) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
      return false;
    }
    into = it->get<std::string>();
    return true;
  };
  const auto bytes = [&](const char* key, RecordBytes& into) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return false;
    // On bad hex the target keeps its old content, and the caller reports the part as missing.
    std::optional<RecordBytes> read = RecordFromHex(it->get_ref<const std::string&>());
    if (read) into = *read;
    return read.has_value();
  };
  auto version = json.find("version");
  if (version == json.end() || !version->is_number_integer()) return "no version";
  // Tested before the other parts, so a line in another format is reported by its version and not
  // by whichever part it happens to lack.
  if (*version != kJournalVersion) {
    return "written in version " + version->dump() + " of the journal, not known here";
  }
  if (!text("id", entry.id)) return "no id";
  if (!text("time", entry.time)) return "no time";
  if (!text("database", entry.database)) return "no database";
  auto record = json.find("record");
  // The type is tested before the value: -1, 1.5 and "3" all fail as not unsigned. The upper limit
  // keeps the 32-bit read below from wrapping, which would turn 4294967297 into record 1.
  if (record == json.end() || !record->is_number_unsigned() || *record == 0 ||
      *record > std::numeric_limits<std::uint32_t>::max()) {
    return "no record number";
  }
  entry.record = record->get<std::uint32_t>();
  if (!text("command", entry.command)) return "no command";
  if (!bytes("before", entry.before)) return "no record bytes before";
  if (!bytes("after", entry.after)) return "no record bytes after";
  // May be absent, but once there it must be a string with content.
  if (json.contains("undoes") && !text("undoes", entry.undoes)) return "no id of what it undoes";
  return "";
}

}  // namespace

std::vector<FieldChange> ChangedFields(const RecordBytes& before, const RecordBytes& after) {
  const PlayerRecord old = DecodeRecord(before);
  const PlayerRecord now = DecodeRecord(after);
  std::vector<FieldChange> changes;
  for (const FieldRow& row : FieldTable()) {
    FieldValue was = FieldValueOf(old, row);
    FieldValue is = FieldValueOf(now, row);
    // The list can come out empty although the bytes differ, as only decoded values are compared.
    if (was != is) changes.push_back({&row, std::move(was), std::move(is)});
  }
  return changes;
}

nlohmann::ordered_json JournalEntryJson(const JournalEntry& entry) {
  Json json;
  json["version"] = kJournalVersion;
  json["id"] = entry.id;
  json["time"] = entry.time;
  json["database"] = entry.database;
  json["record"] = entry.record;
  // Taken from the bytes before the write, so the entry of a rename carries the old name.
  json["game"] = textout::ReversibleUnicode(DecodeRecord(entry.before).GameName.Get());
  json["command"] = entry.command;
  if (!entry.undoes.empty()) json["undoes"] = entry.undoes;
  Json changes = Json::array();
  for (const FieldChange& change : ChangedFields(entry.before, entry.after)) {
    changes.push_back({{"field", change.field->codeName},
                       {"old", JsonOf(change.old)},
                       {"new", JsonOf(change.now)}});
  }
  json["changes"] = std::move(changes);
  json["before"] = RecordHex(entry.before);
  json["after"] = RecordHex(entry.after);
  return json;
}

std::string JournalLine(const JournalEntry& entry) { return JournalEntryJson(entry).dump(); }

DecodedLine DecodeJournalLine(std::string_view line) {
  Json json;
  try {
    // Running out of input puts the error one past the end, at byte 11 for a line cut to 10; a
    // wrong character inside the line gives at most its length.
    json = Json::parse(line);
  } catch (const Json::parse_error& e) {
    // The parser stops at the end of a line that was cut anywhere before its last brace.
    return {std::nullopt, e.byte > line.size() ? "cut short" : "not JSON"};
  }
  JournalEntry entry;
  std::string problem = ReadEntry(json, entry);
  // The entry may be half filled by now, so it is dropped and only the reason goes back.
  if (!problem.empty()) return {std::nullopt, problem};
  return {std::move(entry), ""};
}

}  // namespace editor
