/*
 * Turns typed text into a field's value and decides whether a record may take it. FieldNamed finds
 * the field, ReadFieldValue parses the text, RefusalOf judges the result and StoreValue puts it
 * into the record. Text that cannot be read is not thrown but carried in the value as a problem,
 * which RefusalOf later words. StoreValue makes no check of its own, so RefusalOf has to return an
 * empty string first.
 */
#include "cli/field_values.h"

#include "cli/name_text.h"
#include "platform/toolkit/number_prompt.h"
#include "platform/utf8_text.h"

namespace cli {

namespace {

using editor::FieldDialog;
using editor::FieldRow;

constexpr char kPlayerNumberKey = '3';
constexpr const char* kToggleValues = "it takes 0, 1, yes or no";

std::string Range(const FieldRow& row) {
  return std::to_string(row.edit.low) + " to " + std::to_string(row.edit.high);
}

std::string Assignment(const GivenValue& value) {
  if (editor::IsTextField(*value.row)) {
    return std::string(value.row->codeName) + "=\"" + platform::Printable(value.typed) + "\"";
  }
  return std::string(value.row->codeName) + "=" + platform::Printable(value.typed);
}

}  // namespace

const FieldRow* FieldNamed(std::string_view name) {
  for (const FieldRow& row : editor::FieldTable()) {
    if (platform::SameIgnoringCase(name, row.codeName)) return &row;
    // Only a single character is tried as a screen key, so "a" finds the row whose key is A. The
    // first row that matches either way wins.
    if (name.size() == 1 && platform::UpperChar(name[0]) == row.key) return &row;
  }
  return nullptr;
}

GivenValue ReadFieldValue(const FieldRow& row, std::string_view typed) {
  GivenValue value;
  value.row = &row;
  value.typed = std::string(typed);
  if (editor::IsTextField(row)) {
    // The length is not judged here; RefusalOf does that on the encoded text.
    Cp437Encoding encoding = EncodeCp437(typed);
    if (encoding.bytes) {
      value.text = *encoding.bytes;
    } else {
      value.problem = encoding.problem;
    }
    return value;
  }
  // The toggle has no prompt: yes or no, or the byte as a number (an import
  // gives the byte the file holds, which may be neither 0 nor 1).
  if (row.edit.dialog == FieldDialog::Toggle) {
    // Empty text is kept from the number parser and so ends as a problem, not as a value.
    const std::optional<std::int64_t> number =
        typed.empty() ? std::nullopt : platform::WholeNumberValue(typed);
    if (platform::SameIgnoringCase(typed, "no")) {
      value.number = 0;
    } else if (platform::SameIgnoringCase(typed, "yes")) {
      value.number = 1;
    } else if (number) {
      value.number = *number;
    } else {
      value.problem = kToggleValues;
    }
    return value;
  }
  // The dialog takes an emptied field as 0; a script's empty value is far
  // likelier an empty variable than a wish to clear the field.
  if (typed.find_first_not_of(' ') == std::string::npos) {
    value.problem = "no value; give 0 for none (the range is " + Range(row) + ")";
  } else if (const std::optional<std::int64_t> number = platform::WholeNumberValue(typed)) {
    value.number = *number;
  } else {
    value.problem = "not a whole number; the range is " + Range(row);
  }
  return value;
}

bool HoldsValue(const editor::PlayerRecord& record, const GivenValue& value) {
  // An unreadable value equals nothing a record holds; its number and text were never set from the
  // input.
  if (!value.problem.empty()) return false;
  if (editor::IsTextField(*value.row))
    return editor::FieldTextValue(record, *value.row) == value.text;
  return editor::FieldNumber(record, *value.row) == value.number;
}

std::string RefusalOf(const GivenValue& value, bool debug) {
  const FieldRow& row = *value.row;
  const std::string refused = Assignment(value) + " refused: ";
  if (!value.problem.empty()) return refused + value.problem;
  if (editor::IsTextField(row)) {
    // The text is in code page 437, one byte to a character, so its size is the number of
    // characters.
    if (value.text.size() > row.edit.maxLength) {
      return refused + std::to_string(value.text.size()) + " characters; " +
             editor::FieldLabelText(row) + " takes at most " + std::to_string(row.edit.maxLength);
    }
    return "";
  }
  // Tested ahead of the range, so without --debug even a number within it is refused.
  if (row.key == kPlayerNumberKey && !debug) {
    return refused + "the player number can be changed only with --debug (range " + Range(row) +
           ")";
  }
  // A toggle typed as 7 was read as a number without complaint and meets its row's limits only
  // here.
  if (value.number < row.edit.low || value.number > row.edit.high) {
    return refused +
           (row.edit.dialog == FieldDialog::Toggle ? kToggleValues : "the range is " + Range(row));
  }
  return "";
}

void StoreValue(editor::PlayerRecord& record, const GivenValue& value) {
  if (editor::IsTextField(*value.row)) {
    editor::StoreFieldText(record, *value.row, value.text);
  } else {
    // The cast is exact only for numbers that fit 32 bits: 4294967297 would be stored as 1.
    editor::StoreFieldNumber(record, *value.row, static_cast<std::int32_t>(value.number));
  }
}

}  // namespace cli
