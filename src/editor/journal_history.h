// The rules of `plyedit history`: which entries of the journal, newest last,
// and how each reads, as a line of text or as JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "editor/journal_entry.h"

namespace editor {

// The ids of the entries that an undo later in the journal names.
std::set<std::string> UndoneIds(const std::vector<JournalEntry>& entries);

struct HistoryItem {
  const JournalEntry* entry;
  bool undone;  // an undo later in the journal names it
};

// The last count entries, newest last; only those of record (1-based) when given.
std::vector<HistoryItem> SelectHistory(const std::vector<JournalEntry>& entries, std::size_t count,
                                       std::optional<std::uint32_t> record);

// A text of the journal's own (a time, a command) as it may be shown: what is
// not printable ASCII becomes "?", so a line cannot send control sequences.
std::string PrintableAscii(const std::string& text);

// `GoldCoins: 100 -> 0, RealName: "Zed" -> "X"`, in the record screen's order;
// a name's value whole, codes included, as that is what changed.
std::string ChangesText(const RecordBytes& from, const RecordBytes& to, bool utf8);

// "2024-05-01T10:15:00Z  record 3  Zed  set  GoldCoins: 100 -> 0", and
// "  (undone)" after an entry an undo has put back.
std::string HistoryTextLine(const HistoryItem& item, bool utf8);

// The items as a JSON array: each entry as its line holds it, with "undone".
std::string HistoryJson(const std::vector<HistoryItem>& items);

}  // namespace editor
