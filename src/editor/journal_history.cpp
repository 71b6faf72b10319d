/*
 * Turns journal entries, given oldest first, into a history to read. SelectHistory picks entries
 * and marks the undone ones, then HistoryTextLine or HistoryJson renders them. The items point
 * into the caller's vector, so it must outlive them and stay unchanged until rendering is done.
 */
#include "editor/journal_history.h"

#include <nlohmann/json.hpp>

#include "textout/shown_text.h"

namespace editor {

std::set<std::string> UndoneIds(const std::vector<JournalEntry>& entries) {
  std::set<std::string> undone;
  for (const JournalEntry& e : entries) {
    if (!e.undoes.empty()) undone.insert(e.undoes);
  }
  return undone;
}

std::string PrintableAscii(const std::string& text) {
  std::string shown = text;
  for (char& c : shown) {
    // Bytes from 0x80 up are caught whether char is signed or not: negative values fall below
    // 0x20, positive ones exceed 0x7E.
    if (c < 0x20 || c > 0x7E) c = '?';
  }
  return shown;
}

std::vector<HistoryItem> SelectHistory(const std::vector<JournalEntry>& entries, std::size_t count,
                                       std::optional<std::uint32_t> record) {
  // Built from all entries before filtering, so an entry is marked even when the undo naming it
  // falls outside the selection.
  const std::set<std::string> undone = UndoneIds(entries);
  std::vector<HistoryItem> items;
  for (auto it = entries.rbegin(); it != entries.rend() && items.size() < count; ++it) {
    // Skipped entries don't use up count: with count 2 and record 3, entries of records 3, 3, 1, 3
    // give the second and fourth.
    if (record && it->record != *record) continue;
    items.push_back({&*it, undone.count(it->id) != 0});
  }
  return {items.rbegin(), items.rend()};
}

std::string ChangesText(const RecordBytes& from, const RecordBytes& to, bool utf8) {
  std::string text;
  for (const FieldChange& change : ChangedFields(from, to)) {
    if (!text.empty()) text += ", ";
    text += std::string(change.field->codeName) + ": " + FieldValueText(change.old, utf8) + " -> " +
            FieldValueText(change.now, utf8);
  }
  // Only the bytes behind a name's length differ: no value the screen shows.
  if (text.empty() && from != to) text = "bytes behind a name";
  return text;
}

std::string HistoryTextLine(const HistoryItem& item, bool utf8) {
  const JournalEntry& e = *item.entry;
  std::string line = PrintableAscii(e.time) + "  record " + std::to_string(e.record) + "  " +
                     textout::ReadableName(DecodeRecord(e.before).GameName.Get(), utf8) + "  " +
                     PrintableAscii(e.command) + "  " + ChangesText(e.before, e.after, utf8);
  if (item.undone) line += "  (undone)";
  return line;
}

std::string HistoryJson(const std::vector<HistoryItem>& items) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const HistoryItem& item : items) {
    nlohmann::ordered_json json = JournalEntryJson(*item.entry);
    json["undone"] = item.undone;
    array.push_back(std::move(json));
  }
  return array.dump(2);
}

}  // namespace editor
