// DOS names to host paths: any case, either separator, the drive prefix and
// the 79-character cut.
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

TEST_F(DosNames, NameIsCutAt79CharactersAndAtANul) {
  std::string name79 = std::string(75, 'x') + ".dat";
  ASSERT_EQ(name79.size(), 79u);
  WriteBytes(name79, "long");
  EXPECT_EQ(HostPath(name79 + "EXTRA"), name79);
  DosFile file = OpenTextRead(dos, Upper(name79) + "\\MORE", here);
  EXPECT_EQ(file.name.size(), 79u);
  EXPECT_EQ(ReadTextLine(file, 255, here), "long");
  CloseFile(file, here);

  EXPECT_EQ(HostPath(Text("data\0junk", 9)), "data");
}

TEST_F(DosNames, CreatedFileIsSpelledAsGivenInTheFoundDirectory) {
  DosFile file = CreateText(dos, "DATA\\KESHAL\\New.Cfg", here);
  CloseFile(file, here);
  EXPECT_TRUE(fs::exists("data/Keshal/New.Cfg"));
  EXPECT_EQ(StopCode([&] { CreateText(dos, "DATA\\NOPE\\NEW.CFG", here); }), 3);
}

}  // namespace
}  // namespace platform::testing
