// EraseFile and FindFirstEntry: answers through their results, never a stop,
// the faults of the system included.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/dos/dos_test_support.h"

namespace platform::testing {
namespace {

// Sets up a small tree whose names mix upper and lower case, so that the DOS names in the tests
// have to be matched without regard to case. Sub holds one file and Empty none, which separates a
// directory with matches from one without.
class Directory : public DosFilesTest {
 protected:
  Directory() {
    WriteBytes("KeshPlay.dat", "x");
    WriteBytes("plyedit.cfg", "x");
    WriteBytes("README", "x");
    fs::create_directories("Sub");
    WriteBytes("Sub/inner.txt", "x");
    fs::create_directories("Empty");
  }
  static void ReadOnly(const fs::path& path) {
    // Replaces the whole mode, so no write bit remains, not even the owner's; that is what counts
    // as read-only here.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
};

TEST_F(Directory, EraseRemovesAFileFoundInAnyCase) {
  EXPECT_EQ(EraseFile(dos, "KESHPLAY.DAT"), 0);
  EXPECT_FALSE(fs::exists("KeshPlay.dat"));
  EXPECT_EQ(EraseFile(dos, "SUB\\INNER.TXT"), 0);
  EXPECT_FALSE(fs::exists("Sub/inner.txt"));
}

TEST_F(Directory, EraseFailuresAreReturnedAndChangeNothing) {
  struct Case {
    const char* name;
    int code;
  };
  ReadOnly("plyedit.cfg");
  // The codes are those of DOS: 2 for file not found, 3 for path not found, 5 for access denied. A
  // directory gives 5 even when it is empty, and a file used as a directory gives 3. Erase does
  // not expand wildcards: *.DAT gives 2 although KeshPlay.dat would match.
  const Case cases[] = {
      {"MISSING.DAX", 2},
      {"NODIR\\KESHPLAY.DAX", 3},
      {"PLYEDIT.CFG", 5},
      {"SUB", 5},
      {"EMPTY", 5},
      {"*.DAT", 2},
      {"", 2},
      {"KESHPLAY.DAT\\X", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(EraseFile(dos, c.name), c.code) << "name " << c.name;
  for (const char* kept : {"KeshPlay.dat", "plyedit.cfg", "README", "Sub/inner.txt", "Empty"}) {
    EXPECT_TRUE(fs::exists(kept)) << kept;
  }
}

TEST_F(Directory, ErasingALinkLeavesItsReadOnlyTargetAlone) {
  ReadOnly("plyedit.cfg");
  fs::create_symlink("plyedit.cfg", "link.cfg");
  // The missing write permission belongs to the target, not the link, so the erase goes through
  // and takes away only the link.
  EXPECT_EQ(EraseFile(dos, "LINK.CFG"), 0);
  EXPECT_FALSE(fs::is_symlink("link.cfg"));
  EXPECT_TRUE(fs::exists("plyedit.cfg"));
}

TEST_F(Directory, FindFirstMatchesFilesDirectoriesAndWildcards) {
  struct Case {
    std::string name;
    std::uint8_t attributes;
    bool found;
  };
  const Case cases[] = {
      {"KESHPLAY.DAT", 63, true},
      {"keshplay.dat", 63, true},
      {"C:KESHPLAY.DAT", 63, true},
      {"MISSING.DAT", 63, false},
      {"SUB", 63, true},
      {"SUB", 0, false},  // a directory only when directories are asked for
      {"SUB\\INNER.TXT", 63, true},
      {"sub/Inner.Txt", 0, true},
      {"*.DAT", 63, true},
      {"*.XYZ", 63, false},
      {"KESH????.DAT", 63, true},
      {"KESH???.DAT", 63, false},
      {"K*", 63, true},
      {"*PLAY*", 63, true},
      {"?", 63, false},
      {"SU?", 63, true},
      {"SU?", 0, false},
      {"README.*", 63, true},  // "X.*" also finds X without an extension
      {"*.*", 63, true},
      {"SUB\\*", 63, true},
      {"SUB\\*.TXT", 63, true},
      {"SUB\\*.DAT", 63, false},
      {"EMPTY\\*", 63, false},
      {"EMPTY\\*.*", 63, false},
      {"NODIR\\*", 63, false},
      {"NODIR\\KESHPLAY.DAT", 63, false},
      {"S*\\INNER.TXT", 63, false},  // wildcards only in the last component
      {"SUB\\", 63, false},
      {"", 63, false},
      {"C:", 63, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindFirstEntry(dos, c.name, c.attributes), c.found)
        << "name " << c.name << " attributes " << int{c.attributes};
  }
}

TEST_F(Directory, FindFirstTakesAnAbsoluteUpperCasedPath) {
  std::string path = (dir / "Sub" / "inner.txt").string();
  // Capitalises ASCII letters by hand, independent of the locale, and turns slashes into
  // backslashes, so the directories above the file must be matched without regard to case too.
  std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) {
    return c == '/' ? '\\' : static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  });
  EXPECT_TRUE(FindFirstEntry(dos, "C:" + path, 63)) << path;
}

TEST_F(Directory, FindFirstDoesNotCountADanglingLink) {
  // The link's own entry is in the directory but its target does not exist, so neither the exact
  // name nor the wildcard may report it.
  fs::create_symlink("gone.dat", "dangling.dat");
  EXPECT_FALSE(FindFirstEntry(dos, "DANGLING.DAT", 63));
  EXPECT_FALSE(FindFirstEntry(dos, "DANG*", 63));
}

TEST_F(Faults, EraseFaultsAreReturned) {
  // The number picks which unlink call of the test fails, counted from its start, hence 1, 2 and 3
  // for the three erases. A busy file and a read-only file system both give 5 and leave the file
  // there. The interrupted third call is tried again, and that erase succeeds.
  sys.Add({Call::Unlink, 1, EBUSY});
  EXPECT_EQ(EraseFile(dos, "KESHPLAY.DAT"), 5);
  sys.Add({Call::Unlink, 2, EROFS});
  EXPECT_EQ(EraseFile(dos, "KESHPLAY.DAT"), 5);
  sys.Add({Call::Unlink, 3, EINTR});
  EXPECT_EQ(EraseFile(dos, "KESHPLAY.DAT"), 0);
  EXPECT_FALSE(fs::exists("KESHPLAY.DAT"));
}

TEST_F(Faults, DirectoryLookupsRetryInterruptionsAndFindFirstFailsQuietly) {
  fs::create_directory("Sub");
  WriteBytes("Sub/Inner.txt", "x");
  sys.Add({Call::ReadDirectory, 1, EINTR, -1, 2});
  EXPECT_TRUE(FindFirstEntry(dos, "SUB\\INNER.TXT", 63));  // found through the case lookup
  sys.Add({Call::Stat, 1, EINTR});
  EXPECT_TRUE(FindFirstEntry(dos, "SUB\\INNER.TXT", 63));
  // Earlier lookups have already read directories, so the fault is placed on the next read by
  // adding one to the count so far. The I/O error makes the search answer false instead of
  // stopping the program, and the same search succeeds once the fault is used up.
  sys.Add({Call::ReadDirectory, sys.Count(Call::ReadDirectory) + 1, EIO});
  EXPECT_FALSE(FindFirstEntry(dos, "Sub\\*.TXT", 63));
  EXPECT_TRUE(FindFirstEntry(dos, "Sub\\*.TXT", 63));
  // An interruption while the entry is examined must be retried too, or the erase would report a
  // failure for a file it can remove.
  sys.Add({Call::Lstat, sys.Count(Call::Lstat) + 1, EINTR});
  EXPECT_EQ(EraseFile(dos, "Sub\\Inner.txt"), 0);
  EXPECT_FALSE(fs::exists("Sub/Inner.txt"));
}

}  // namespace
}  // namespace platform::testing
