// Text files: the line ends a line read stops at, Ctrl-Z, long lines,
// creating, emptying and appending with CR LF, and the faults of the system on
// the way (a line written or read in parts is still the whole line).
#include <fcntl.h>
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
      {std::string(300, 'x') + "\r\nend", 1000, {std::string(300, 'x'), "end"}},
      {std::string(9000, 'x') + "\nend", 4096, {std::string(4096, 'x'), "end"}},
      {std::string(9000, 'x') + "\x1A\r\nend", 10, {std::string(10, 'x')}},
      {std::string(9000, 'x'), 0, {""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadAll(c.bytes, c.max), c.lines) << "bytes \"" << c.bytes << "\" max " << c.max;
  }
}

// Lines are read through a buffer; a line end split across its refills
// must still be one line end, whether the line is taken whole or its rest skipped.
TEST_F(TextFiles, LineEndSplitAcrossTheReadBufferIsOneLineEnd) {
  struct Case {
    std::size_t first, max, kept;
  };
  const Case cases[] = {{4094, 255, 255},   {4095, 255, 255},   {4096, 255, 255},
                        {4097, 255, 255},   {4094, 5000, 4094}, {4095, 5000, 4095},
                        {4096, 5000, 4096}, {4097, 5000, 4097}};
  for (const Case& c : cases) {
    std::vector<Text> lines = ReadAll(std::string(c.first, 'a') + "\r\nnext\r\n", c.max);
    ASSERT_EQ(lines.size(), 2u) << "first line of " << c.first << ", max " << c.max;
    EXPECT_EQ(lines[0], std::string(c.kept, 'a')) << "first line of " << c.first;
    EXPECT_EQ(lines[1], "next") << "first line of " << c.first << ", max " << c.max;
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

// A pipe or a device where a text file should be is refused at once (5), for
// reading, creating and appending alike, and left as it was: an open that
// waited for a writer or a reader, or a read of a device that never ends,
// would hang the program.
TEST_F(TextFiles, PipeOrDeviceIsRefusedAtOnceAndLeftAlone) {
  const std::function<void()> opens[] = {
      [&] { OpenTextRead(dos, "PLYEDIT.CFG", here); },
      [&] { CreateText(dos, "PLYEDIT.CFG", here); },
      [&] { OpenTextAppend(dos, "PLYEDIT.CFG", here); },
  };
  for (NotRegular kind : kNotRegularKinds) {
    ASSERT_TRUE(MakeNotRegular(kind, "PLYEDIT.CFG")) << KindName(kind);
    for (std::size_t i = 0; i < std::size(opens); ++i) {
      try {
        opens[i]();
        ADD_FAILURE() << KindName(kind) << ", open " << i << ": no stop";
      } catch (const IoStop& stop) {
        EXPECT_EQ(stop.code(), 5) << KindName(kind) << ", open " << i;
        EXPECT_EQ(stop.reason(), "it is not a regular file (a pipe or a device)")
            << KindName(kind) << ", open " << i;
      }
    }
    EXPECT_TRUE(IsStill(kind, "PLYEDIT.CFG")) << KindName(kind);
    fs::remove("PLYEDIT.CFG");
  }
  ASSERT_TRUE(MakeNotRegular(NotRegular::Fifo, "PLYEDIT.CFG"));
  try {
    OpenTextRead(dos, "plyedit.cfg", here);
    FAIL() << "no stop";
  } catch (const IoStop& stop) {
    EXPECT_EQ(PlainWordsLine(stop), "plyedit: cannot open " + fs::current_path().string() +
                                        "/PLYEDIT.CFG: it is not a regular file (a pipe or a "
                                        "device) (error 5)");
  }
}

// What a text file's open gives is a descriptor that waits like any other:
// the open's "never wait" is taken back once the file is known to be regular.
TEST_F(TextFiles, OpenFilesWaitAgainOnceFoundRegular) {
  WriteBytes("PLYEDIT.CFG", "line\r\n");
  DosFile files[] = {OpenTextRead(dos, "PLYEDIT.CFG", here),
                     OpenTextAppend(dos, "PLYEDIT.CFG", here), CreateText(dos, "OTHER.TXT", here),
                     CreateText(dos, "PLYEDIT.CFG", here)};
  for (DosFile& file : files) {
    EXPECT_EQ(::fcntl(file.fd, F_GETFL) & O_NONBLOCK, 0) << file.hostPath;
    CloseFile(file, here);
  }
}

// The rest of an over-long line is skipped a chunk at a time, and each chunk
// is a step at which an end signal is honoured: the signal ends the read of a
// 4 MB line long before its end. Without one, the line's rest is skipped to
// the next line.
TEST_F(TextFiles, SkippingAnOverLongLineHonoursAnEndSignalAtEveryChunk) {
  WriteBytes("PLYEDIT.CFG", std::string(4 << 20, 'x') + "\r\nsecond\r\n");
  struct Ended {};
  int steps = 0;
  dos.honourEndSignals = [&] {
    if (++steps == 20) throw Ended{};
  };
  DosFile file = OpenTextRead(dos, "PLYEDIT.CFG", here);
  EXPECT_THROW(ReadTextLine(file, 255, here), Ended);
  EXPECT_EQ(steps, 20);

  dos.honourEndSignals = nullptr;
  DosFile again = OpenTextRead(dos, "PLYEDIT.CFG", here);
  EXPECT_EQ(ReadTextLine(again, 255, here), std::string(255, 'x'));
  EXPECT_EQ(ReadTextLine(again, 255, here), "second");
  EXPECT_TRUE(TextAtEnd(again, here));
  CloseFile(again, here);
}

// A file is read to the size it had at its open: a line without end that
// another program keeps writing meanwhile is not chased.
TEST_F(TextFiles, FileIsReadToTheSizeItHadAtItsOpen) {
  WriteBytes("PLYEDIT.CFG", "first\r\nsec");
  DosFile file = OpenTextRead(dos, "PLYEDIT.CFG", here);
  {
    std::ofstream more("PLYEDIT.CFG", std::ios::binary | std::ios::app);
    more << std::string(1 << 20, 'y');
  }
  EXPECT_EQ(ReadTextLine(file, 255, here), "first");
  EXPECT_EQ(ReadTextLine(file, 255, here), "sec");
  EXPECT_TRUE(TextAtEnd(file, here));
  EXPECT_EQ(ReadTextLine(file, 255, here), "");
  CloseFile(file, here);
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
      {"waiting mode not given back", {Call::SetStatusFlags, 1, EINVAL}, 5, "old\r\n"},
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
