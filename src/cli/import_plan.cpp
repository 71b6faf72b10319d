/*
 * Turns a parsed export into the record writes it calls for, without touching the database.
 * PlanImport checks the document's frame, then hands its entries in order to one Planner, which
 * finds the record by number, compares names to see that it is still the same player, and gathers
 * the differing fields into one change. Problems are collected rather than thrown, so a single run
 * tells them together. Changes and problems can stand side by side in a plan, so the caller must
 * look at the problems before writing.
 */
#include "cli/import_plan.h"

#include <optional>
#include <set>

#include "cli/change_lines.h"
#include "cli/export_command.h"
#include "cli/field_values.h"
#include "cli/name_text.h"
#include "cli/record_json.h"
#include "editor/editor_state.h"
#include "editor/record_hex.h"
#include "platform/utf8_text.h"
#include "textout/shown_text.h"

namespace cli {

namespace {

using nlohmann::json;

// The names a record had, in the file's characters.
struct Names {
  Text real, game;
};

// The names in the record's fields, when the export gives both.
std::optional<Names> FieldNames(const json& entry) {
  const auto name = [&entry](const char* key) -> std::optional<Text> {
    if (!entry.contains(key) || !entry[key].is_string()) return std::nullopt;
    return EncodeCp437(entry[key].get<std::string>()).bytes;
  };
  const std::optional<Text> real = name("RealName");
  const std::optional<Text> game = name("GameName");
  if (!real || !game) return std::nullopt;
  return Names{*real, *game};
}

// What the export says the record held: the names in its bytes, or else the
// names in its fields; nullopt with the problem when it says neither.
std::optional<Names> ExportedNames(const json& entry, std::string& problem) {
  // When "bytes" is present it decides alone, and a malformed value is a problem rather than a
  // reason to try the fields. The fields may have been edited: with a new GameName typed in, only
  // the bytes still tell the old one.
  if (entry.contains(kBytesKey)) {
    const json& hex = entry[kBytesKey];
    const std::optional<editor::RecordBytes> bytes =
        hex.is_string() ? editor::RecordFromHex(hex.get<std::string>()) : std::nullopt;
    if (!bytes) {
      problem = "\"bytes\" is not 204 hexadecimal digits";
      return std::nullopt;
    }
    const editor::PlayerRecord record = editor::DecodeRecord(*bytes);
    return Names{record.RealName.Get(), record.GameName.Get()};
  }
  std::optional<Names> names = FieldNames(entry);
  if (!names) {
    problem = "it has neither \"bytes\" nor both names, so it cannot be told which player it is";
  }
  return names;
}

// Both names must match byte for byte; absent names match no record.
bool NamesOf(const editor::PlayerRecord& record, const std::optional<Names>& names) {
  return names && names->real == record.RealName.Get() && names->game == record.GameName.Get();
}

// The JSON value as set would have it typed; a problem for a value of the
// wrong kind.
std::string TypedValue(const editor::FieldRow& row, const json& value, std::string& problem) {
  // A string is passed on for number fields too, so "250" in quotes is read just like 250.
  if (value.is_string()) return value.get<std::string>();
  if (editor::IsTextField(row)) {
    problem = "must be a JSON string";
    return value.dump();
  }
  // Only numbers written without fraction or exponent count as integers to the parser: 12 passes,
  // while 12.0 and 1e3 are floating point and fall through to the problem below.
  if (value.is_number_integer()) return value.dump();
  if (value.is_boolean() && row.edit.dialog == editor::FieldDialog::Toggle) {
    return value.get<bool>() ? "yes" : "no";
  }
  // The value is returned along with the problem so that the refusal can show what was given.
  problem = "must be a whole number";
  return value.dump();
}

// Builds the plan across calls of Entry. The duplicate check relies on seen_ living through the
// whole document, so one Planner serves one import; current_ is a reference, and the caller's
// vector must outlive it.
class Planner {
 public:
  Planner(const std::vector<editor::RecordBytes>& current, bool debug, bool utf8)
      : current_(current), debug_(debug), utf8_(utf8) {}

  void Entry(std::size_t position, const json& entry) {
    const std::string where = "records[" + std::to_string(position) + "]";
    if (!entry.is_object()) return Problem(where + ": not an object");
    // The test for presence comes first because reading a missing key of a const JSON object is
    // undefined. The parser stores -1 as signed and 1.0 as floating point, so both are refused
    // here, and refusing 0 keeps the later number - 1 from wrapping around.
    if (!entry.contains(kRecordKey) || !entry[kRecordKey].is_number_unsigned() ||
        entry[kRecordKey].get<std::uint64_t>() == 0) {
      return Problem(where + ": \"record\" is not a record number (1 or more)");
    }
    const std::uint64_t number = entry[kRecordKey].get<std::uint64_t>();
    // Compared in 64 bits, before the number is narrowed to an index. With 10 records, record 10
    // becomes index 9 and record 11 is refused.
    if (number > current_.size()) {
      return Problem("record " + std::to_string(number) + ": " + editor::kDatabaseFileName +
                     " now holds " + Holds() + "; records were dropped since the export");
    }
    // The number is marked as seen before the names and fields are checked, so a second entry is
    // refused even when the first one was refused as well.
    if (!seen_.insert(number).second) {
      return Problem("record " + std::to_string(number) + ": given more than once");
    }
    const std::uint32_t index = static_cast<std::uint32_t>(number - 1);
    const editor::PlayerRecord now = editor::DecodeRecord(current_[index]);
    const std::string label = RecordLabel(number, now, utf8_);

    std::string problem;
    const std::optional<Names> names = ExportedNames(entry, problem);
    if (!names) return Problem(label + ": " + problem);
    // A record that already holds the names the export gives it is the same
    // player too: the export was imported before, so importing it again is harmless.
    if (!NamesOf(now, names) && !NamesOf(now, FieldNames(entry))) {
      return Problem(label + ": the file now holds " +
                     textout::ReadableName(now.GameName.Get(), utf8_) + " known as " +
                     textout::ReadableName(now.RealName.Get(), utf8_) + ", not " +
                     textout::ReadableName(names->game, utf8_) + " known as " +
                     textout::ReadableName(names->real, utf8_) +
                     " as exported; records were dropped or moved since the export");
    }
    Fields(index, label, now, entry);
  }

  ImportPlan plan;

 private:
  void Problem(std::string line) { plan.problems.push_back(std::move(line)); }

  std::string Holds() const {
    return current_.empty() ? "no records" : "records 1 to " + std::to_string(current_.size());
  }

  void Fields(std::uint32_t index, const std::string& label, const editor::PlayerRecord& now,
              const json& entry) {
    // Starting from the record as it is now means that a field the export leaves out keeps its
    // present value.
    editor::PlayerRecord after = now;
    std::vector<const editor::FieldRow*> changed;
    bool refused = false;
    // Unknown keys are looked for separately because the loop over the field table below would
    // pass them by. The two keys skipped here only identify the record: editing "bytes" by hand
    // never changes a field.
    for (const auto& item : entry.items()) {
      if (item.key() == kRecordKey || item.key() == kBytesKey) continue;
      if (!editor::FindFieldNamed(item.key())) {
        Problem(label + ": no field is named \"" + platform::Printable(item.key()) + "\"");
        refused = true;
      }
    }
    // In the screen's order, so the changes read as the record screen lists the fields.
    for (const editor::FieldRow& row : editor::FieldTable()) {
      if (!entry.contains(row.codeName)) continue;
      std::string kind;
      const std::string typed = TypedValue(row, entry[row.codeName], kind);
      GivenValue field = ReadFieldValue(row, typed);
      // A wrong JSON kind replaces whatever the syntax check said about the dumped text.
      if (!kind.empty()) field.problem = kind;
      // This comes before the refusal check, so a value the record already holds does not block
      // the import even where the checks would refuse it as a new one.
      if (HoldsValue(now, field)) continue;
      const std::string refusal = RefusalOf(field, debug_);
      if (!refusal.empty()) {
        Problem(label + ": " + refusal);
        refused = true;
        continue;
      }
      StoreValue(after, field);
      changed.push_back(&row);
    }
    // One refused field drops the whole record's change. A record without differences adds nothing
    // to the plan, which is why importing the same export twice writes nothing the second time.
    if (refused || changed.empty()) return;
    ImportChange change;
    change.index = index;
    // The untouched bytes are kept beside the new ones because the import needs them to put a
    // record back when a later write fails.
    change.before = current_[index];
    change.after = editor::EncodeRecord(after);
    for (const editor::FieldRow* row : changed) {
      change.lines.push_back(ChangeLine(label, *row, now, after, utf8_));
    }
    plan.changes.push_back(std::move(change));
  }

  const std::vector<editor::RecordBytes>& current_;
  bool debug_;
  bool utf8_;
  std::set<std::uint64_t> seen_;
};

}  // namespace

ImportPlan PlanImport(const json& document, const std::vector<editor::RecordBytes>& current,
                      bool debug, bool utf8) {
  Planner planner(current, debug, utf8);
  // Each of these three checks ends the planning at once, since the entries mean nothing in a
  // document of another format or version. Here too the key's presence is tested before it is
  // read.
  if (!document.is_object() || !document.contains("format") ||
      document["format"] != kExportFormatName) {
    planner.plan.problems.push_back(std::string("it is no plyedit export (no \"format\": \"") +
                                    kExportFormatName + "\")");
    return planner.plan;
  }
  if (!document.contains("version") || document["version"] != kExportVersion) {
    planner.plan.problems.push_back(
        "its version is " +
        (document.contains("version") ? document["version"].dump() : std::string("missing")) +
        "; this plyedit reads version " + std::to_string(kExportVersion));
    return planner.plan;
  }
  if (!document.contains("records") || !document["records"].is_array()) {
    planner.plan.problems.push_back("it has no \"records\" array");
    return planner.plan;
  }
  const json& records = document["records"];
  // The loop goes on after a refused entry, so later entries are still checked. An empty array
  // gives an empty plan, with neither changes nor problems.
  for (std::size_t i = 0; i < records.size(); ++i) planner.Entry(i, records[i]);
  return planner.plan;
}

}  // namespace cli
