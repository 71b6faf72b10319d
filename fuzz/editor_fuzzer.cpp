// The whole editor on a temporary database, driven by a fuzzed key script of
// bounded length on the headless host (pauses on its virtual clock). Every
// run ends; the file never grows or shrinks; every write is one whole record
// at a multiple of 102 inside the file; every field a command changed holds a
// value within that field's range; and no byte changes but by those writes.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/player_record.h"
#include "editor/startup.h"
#include "fuzz_check.h"
#include "platform/console/console.h"
#include "platform/console/headless.h"
#include "platform/console/keyboard.h"
#include "platform/dos/look_up_memory.h"
#include "platform/dos/sys_calls.h"
#include "platform/io_stop.h"
#include "platform/machine.h"

namespace {

namespace fs = std::filesystem;
using editor::kRecordSize;
using editor::PlayerRecord;

constexpr std::size_t kMaxKeys = 400;
constexpr int kMaxPausesWithoutAKey = 64;

// The run's own directory, made once; the current directory from then on, so
// the editor's relative names (PLYEDIT.CFG, KESHPLAY.DAT) land there.
const fs::path& WorkDirectory() {
  static const fs::path dir = [] {
    fs::path base = fs::temp_directory_path();
    if (const char* t = std::getenv("PLYEDIT_TEST_TMP")) base = t;
    fs::create_directories(base);
    std::string pattern = (base / "fuzz-editor-XXXXXX").string();
    FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr, "no temporary directory in %s", base.c_str());
    const fs::path made = fs::canonical(pattern);
    fs::current_path(made);
    return made;
  }();
  static const bool removedAtExit = [] {
    std::atexit([] {
      std::error_code ec;
      fs::current_path(dir.parent_path(), ec);
      fs::remove_all(dir, ec);
    });
    return true;
  }();
  (void)removedAtExit;
  return dir;
}

// The sandbox and the witness: names outside the run's directory do not
// exist (a typed installation path can never reach a real file), and every
// write to the database is checked against a copy of what the file holds.
class WatchedSysCalls : public platform::SysCalls {
 public:
  std::vector<std::uint8_t> shadow;  // the database as the checked writes left it
  int databaseFd = -1;
  int writes = 0;

  int Open(const char* path, int flags, mode_t mode) override {
    if (Outside(path)) return Missing();
    int fd = SysCalls::Open(path, flags, mode);
    if (fd >= 0 && IsDatabase(path)) databaseFd = fd;
    return fd;
  }
  int Close(int fd) override {
    if (fd == databaseFd) databaseFd = -1;
    return SysCalls::Close(fd);
  }
  ssize_t Write(int fd, const void* buf, std::size_t count) override {
    FUZZ_CHECK(fd != databaseFd, "a text write of %zu bytes to the database", count);
    return SysCalls::Write(fd, buf, count);
  }
  ssize_t Pwrite(int fd, const void* buf, std::size_t count, off_t offset) override {
    if (fd == databaseFd) CheckRecordWrite(static_cast<const std::uint8_t*>(buf), count, offset);
    return SysCalls::Pwrite(fd, buf, count, offset);
  }
  int Ftruncate(int fd, off_t length) override {
    FUZZ_CHECK(fd != databaseFd, "the database cut to %lld bytes", static_cast<long long>(length));
    return SysCalls::Ftruncate(fd, length);
  }
  int Stat(const char* path, struct stat* st) override {
    return Outside(path) ? Missing() : SysCalls::Stat(path, st);
  }
  int Lstat(const char* path, struct stat* st) override {
    return Outside(path) ? Missing() : SysCalls::Lstat(path, st);
  }
  int Unlink(const char* path) override {
    FUZZ_CHECK(!IsDatabase(path), "the database was erased");
    return Outside(path) ? Missing() : SysCalls::Unlink(path);
  }
  int ReadDirectory(const char* path, std::vector<std::string>& names) override {
    return Outside(path) ? Missing() : SysCalls::ReadDirectory(path, names);
  }

 private:
  // The run makes no links, so the names alone tell where a path leads.
  static fs::path Where(const char* path) { return fs::absolute(path).lexically_normal(); }
  static bool IsDatabase(const char* path) {
    const fs::path p = Where(path);
    return p.filename() == "KESHPLAY.DAT" && p.parent_path() == WorkDirectory();
  }
  static bool Outside(const char* path) {
    const fs::path p = Where(path);
    const fs::path& home = WorkDirectory();
    auto [end, _] = std::mismatch(home.begin(), home.end(), p.begin(), p.end());
    return end != home.end();
  }
  static int Missing() {
    errno = ENOENT;
    return -1;
  }

  void CheckRecordWrite(const std::uint8_t* data, std::size_t count, off_t offset);
};

// Each field a command may change, with the range its dialog (or the reset
// and the deletion, which write 0, 160 and short names) keeps it in.
template <typename T>
void CheckField(const char* name, T before, T after, long low, long high) {
  if (before == after) return;
  FUZZ_CHECK(after >= low && after <= high, "%s written as %ld, outside %ld..%ld", name,
             static_cast<long>(after), low, high);
}

void CheckChangedFields(const PlayerRecord& a, const PlayerRecord& b) {
  FUZZ_CHECK(b.RealName.length <= 50 || b.RealName == a.RealName, "RealName length %u",
             b.RealName.length);
  FUZZ_CHECK(b.GameName.length <= 20 || b.GameName == a.GameName, "GameName length %u",
             b.GameName.length);
  CheckField("PlayerNumber", a.PlayerNumber, b.PlayerNumber, 0, 160);
  CheckField("VisitsToday", a.VisitsToday, b.VisitsToday, 0, 20);
  CheckField("FairyCounter", a.FairyCounter, b.FairyCounter, 0, 10);
  CheckField("KidsLost", a.KidsLost, b.KidsLost, 0, 255);
  CheckField("LayPoints", a.LayPoints, b.LayPoints, 0, 50);
  CheckField("SearchesLeft", a.SearchesLeft, b.SearchesLeft, 0, 250);
  CheckField("SkillUsePoints", a.SkillUsePoints, b.SkillUsePoints, 0, 50);
  CheckField("MaxHitPoints", a.MaxHitPoints, b.MaxHitPoints, 0, 16000);
  CheckField("Strength", a.Strength, b.Strength, 0, 16000);
  CheckField("Defense", a.Defense, b.Defense, 0, 16000);
  CheckField("Charm", a.Charm, b.Charm, 0, 16000);
  CheckField("ForestFights", a.ForestFights, b.ForestFights, 0, 16000);
  CheckField("Gems", a.Gems, b.Gems, 0, 16000);
  CheckField("Adoptions", a.Adoptions, b.Adoptions, -50, 125);
  CheckField("GoldCoins", a.GoldCoins, b.GoldCoins, 0, 2000000000);
  CheckField("WisdomPoints", a.WisdomPoints, b.WisdomPoints, 0, 2000000000);
  CheckField("FairyRescue", a.FairyRescue, b.FairyRescue, 0, 1);
}

void WatchedSysCalls::CheckRecordWrite(const std::uint8_t* data, std::size_t count, off_t offset) {
  FUZZ_CHECK(count == kRecordSize, "a write of %zu bytes", count);
  FUZZ_CHECK(offset >= 0 && offset % static_cast<off_t>(kRecordSize) == 0, "a write at byte %lld",
             static_cast<long long>(offset));
  const auto at = static_cast<std::size_t>(offset);
  FUZZ_CHECK(at + kRecordSize <= shadow.size(), "a write at byte %zu of a file of %zu", at,
             shadow.size());
  std::array<std::uint8_t, kRecordSize> old{};
  std::memcpy(old.data(), shadow.data() + at, kRecordSize);
  std::array<std::uint8_t, kRecordSize> now{};
  std::memcpy(now.data(), data, kRecordSize);
  CheckChangedFields(editor::DecodeRecord(old), editor::DecodeRecord(now));
  std::memcpy(shadow.data() + at, data, kRecordSize);
  ++writes;
}

// Counts the pauses between keys: a command that pauses for ever without
// asking for a key would never end.
class FuzzHost : public platform::HeadlessHost {
 public:
  platform::DosKey WaitKey(const platform::Console& console) override {
    pausesSinceKey = 0;
    return HeadlessHost::WaitKey(console);
  }
  void Pause(const platform::Console& console, int ms) override {
    FUZZ_CHECK(++pausesSinceKey <= kMaxPausesWithoutAKey, "%d pauses without a key wait",
               pausesSinceKey);
    HeadlessHost::Pause(console, ms);
  }
  int pausesSinceKey = 0;
};

// A key of the script: below 24 a key of the table, 24-31 a few more, from 32
// on the character itself (CP437 above 127).
platform::DosKey KeyOf(std::uint8_t b) {
  using platform::Char;
  using platform::Extended;
  namespace scan = platform::scan;
  static const platform::DosKey kKeys[32] = {Char(13),
                                             Char(27),
                                             Char(9),
                                             Extended(scan::ShiftTab),
                                             Char(8),
                                             Extended(scan::Left),
                                             Extended(scan::Right),
                                             Extended(scan::Home),
                                             Extended(scan::End),
                                             Extended(scan::Del),
                                             Extended(scan::Ins),
                                             Extended(scan::Up),
                                             Extended(scan::Down),
                                             Extended(scan::PgUp),
                                             Extended(scan::PgDn),
                                             Extended(scan::AltUp),
                                             Extended(scan::AltDown),
                                             Extended(24) /* Alt+O */,
                                             Extended(46) /* Alt+C */,
                                             Extended(21) /* Alt+Y */,
                                             Extended(49) /* Alt+N */,
                                             Extended(35) /* Alt+H */,
                                             Extended(scan::F1),
                                             Extended(68) /* F10 */,
                                             Char(1),
                                             Extended(45) /* Alt+X */,
                                             Extended(16) /* Alt+Q */,
                                             Char('|'),
                                             Char('~'),
                                             Char('`'),
                                             Char(0),
                                             Char(127)};
  return b < 32 ? kKeys[b] : Char(b);
}

// Records from the input: a 102-byte image each, the input's bytes where it
// has enough, else a mix of plain and extreme values.
// Every field brought into the range its dialog accepts, as a well-kept
// database holds them.
void BringIntoRange(std::uint8_t* image) {
  PlayerRecord r =
      editor::DecodeRecord(std::span<const std::uint8_t, kRecordSize>(image, kRecordSize));
  r.PlayerNumber %= 161;
  r.VisitsToday %= 21;
  r.FairyCounter %= 11;
  r.LayPoints %= 51;
  r.SearchesLeft %= 251;
  r.SkillUsePoints %= 51;
  for (std::int16_t* v :
       {&r.MaxHitPoints, &r.Strength, &r.Defense, &r.Charm, &r.ForestFights, &r.Gems}) {
    *v = static_cast<std::int16_t>((*v & 0x7FFF) % 16001);
  }
  r.Adoptions = static_cast<std::int16_t>((r.Adoptions & 0xFF) % 176 - 50);
  r.GoldCoins = (r.GoldCoins & 0x7FFFFFFF) % 2000000001;
  r.WisdomPoints = (r.WisdomPoints & 0x7FFFFFFF) % 2000000001;
  r.FairyRescue &= 1;
  r.RealName.length %= 51;
  r.GameName.length %= 21;
  const editor::RecordBytes bytes = editor::EncodeRecord(r);
  std::memcpy(image, bytes.data(), kRecordSize);
}

std::vector<std::uint8_t> Database(std::size_t records, std::uint32_t seed, bool inRange) {
  std::vector<std::uint8_t> bytes(records * kRecordSize);
  std::uint32_t x = seed | 1;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    bytes[i] = static_cast<std::uint8_t>(x % 7 == 0 ? 0xFF : x % 3 == 0 ? 0 : x >> 24);
  }
  for (std::size_t r = 0; r < records; ++r) {
    std::uint8_t* rec = bytes.data() + r * kRecordSize;
    // Mostly sensible name lengths, sometimes beyond the field.
    if (rec[0] % 5 != 0) rec[0] = static_cast<std::uint8_t>(rec[0] % 51);
    if (rec[51] % 5 != 0) rec[51] = static_cast<std::uint8_t>(rec[51] % 21);
    if (inRange) BringIntoRange(rec);
  }
  return bytes;
}

std::vector<std::uint8_t> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// Input: a byte of switches (bit 0 /DEBUG, bit 1 no PLYEDIT.CFG so the
// installation runs, bit 2 stray bytes behind the last record, bits 3-4 the
// size class, bit 5 every value within its range, bit 6 pastes and clicks
// among the keys), a byte for the record count, four bytes of seed, then the
// keys. With bit 6 a key byte 0xFE opens or closes a paste (the bytes between
// are pasted characters), and 0xFF with the two bytes after it is a click on
// a console cell.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return 0;
  const fs::path& dir = WorkDirectory();
  const std::uint8_t flags = data[0];
  std::size_t records = 1;
  switch ((flags >> 3) & 3) {
    case 0: records = 1 + data[1] % 8; break;
    case 1: records = 1 + data[1] % 64; break;
    case 2: records = 250 + data[1] % 12; break;
    default: records = 1; break;
  }
  std::uint32_t seed = 0;
  std::memcpy(&seed, data + 2, 4);
  std::vector<std::uint8_t> database = Database(records, seed, (flags & 32) != 0);
  if (flags & 4) database.insert(database.end(), {'s', 't', 'r', 'a', 'y'});

  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
  WriteBytes(dir / "KESHPLAY.DAT", database);
  const bool install = (flags & 2) != 0;
  if (!install) WriteBytes(dir / "PLYEDIT.CFG", {'\r', '\n'});

  FuzzHost host;
  const bool habits = (flags & 64) != 0;
  bool pasting = false;
  std::uint8_t paste = 0;
  for (std::size_t i = 6; i < size && host.keys.size() < kMaxKeys; ++i) {
    if (habits && data[i] == 0xFE) {
      pasting = !pasting;
      if (pasting && ++paste == 0) paste = 1;
    } else if (habits && data[i] == 0xFF && i + 2 < size) {
      host.Click(data[i + 1] % platform::kColumns + 1, data[i + 2] % platform::kRows + 1);
      i += 2;
    } else if (pasting) {
      host.Press(platform::PastedChar(data[i], paste));
    } else {
      host.Press(KeyOf(data[i]));
    }
  }
  platform::Machine machine(host);
  WatchedSysCalls sys;
  sys.shadow = database;
  machine.dos.sys = &sys;
  machine.dos.memory = &platform::NoLookUpMemory();
  editor::Editor ed(machine);
  std::vector<std::string> args;
  if (flags & 1) args.push_back("/debug");

  try {
    editor::RunEditor(ed, args);
  } catch (const platform::ScriptExhausted&) {
    // The keys ran out: the run ends here.
  } catch (const platform::IoStop& stop) {
    FUZZ_CHECK(false, "a stop on a sound database: %s", platform::PlainWordsLine(stop).c_str());
  }

  const std::vector<std::uint8_t> after = FileBytes(dir / "KESHPLAY.DAT");
  FUZZ_CHECK(after.size() == database.size(), "the file went from %zu to %zu bytes",
             database.size(), after.size());
  FUZZ_CHECK(after == sys.shadow, "bytes changed outside the checked record writes");
  FUZZ_CHECK(machine.console.column >= 1 && machine.console.column <= 80 &&
                 machine.console.row >= 1 && machine.console.row <= 25,
             "cursor at %d,%d", machine.console.column, machine.console.row);
  return 0;
}
