// Any 102 bytes are a record the file may hold: decoding and encoding again
// reproduces every byte (the tails behind the names included), and decoding
// that is a fixed point.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "editor/player_record.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  editor::RecordBytes bytes{};
  std::copy_n(data, std::min(size, bytes.size()), bytes.begin());
  const editor::PlayerRecord record = editor::DecodeRecord(bytes);
  const editor::RecordBytes again = editor::EncodeRecord(record);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    FUZZ_CHECK(again[i] == bytes[i], "byte %zu: read %u, written back %u", i, bytes[i], again[i]);
  }
  FUZZ_CHECK(editor::DecodeRecord(again) == record, "decode, encode, decode is no fixed point");
  // The names the editor shows never run past their fields, whatever the length bytes say.
  FUZZ_CHECK(record.RealName.Get().size() <= 50, "RealName of %zu", record.RealName.Get().size());
  FUZZ_CHECK(record.GameName.Get().size() <= 20, "GameName of %zu", record.GameName.Get().size());
  // Storing a name leaves every byte behind its new length as the record held it.
  editor::PlayerRecord renamed = record;
  renamed.RealName.Set("X");
  const editor::RecordBytes after = editor::EncodeRecord(renamed);
  FUZZ_CHECK(after[0] == 1 && after[1] == 'X', "the new name");
  FUZZ_CHECK(std::equal(after.begin() + 2, after.end(), bytes.begin() + 2),
             "a shorter name changed bytes outside its length and first character");
  return 0;
}
