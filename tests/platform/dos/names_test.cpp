// DOS names to host paths: any case, either separator, the drive prefix, and
// names used whole however long they are, up to the host's own limit.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/dos/dos_test_support.h"

namespace platform::testing {
namespace {

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  });
  return s;
}

std::string Backslashed(std::string s) {
  std::replace(s.begin(), s.end(), '/', '\\');
  return s;
}

TEST_F(DosNames, EachComponentIsFoundInAnyCase) {
  struct Case {
    const char* dosName;
    const char* host;
  };
  const Case cases[] = {
      {"data/Keshal/KeshPlay.dat", "data/Keshal/KeshPlay.dat"},
      {"DATA\\KESHAL\\KESHPLAY.DAT", "data/Keshal/KeshPlay.dat"},
      {"data\\keshal/keshplay.DAT", "data/Keshal/KeshPlay.dat"},
      {"DATA\\\\KESHAL\\", "data/Keshal/"},
      {"DATA\\..\\DATA\\KESHAL", "data/../data/Keshal"},
      {"C:DATA\\KESHAL\\KESHPLAY.DAT", "data/Keshal/KeshPlay.dat"},
      // Not there yet: kept as spelled from the first missing component on.
      {"DATA\\KESHAL\\NEW.CFG", "data/Keshal/NEW.CFG"},
      {"DATA\\Nope\\KeshPlay.dat", "data/Nope/KeshPlay.dat"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HostPath(c.dosName), c.host) << "DOS name " << c.dosName;
}

TEST_F(DosNames, AbsoluteUpperCasedPathWithDriveReachesTheRealDirectory) {
  std::string real = (dir / "data/Keshal/KeshPlay.dat").string();
  std::string dosName = "C:" + Backslashed(Upper(real));
  EXPECT_EQ(HostPath(dosName), real);
  EXPECT_EQ(HostPath(Upper(real)), real);
}

TEST_F(DosNames, ExactSpellingWinsAndAmbiguityIsSettledTheSameWayEveryTime) {
  WriteBytes("a.txt", "lower");
  WriteBytes("A.TXT", "upper");
  EXPECT_EQ(HostPath("a.txt"), "a.txt");
  EXPECT_EQ(HostPath("A.TXT"), "A.TXT");
  EXPECT_EQ(HostPath("A.txt"), "A.TXT");  // the first in byte order
}

// A name cut short is another file's name: the file at the first 79 (or 255)
// characters is a decoy that must never be opened. Only a NUL ends a name.
TEST_F(DosNames, NameIsUsedWholeHoweverLongAndEndsOnlyAtANul) {
  const std::string name79 = std::string(75, 'x') + ".dat";
  WriteBytes(name79, "decoy");
  EXPECT_EQ(HostPath(name79 + "EXTRA"), name79 + "EXTRA");
  EXPECT_EQ(StopCode([&] { OpenTextRead(dos, Upper(name79) + "EXTRA", here); }), 2);
  EXPECT_EQ(StopCode([&] { OpenTextRead(dos, Upper(name79) + "\\MORE", here); }), 3);
  EXPECT_FALSE(FindFirstEntry(dos, name79 + "EXTRA", 63));
  EXPECT_EQ(EraseFile(dos, name79 + "EXTRA"), 2);
  EXPECT_EQ(ReadBytes(name79), "decoy");

  EXPECT_EQ(HostPath(Text("data\0junk", 9)), "data");
}

// Data directories of every length past the old cut, nested as deep as they
// must be (a directory name holds at most 255 bytes): the file is found
// through upper-cased names and read whole, and the decoys at the cuts stay
// as they were.
TEST_F(DosNames, DeepDataDirectoryIsReachedWholeAndTheDecoysAtTheCutsStayAlone) {
  for (std::size_t length : {68u, 74u, 80u, 255u, 256u, 1000u, 4000u}) {
    // "long/" then directories of up to 60 letters, to length characters with the slash.
    std::string directory = "long/";
    while (directory.size() < length) {
      const std::size_t part = std::min<std::size_t>(60, length - directory.size() - 1);
      directory += std::string(std::max<std::size_t>(part, 1), 'd') + "/";
    }
    ASSERT_EQ(directory.size(), length);
    const std::string file = directory + "KeshPlay.Dat";
    fs::create_directories(directory);
    WriteBytes(file, "the real one\r\n");
    std::vector<std::string> decoys;
    for (std::size_t cut : {79u, 255u}) {
      if (cut >= file.size()) continue;
      const std::string decoy = file.substr(0, cut);
      if (decoy.back() == '/' || fs::is_directory(decoy)) continue;
      WriteBytes(decoy, "decoy\r\n");
      decoys.push_back(decoy);
    }
    DosFile read = OpenTextRead(dos, Upper(Backslashed(file)), here);
    EXPECT_EQ(read.hostPath, file) << length;
    EXPECT_EQ(ReadTextLine(read, 255, here), "the real one") << length;
    CloseFile(read, here);
    for (const std::string& decoy : decoys) {
      EXPECT_EQ(ReadBytes(decoy), "decoy\r\n") << length << ": " << decoy;
    }
    fs::remove_all("long");
  }
}

// The host takes at most PATH_MAX bytes with the NUL: one more is refused as
// a missing path (3), by the open and the create alike, and nothing is made.
TEST_F(DosNames, NameBeyondTheHostsLimitIsAMissingPath) {
  std::string directory;
  while (directory.size() + 201 < kHostPathMax - 1) directory += std::string(200, 'p') + "/";
  const std::string longest = directory + std::string(kHostPathMax - 1 - directory.size(), 'f');
  ASSERT_EQ(longest.size(), kHostPathMax - 1);
  fs::create_directories(directory);
  WriteBytes(longest, "at the limit\r\n");
  DosFile file = OpenTextRead(dos, Upper(longest), here);
  EXPECT_EQ(ReadTextLine(file, 255, here), "at the limit");
  CloseFile(file, here);

  const std::string beyond = longest + "g";
  EXPECT_EQ(StopCode([&] { OpenTextRead(dos, beyond, here); }), 3);
  EXPECT_EQ(StopCode([&] { CreateText(dos, beyond, here); }), 3);
  EXPECT_EQ(StopCode([&] { OpenRecordFile(dos, beyond, kSize, here); }), 3);
  EXPECT_FALSE(FindFirstEntry(dos, beyond, 63));
  EXPECT_EQ(ReadBytes(longest), "at the limit\r\n");
}

TEST_F(DosNames, CreatedFileIsSpelledAsGivenInTheFoundDirectory) {
  DosFile file = CreateText(dos, "DATA\\KESHAL\\New.Cfg", here);
  CloseFile(file, here);
  EXPECT_TRUE(fs::exists("data/Keshal/New.Cfg"));
  EXPECT_EQ(StopCode([&] { CreateText(dos, "DATA\\NOPE\\NEW.CFG", here); }), 3);
}

}  // namespace
}  // namespace platform::testing
