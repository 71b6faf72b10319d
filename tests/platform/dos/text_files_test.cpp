// Text files: the line ends a line read stops at, Ctrl-Z, long lines,
// creating, emptying and appending with CR LF, and the faults of the system on
// the way (a line written or read in parts is still the whole line).
#include <gtest/gtest.h>

#include "platform/dos/dos_test_support.h"

namespace platform::testing {
namespace {

class TextFiles : public DosFilesTest {
 protected:
  // Every line up to the end, as ReadTextLine gives them.
  std::vector<Text> ReadAll(const std::string& bytes, std::size_t max = 255) {
    WriteBytes("PLYEDIT.CFG", bytes);
    DosFile file = OpenTextRead(dos, "PLYEDIT.CFG", here);
    std::vector<Text> lines;
    while (!TextAtEnd(file, here)) lines.push_back(ReadTextLine(file, max, here));
    // At the end a line read gives the empty text, as often as it is asked.
    EXPECT_EQ(ReadTextLine(file, max, here), "");
    EXPECT_EQ(ReadTextLine(file, max, here), "");
    CloseFile(file, here);
    return lines;
  }

  void ReadOnly(const char* path) {
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
};

TEST_F(TextFiles, LineEndsAtCrLfCrLfOrCtrlZ) {
  using Lines = std::vector<Text>;
  struct Case {
    std::string bytes;
    std::size_t max;
    Lines lines;
  };
  const Case cases[] = {
      {"C:\\DOORS\\\r\nsecond\r\n", 255, {"C:\\DOORS\\", "second"}},
      {"one\ntwo\n", 255, {"one", "two"}},
      {"one\rtwo\r", 255, {"one", "two"}},
      {"one\r\n\r\ntwo", 255, {"one", "", "two"}},
      {"\n\r", 255, {"", ""}},  // LF then a lone CR: two empty lines
      {"last line", 255, {"last line"}},
      {"", 255, {}},
      {"\r\n", 255, {""}},
      {"one\x1Atwo\r\n", 255, {"one"}},
      {"one\r\n\x1A\r\nafter", 255, {"one"}},
      {"\x1A", 255, {}},
      {"abcdefghij\r\nxy\r\n", 4, {"abcd", "xy"}},
      {"abcdefghij\nxy", 4, {"abcd", "xy"}},
      {"abcd\r\n", 4, {"abcd"}},
      {"a\tb\x01\xFF\r\n", 255, {"a\tb\x01\xFF"}},
      {std::string(300, 'x') + "\r\nend", 255, {std::string(255, 'x'), "end"}},
      {std::string(300, 'x') + "\r\nend",
       1000,
       {std::string(255, 'x'), "end"}},  // a text holds 255
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadAll(c.bytes, c.max), c.lines) << "bytes \"" << c.bytes << "\" max " << c.max;
  }
}

// Lines are read through a buffer; a line end split across its refills
// must still be one line end.
TEST_F(TextFiles, LineEndSplitAcrossTheReadBufferIsOneLineEnd) {
  for (std::size_t first : {4094u, 4095u, 4096u, 4097u}) {
    std::string bytes = std::string(first, 'a') + "\r\nnext\r\n";
    std::vector<Text> lines = ReadAll(bytes, 5000);
    ASSERT_EQ(lines.size(), 2u) << "first line of " << first;
    EXPECT_EQ(lines[0], std::string(255, 'a'));
    EXPECT_EQ(lines[1], "next") << "first line of " << first;
  }
}

TEST_F(TextFiles, CreateTextWritesLinesWithCrLfAndEmptiesAnOldFile) {
  WriteBytes("PLYEDIT.CFG", "an old and longer configuration\r\n");
  DosFile file = CreateText(dos, "plyedit.cfg", here);
  WriteTextLine(file, "C:\\DOORS\\", here);
  WriteTextLine(file, "", here);
  CloseFile(file, here);
  EXPECT_EQ(ReadBytes("PLYEDIT.CFG"), "C:\\DOORS\\\r\n\r\n");
  EXPECT_FALSE(fs::exists("plyedit.cfg"));  // the old file was found, not a second one made
}

TEST_F(TextFiles, AppendAddsAtTheEndOfAnExistingFile) {
  WriteBytes("PLYEDIT.CFG", "first\r\n");
  DosFile file = OpenTextAppend(dos, "PLYEDIT.CFG", here);
  WriteTextLine(file, "second", here);
  CloseFile(file, here);
  EXPECT_EQ(ReadBytes("PLYEDIT.CFG"), "first\r\nsecond\r\n");
  EXPECT_EQ(StopCode([&] { OpenTextAppend(dos, "MISSING.CFG", here); }), 2);
  EXPECT_FALSE(fs::exists("MISSING.CFG"));
}

TEST_F(TextFiles, ReadOnlyFileIsNeitherEmptiedNorAppendedToEvenForRoot) {
  WriteBytes("PLYEDIT.CFG", "C:\\KEEP\\\r\n");
  ReadOnly("PLYEDIT.CFG");
  EXPECT_EQ(StopCode([&] { CreateText(dos, "PLYEDIT.CFG", here); }), 5);
  EXPECT_EQ(StopCode([&] { OpenTextAppend(dos, "PLYEDIT.CFG", here); }), 5);
  EXPECT_EQ(ReadBytes("PLYEDIT.CFG"), "C:\\KEEP\\\r\n");
  EXPECT_EQ(ReadAll(ReadBytes("PLYEDIT.CFG")), std::vector<Text>{"C:\\KEEP\\"});
}

TEST_F(TextFiles, DirectoryIsNoTextFile) {
  fs::create_directory("PLYEDIT.CFG");
  EXPECT_EQ(StopCode([&] { OpenTextRead(dos, "PLYEDIT.CFG", here); }), 5);
  EXPECT_EQ(StopCode([&] { CreateText(dos, "PLYEDIT.CFG", here); }), 5);
  EXPECT_EQ(StopCode([&] { OpenTextAppend(dos, "PLYEDIT.CFG", here); }), 5);
  EXPECT_TRUE(fs::is_directory("PLYEDIT.CFG"));
}

TEST_F(TextFiles, WrongDirectionIsAStop) {
  WriteBytes("PLYEDIT.CFG", "line\r\n");
  DosFile in = OpenTextRead(dos, "PLYEDIT.CFG", here);
  EXPECT_EQ(StopCode([&] { WriteTextLine(in, "x", here); }), 105);
  CloseFile(in, here);
  EXPECT_EQ(StopCode([&] { ReadTextLine(in, 255, here); }), 103);
  DosFile out = CreateText(dos, "OTHER.TXT", here);
  EXPECT_EQ(StopCode([&] { ReadTextLine(out, 255, here); }), 104);
  EXPECT_EQ(StopCode([&] { TextAtEnd(out, here); }), 104);
  CloseFile(out, here);
  EXPECT_EQ(ReadBytes("PLYEDIT.CFG"), "line\r\n");
}

TEST_F(Faults, TextFaults) {
  struct Case {
    const char* what;
    FaultySysCalls::Fault fault;
    int code;
    const char* left;  // what the configuration file holds afterwards
  };
  const Case cases[] = {
      {"disk full", {Call::Write, 1, ENOSPC}, 101, ""},
      {"I/O error", {Call::Write, 1, EIO}, 101, ""},
      {"interrupted", {Call::Write, 1, EINTR, -1, 2}, 0, "C:\\DOORS\\\r\n"},
      {"written in parts", {Call::Write, 1, 0, 3, 2}, 0, "C:\\DOORS\\\r\n"},
      {"cannot empty", {Call::Ftruncate, 1, EIO}, 101, "old\r\n"},
      {"close fails late", {Call::Close, 1, EIO}, 101, "C:\\DOORS\\\r\n"},
  };
  for (const Case& c : cases) {
    WriteBytes("PLYEDIT.CFG", "old\r\n");
    FaultySysCalls local;
    local.Add(c.fault);
    dos.sys = &local;
    int code = StopCode([&] {
      DosFile file = CreateText(dos, "PLYEDIT.CFG", here);
      WriteTextLine(file, "C:\\DOORS\\", here);
      CloseFile(file, here);
    });
    EXPECT_EQ(code, c.code) << c.what;
    EXPECT_EQ(ReadBytes("PLYEDIT.CFG"), c.left) << c.what;
  }
}

TEST_F(Faults, TextReadFaults) {
  WriteBytes("PLYEDIT.CFG", "C:\\DOORS\\\r\n");
  sys.Add({Call::Read, 1, EIO});
  EXPECT_EQ(StopCode([&] {
              DosFile file = OpenTextRead(dos, "PLYEDIT.CFG", here);
              ReadTextLine(file, 255, here);
            }),
            161);
  FaultySysCalls slow;
  slow.Add({Call::Read, 1, EINTR, -1, 2});
  slow.Add({Call::Read, 3, 0, 1, 4});  // one byte at a time for a while
  dos.sys = &slow;
  DosFile file = OpenTextRead(dos, "PLYEDIT.CFG", here);
  EXPECT_EQ(ReadTextLine(file, 255, here), "C:\\DOORS\\");
  EXPECT_TRUE(TextAtEnd(file, here));
  CloseFile(file, here);
}

}  // namespace
}  // namespace platform::testing
