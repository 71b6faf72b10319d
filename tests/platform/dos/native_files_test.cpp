// Files named by the operator's own paths: read whole within a bound, regular
// files only; replaced whole, or left as they were after any failure, with no
// temporary file left behind.
#include "platform/dos/native_files.h"

#include <sys/stat.h>

#include "platform/dos/dos_test_support.h"

namespace platform::testing {
namespace {

class NativeFiles : public DosFilesTest {
 protected:
  // The names in the test's directory, to see that no temporary file stays.
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(NativeFiles, ReadsTheWholeFileUpToItsBound) {
  WriteBytes("export.json", std::string(70000, 'x') + "end");
  EXPECT_EQ(ReadNativeFile(dos, "export.json", 70003, here), std::string(70000, 'x') + "end");
  WriteBytes("empty.json", "");
  EXPECT_EQ(ReadNativeFile(dos, "empty.json", 10, here), "");
}

TEST_F(NativeFiles, RefusesWhatCannotBeReadWhole) {
  WriteBytes("large.json", std::string(11, 'x'));
  fs::create_directory("folder");
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  struct Case {
    const char* path;
    int code;
    const char* reason;
  };
  for (const Case& c :
       {Case{"large.json", 5, "it is larger than 10 bytes"}, Case{"folder", 5, "it is a directory"},
        Case{"fifo", 5, "it is not a regular file"}, Case{"missing.json", 2, "no such file"},
        Case{"nowhere/x.json", 3, "no such directory"}}) {
    try {
      ReadNativeFile(dos, c.path, 10, here);
      ADD_FAILURE() << c.path << " was read";
    } catch (const IoStop& stop) {
      EXPECT_EQ(stop.code(), c.code) << c.path;
      EXPECT_EQ(stop.reason(), c.reason) << c.path;
      EXPECT_EQ(stop.fileName(), c.path);
    }
  }
}

TEST_F(NativeFiles, ReplacesOrMakesTheFileWhole) {
  ReplaceNativeFile(dos, "new.json", "first", here);
  EXPECT_EQ(ReadBytes("new.json"), "first");
  WriteBytes("old.json", std::string(5000, 'o'));
  ReplaceNativeFile(dos, "old.json", "second", here);
  EXPECT_EQ(ReadBytes("old.json"), "second");
  EXPECT_EQ(Names(), (std::vector<std::string>{"new.json", "old.json"}));
}

// Every failure of the write leaves the old file and takes the temporary one away.
TEST_F(NativeFiles, AFailedReplaceLeavesTheOldFile) {
  struct Case {
    const char* name;
    FaultySysCalls::Fault fault;
    int code;
  };
  const std::vector<Case> cases = {
      {"disk full", {Call::Write, 2, ENOSPC}, 101},
      {"short write then nothing", {Call::Write, 1, 0, 0}, 101},
      {"sync fails", {Call::Fsync, 1, EIO}, 101},
      {"rename refused", {Call::Rename, 1, EACCES}, 5},
      {"no temporary file", {Call::Open, 1, EACCES}, 5},
  };
  for (const Case& c : cases) {
    WriteBytes("backup.json", "the old backup");
    FaultySysCalls faulty;
    faulty.Add(c.fault);
    dos.sys = &faulty;
    try {
      ReplaceNativeFile(dos, "backup.json", std::string(200000, 'n'), here);
      ADD_FAILURE() << c.name << ": no stop";
    } catch (const IoStop& stop) {
      EXPECT_EQ(stop.code(), c.code) << c.name;
      EXPECT_EQ(stop.fileName(), "backup.json") << c.name;
    }
    dos.sys = &RealSysCalls();
    EXPECT_EQ(ReadBytes("backup.json"), "the old backup") << c.name;
    EXPECT_EQ(Names(), std::vector<std::string>{"backup.json"}) << c.name;
  }
}

}  // namespace
}  // namespace platform::testing
