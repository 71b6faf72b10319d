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

// A file past the bound is refused by its size, before any of it is read.
TEST_F(NativeFiles, AFileTooLargeIsRefusedUnread) {
  WriteBytes("huge.json", "");
  fs::resize_file("huge.json", std::uintmax_t{1} << 30);
  FaultySysCalls counting;
  dos.sys = &counting;
  try {
    ReadNativeFile(dos, "huge.json", std::size_t{256} << 20, here);
    ADD_FAILURE() << "a file of 1 GB was read";
  } catch (const IoStop& stop) {
    EXPECT_EQ(stop.code(), 5);
    EXPECT_EQ(stop.reason(), "it is larger than 268435456 bytes");
  }
  EXPECT_EQ(counting.Count(Call::Read), 0);
  dos.sys = &RealSysCalls();
}

TEST_F(NativeFiles, ReplacesOrMakesTheFileWhole) {
  ReplaceNativeFile(dos, "new.json", "first", here);
  EXPECT_EQ(ReadBytes("new.json"), "first");
  WriteBytes("old.json", std::string(5000, 'o'));
  ReplaceNativeFile(dos, "old.json", "second", here);
  EXPECT_EQ(ReadBytes("old.json"), "second");
  EXPECT_EQ(Names(), (std::vector<std::string>{"new.json", "old.json"}));
}

// A backup kept from other users stays theirs alone, and a link to the file
// the operator keeps (latest.json) stays a link.
TEST_F(NativeFiles, AReplacedFileKeepsItsBitsItsOwnerAndItsLinks) {
  WriteBytes("private.json", "old");
  ASSERT_EQ(::chmod("private.json", 0640), 0);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown("private.json", 65534, 65534), 0);
  }
  ReplaceNativeFile(dos, "private.json", "new", here);
  struct stat st {};
  ASSERT_EQ(::stat("private.json", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
  }
  EXPECT_EQ(ReadBytes("private.json"), "new");

  WriteBytes("2026-01-10.json", "old");
  fs::create_symlink("2026-01-10.json", "latest.json");
  ReplaceNativeFile(dos, "latest.json", "through the link", here);
  EXPECT_TRUE(fs::is_symlink("latest.json"));
  EXPECT_EQ(ReadBytes("2026-01-10.json"), "through the link");
  EXPECT_EQ(Names(), (std::vector<std::string>{"2026-01-10.json", "latest.json", "private.json"}));
}

// A rename over a pipe or a device would put a file in its place (over
// /dev/null, for root); a read-only file is refused as DOS refuses it.
TEST_F(NativeFiles, OnlyAWritableRegularFileIsReplaced) {
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  fs::create_symlink("fifo", "pipe-link");
  fs::create_symlink("gone.json", "dangling.json");
  fs::create_directory("folder");
  WriteBytes("read-only.json", "kept");
  ASSERT_EQ(::chmod("read-only.json", 0444), 0);
  struct Case {
    const char* path;
    int code;
    const char* reason;
  };
  for (const Case& c :
       {Case{"fifo", 5, "it is not a regular file (a pipe or a device)"},
        Case{"pipe-link", 5, "it is not a regular file (a pipe or a device)"},
        Case{"dangling.json", 2, "it is a symbolic link to a file that is not there"},
        Case{"folder", 5, "it is a directory"}, Case{"read-only.json", 5, "it is read-only"}}) {
    try {
      ReplaceNativeFile(dos, c.path, "export", here);
      ADD_FAILURE() << c.path << " was replaced";
    } catch (const IoStop& stop) {
      EXPECT_EQ(stop.code(), c.code) << c.path;
      EXPECT_EQ(stop.reason(), c.reason) << c.path;
      EXPECT_EQ(stop.fileName(), c.path);
    }
  }
  struct stat st {};
  ASSERT_EQ(::lstat("fifo", &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_TRUE(fs::is_symlink("pipe-link"));
  EXPECT_TRUE(fs::is_symlink("dangling.json"));
  EXPECT_EQ(ReadBytes("read-only.json"), "kept");
  EXPECT_TRUE(fs::is_empty("folder"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"dangling.json", "fifo", "folder", "pipe-link",
                                               "read-only.json"}));
}

// The database reached by any spelling, and a name beside it that differs
// only in case, which the case-blind look-up would take in its place.
TEST_F(NativeFiles, StandsForTheFileOrItsTwinInCase) {
  fs::create_directory("data");
  WriteBytes("data/keshplay.dat", "players");
  fs::create_symlink("data/keshplay.dat", "link.dat");
  fs::create_directory("other");
  struct Case {
    const char* path;
    bool stands;
  };
  for (const Case& c :
       {Case{"data/keshplay.dat", true}, Case{"./data/../data/keshplay.dat", true},
        Case{"link.dat", true}, Case{"data/KESHPLAY.DAT", true}, Case{"data/KeshPlay.Dat", true},
        Case{"other/KESHPLAY.DAT", false}, Case{"data/KESHPLAY.DA", false},
        Case{"data/backup.json", false}, Case{"nowhere/KESHPLAY.DAT", false}}) {
    EXPECT_EQ(StandsForFile(dos, c.path, "data/keshplay.dat"), c.stands) << c.path;
  }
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
