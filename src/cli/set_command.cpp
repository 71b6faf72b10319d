/*
 * Changes named fields of one record in stages: split the words, read the record, check every
 * value, and only then store, write and report. Refusals are gathered across all assignments and
 * thrown together, so one run tells the user everything that is wrong.
 */
#include "cli/set_command.h"

#include <set>

#include "cli/change_lines.h"
#include "cli/command_database.h"
#include "cli/command_error.h"
#include "cli/field_values.h"
#include "platform/utf8_text.h"

namespace cli {

namespace {

struct Assignment {
  std::string field;
  std::string value;
};

// FIELD=VALUE split at its first "="; a word without one is a usage error.
std::vector<Assignment> SplitAssignments(const std::vector<std::string>& words) {
  std::vector<Assignment> assignments;
  for (const std::string& word : words) {
    const std::size_t equals = word.find('=');
    // The value may itself hold "=": "A=B=C" gives field "A" and value "B=C". "A=" passes with an
    // empty value, while "=5" has no field name and is a usage error.
    if (equals == std::string::npos || equals == 0) {
      throw CommandError("plyedit set: \"" + platform::Printable(word) + "\" is not FIELD=VALUE",
                         kExitUsage);
    }
    assignments.push_back({word.substr(0, equals), word.substr(equals + 1)});
  }
  return assignments;
}

}  // namespace

int RunSet(CommandContext& context, const platform::Text& databasePath, std::uint64_t number,
           const std::vector<std::string>& words, bool debug) {
  // Split before the database is opened, so a malformed word ends the command without touching the
  // file.
  const std::vector<Assignment> assignments = SplitAssignments(words);
  CommandDatabase database = OpenForCommand(context, databasePath);
  const std::uint32_t index = RecordIndex(database, number);
  const editor::RecordBytes before = ReadRecordBytes(database, index);
  const editor::PlayerRecord old = editor::DecodeRecord(before);
  const std::string label = RecordLabel(number, old, context.utf8);

  std::vector<GivenValue> values;
  std::vector<std::string> refusals;
  // Holds table rows, not the typed names, so two spellings that lead to the same row still count
  // as a repeat.
  std::set<const editor::FieldRow*> named;
  for (const Assignment& a : assignments) {
    const editor::FieldRow* row = FieldNamed(a.field);
    if (!row) {
      refusals.push_back("plyedit: " + label + ": no field is named \"" +
                         platform::Printable(a.field) + "\"");
      continue;
    }
    if (!named.insert(row).second) {
      refusals.push_back("plyedit: " + label + ": " + row->codeName + " is given more than once");
      continue;
    }
    // A refused value is kept in the list too; the check on refusals below must therefore stay
    // ahead of the storing.
    values.push_back(ReadFieldValue(*row, a.value));
    const std::string refusal = RefusalOf(values.back(), debug);
    if (!refusal.empty()) refusals.push_back("plyedit: " + label + ": " + refusal);
  }
  if (!refusals.empty()) {
    refusals.push_back("plyedit: nothing was written");
    throw CommandError(refusals);
  }

  // Starts from the decoded record so that fields not named keep their values; old stays untouched
  // for the report after the write.
  editor::PlayerRecord changed = old;
  for (const GivenValue& value : values) StoreValue(changed, value);
  WriteChange(database, {index, before, editor::EncodeRecord(changed), "set", ""});
  CloseForCommand(database);
  // A field that already held its value is told so, not as a change "5 -> 5".
  for (const GivenValue& value : values) {
    if (HoldsValue(old, value)) {
      context.out << label << ": " << value.row->codeName << " is "
                  << editor::FieldValueText(editor::FieldValueOf(old, *value.row), context.utf8)
                  << " already\n";
    } else {
      context.out << ChangeLine(label, *value.row, old, changed, context.utf8) << "\n";
    }
  }
  return 0;
}

}  // namespace cli
