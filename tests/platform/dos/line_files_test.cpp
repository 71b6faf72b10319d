// Files of appended lines: a line appended whole or not at all, a cut last
// line ended before the next, lines of any length read back, and every
// failure of an append reported through its result, never as a stop.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/dos/dos_test_support.h"

namespace platform::testing {
namespace {

using Lines = std::vector<std::pair<std::string, bool>>;

class LineFiles : public DosFilesTest {
 protected:
  // Every line of the file with whether its LF was there; "missing" when ReadLines says there is no
  // file.
  Lines ReadAll(const Text& name = "PLYEDIT.JNL") {
    Lines lines;
    if (!ReadLines(dos, name, here,
                   [&](std::string_view line, bool ended) { lines.emplace_back(line, ended); })) {
      lines.emplace_back("missing", false);
    }
    return lines;
  }
};

TEST_F(LineFiles, AppendCreatesTheFileAndAddsWholeLines) {
  AppendOutcome first = AppendLine(dos, "PLYEDIT.JNL", "{\"a\":1}");
  EXPECT_EQ(first.error, 0) << first.reason;
  AppendOutcome second = AppendLine(dos, "plyedit.jnl", std::string(5000, 'x'));
  EXPECT_EQ(second.error, 0) << second.reason;
  EXPECT_EQ(ReadBytes("PLYEDIT.JNL"), "{\"a\":1}\n" + std::string(5000, 'x') + "\n");
}

// A line left cut by a crash or a full disk must not swallow the next one.
TEST_F(LineFiles, AppendEndsACutLastLineFirst) {
  struct Case {
    std::string before;
    std::string after;
  };
  const Case cases[] = {
      {"", "new\n"},     {"old\n", "old\nnew\n"}, {"old\ncut li", "old\ncut li\nnew\n"},
      {"{", "{\nnew\n"}, {"\n", "\nnew\n"},
  };
  for (const Case& c : cases) {
    WriteBytes("PLYEDIT.JNL", c.before);
    EXPECT_EQ(AppendLine(dos, "PLYEDIT.JNL", "new").error, 0) << c.before;
    EXPECT_EQ(ReadBytes("PLYEDIT.JNL"), c.after) << "before: \"" << c.before << "\"";
  }
}

TEST_F(LineFiles, ReadGivesEveryLineAndSaysWhetherItEnded) {
  struct Case {
    std::string bytes;
    Lines lines;
  };
  const Case cases[] = {
      {"", {}},
      {"one\ntwo\n", {{"one", true}, {"two", true}}},
      {"one\ntw", {{"one", true}, {"tw", false}}},
      {"\n\nx\n", {{"", true}, {"", true}, {"x", true}}},
      {"a\r\n", {{"a\r", true}}},  // not DOS text: a CR is a byte of the line
      {std::string("a\0b\x1A\n", 5), {{std::string("a\0b\x1A", 4), true}}},
  };
  for (const Case& c : cases) {
    WriteBytes("PLYEDIT.JNL", c.bytes);
    EXPECT_EQ(ReadAll(), c.lines) << "bytes \"" << c.bytes << "\"";
  }
}

// Lines are read in chunks; a line across a chunk's end is still one line.
TEST_F(LineFiles, LinesAcrossTheReadChunkStayWhole) {
  for (std::size_t first : {65535u, 65536u, 65537u, 200000u}) {
    WriteBytes("PLYEDIT.JNL", std::string(first, 'a') + "\nnext\n");
    Lines lines = ReadAll();
    ASSERT_EQ(lines.size(), 2u) << "first line of " << first;
    EXPECT_EQ(lines[0].first.size(), first);
    EXPECT_EQ(lines[1], (std::pair<std::string, bool>{"next", true})) << "first line of " << first;
  }
}

// Junk without line ends is kept to its first MiB, so it cannot fill the memory.
TEST_F(LineFiles, AnOverlongLineKeepsOnlyItsStart) {
  WriteBytes("PLYEDIT.JNL", std::string(3 << 20, 'j') + "\nafter\n");
  Lines lines = ReadAll();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].first, std::string(1 << 20, 'j'));
  EXPECT_EQ(lines[1].first, "after");
}

TEST_F(LineFiles, AFileNotThereHasNoLinesAndAMissingDirectoryIsAStop) {
  EXPECT_EQ(ReadAll(), (Lines{{"missing", false}}));
  EXPECT_EQ(StopCode([&] { ReadAll("NODIR/PLYEDIT.JNL"); }), 3);
}

// What cannot be appended to: the DOS read-only rule (even for root), a
// directory, a pipe or a device (refused at once, never waited on), a
// directory that is not there. The result says so; nothing is thrown.
TEST_F(LineFiles, RefusalsAreResultsAndLeaveTheFileAsItWas) {
  fs::create_directory("ADIR");
  ASSERT_EQ(mkfifo("APIPE", 0644), 0);
  WriteBytes("READONLY.JNL", "kept\n");
  fs::permissions("READONLY.JNL", fs::perms::owner_read | fs::perms::group_read);
  struct Case {
    const char* name;
    int error;
    const char* reason;
  };
  const Case cases[] = {
      {"READONLY.JNL", 5, "it is read-only"},
      {"ADIR", 5, "it is a directory"},
      {"APIPE", 5, "it is not a regular file (a pipe or a device)"},
      {"NODIR/PLYEDIT.JNL", 3, "no such directory"},
  };
  for (const Case& c : cases) {
    AppendOutcome outcome = AppendLine(dos, c.name, "line");
    EXPECT_EQ(outcome.error, c.error) << c.name;
    EXPECT_EQ(outcome.reason, c.reason) << c.name;
  }
  EXPECT_EQ(ReadBytes("READONLY.JNL"), "kept\n");
  EXPECT_EQ(StopCode([&] { ReadAll("APIPE"); }), 5);
}

// The faults of the system on the way: the file keeps whole lines only.
TEST_F(Faults, AppendFaultsAreResultsAndLeaveNoCutLine) {
  struct Case {
    const char* what;
    FaultySysCalls::Fault fault;
    int error;
    const char* reason;
    const char* left;  // what the journal holds afterwards
  };
  const Case cases[] = {
      {"read-only file system", {Call::Open, 1, EROFS}, 5, "the file system is read-only", "old\n"},
      {"permission denied", {Call::Open, 1, EACCES, -1, 2}, 5, "permission denied", "old\n"},
      {"disk full", {Call::Write, 1, ENOSPC}, 101, "the disk is full", "old\n"},
      {"I/O error", {Call::Write, 1, EIO}, 101, "input/output error on the disk", "old\n"},
      {"cut short",
       {Call::Write, 1, 0, 3},
       101,
       "only 3 of 5 bytes were written; the disk may be full",
       "old\n"},
      {"cut short, not taken back",
       {Call::Write, 1, 0, 3},
       101,
       "only 3 of 5 bytes were written; the disk may be full; a cut line was left at the end",
       "old\nlin"},
      {"interrupted", {Call::Write, 1, EINTR, -1, 2}, 0, "", "old\nline\n"},
      {"close fails late",
       {Call::Close, 1, EIO},
       101,
       "input/output error on the disk",
       "old\nline\n"},
  };
  for (const Case& c : cases) {
    WriteBytes("PLYEDIT.JNL", "old\n");
    FaultySysCalls local;
    local.Add(c.fault);
    if (std::string_view(c.what) == "cut short, not taken back") {
      local.Add({Call::Ftruncate, 1, EIO});
    }
    dos.sys = &local;
    AppendOutcome outcome = AppendLine(dos, "PLYEDIT.JNL", "line");
    EXPECT_EQ(outcome.error, c.error) << c.what;
    EXPECT_EQ(outcome.reason, c.reason) << c.what;
    EXPECT_EQ(ReadBytes("PLYEDIT.JNL"), c.left) << c.what;
  }
}

TEST_F(Faults, AReadFaultIsAStop) {
  WriteBytes("PLYEDIT.JNL", "line\n");
  sys.Add({Call::Read, 1, EIO});
  EXPECT_EQ(StopCode([&] { ReadLines(dos, "PLYEDIT.JNL", here, [](std::string_view, bool) {}); }),
            161);
}

}  // namespace
}  // namespace platform::testing
