// Kept directory listings: used only while the directory is unchanged, and
// only for directories that had been left alone when they were read.
#include "platform/dos/listing_cache.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include "dos_test_support.h"
#include "platform/dos/dos_files.h"

namespace platform::testing {
namespace {

// The real system, counting the calls a look-up makes.
class CountingSysCalls : public SysCalls {
 public:
  int reads = 0;
  int looks = 0;  // looks at one name (lstat)
  int stats = 0;  // looks that follow links (stat)
  int opens = 0;

  // Each override counts before it forwards, so a call that fails is counted like one that
  // succeeds.
  int ReadDirectory(const char* path, std::vector<std::string>& names) override {
    ++reads;
    return SysCalls::ReadDirectory(path, names);
  }
  int Lstat(const char* path, struct stat* st) override {
    ++looks;
    return SysCalls::Lstat(path, st);
  }
  int Stat(const char* path, struct stat* st) override {
    ++stats;
    return SysCalls::Stat(path, st);
  }
  int Open(const char* path, int flags, mode_t mode) override {
    ++opens;
    return SysCalls::Open(path, flags, mode);
  }
  // Zeroes only the counters. What the cache holds stays, so a test can fill the cache first and
  // then count just the calls that follow.
  void ResetCounts() { reads = looks = stats = opens = 0; }
};

// Sets the directory's modification time `seconds` back from now.
void SetModifiedAgo(const fs::path& d, int seconds) {
  // utimensat takes the access time first and the modification time second, so times[1] is the one
  // that matters here. Adding or removing a name moves a directory's time to the present, so this
  // has to run after the last such change.
  timespec times[2];
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= seconds;
  times[1] = times[0];
  // ASSERT_EQ needs a void function and leaves only this helper when it fails: the calling test is
  // marked as failed but runs on.
  ASSERT_EQ(utimensat(AT_FDCWD, d.c_str(), times, 0), 0);
}

// The system lists names in no set order. The sort is by byte, so capitals come first: {"a", "B"}
// becomes {"B", "a"}.
std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// A listing cache over a system that counts its calls.
class ListingCacheTest : public DosFilesTest {
 protected:
  std::vector<std::string> List() {
    std::vector<std::string> names;
    // EXPECT_EQ, because ASSERT_EQ cannot be used in a function that returns a value.
    EXPECT_EQ(cache.ReadDirectory(calls, sub.c_str(), names), 0);
    return Sorted(names);
  }
  // Goes through the counting system and the fixture's cache, so the reads and looks of a look-up
  // show in `calls`.
  std::string Host(const Text& dosName) { return HostPath(calls, cache, dosName); }

  fs::path sub = fs::path(dir) / "data";
  CountingSysCalls calls;
  ListingCache cache;
};

TEST_F(ListingCacheTest, ASettledDirectoryIsReadOnceUntilItsNamesChange) {
  fs::create_directory(sub);
  WriteBytes(sub / "a", "");
  // Writing "a" has just moved the directory's time to now. An hour back makes it count as left
  // alone, so the first List may keep what it reads.
  SetModifiedAgo(sub, 3600);
  EXPECT_EQ(List(), std::vector<std::string>{"a"});
  EXPECT_EQ(List(), std::vector<std::string>{"a"});
  EXPECT_EQ(calls.reads, 1);
  // The new name moves the directory's time from an hour ago to now. The kept listing no longer
  // matches, so the third List brings the reads from 1 to 2.
  WriteBytes(sub / "B", "");
  EXPECT_EQ(List(), (std::vector<std::string>{"B", "a"}));
  EXPECT_EQ(calls.reads, 2);
}

TEST_F(ListingCacheTest, ABusyDirectoryIsReadEveryTime) {
  fs::create_directory(sub);
  WriteBytes(sub / "a", "");
  // The directory changed a moment ago, so this first read must not be kept. Its result is
  // unchecked; it only gives the cache the chance to keep it wrongly.
  List();
  // A change within the same tick of the clock keeps the same time: never trusted.
  WriteBytes(sub / "b", "");
  SetModifiedAgo(sub, 0);
  EXPECT_EQ(List(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(calls.reads, 2);
}

TEST_F(ListingCacheTest, AMissingDirectoryFailsAsTheSystemSays) {
  std::vector<std::string> names;
  // Cleared so that the ENOENT below can only come from this call.
  errno = 0;
  EXPECT_EQ(cache.ReadDirectory(calls, (fs::path(dir) / "none").c_str(), names), -1);
  EXPECT_EQ(errno, ENOENT);
  // A directory replaced by another of the same name is read anew.
  fs::create_directory(sub);
  WriteBytes(sub / "a", "");
  SetModifiedAgo(sub, 3600);
  List();
  // The new directory has the old one's path and is again made an hour old, so neither the path
  // nor the age alone may bring back the listing that held "a".
  fs::remove_all(sub);
  fs::create_directory(sub);
  WriteBytes(sub / "c", "");
  SetModifiedAgo(sub, 3600);
  EXPECT_EQ(List(), std::vector<std::string>{"c"});
}

// Name look-ups answered from kept listings give what the disk gives.
class KeptLookUp : public ListingCacheTest {
 protected:
  // Settling comes last, since each name created here moves the time of the directory that holds
  // it.
  KeptLookUp() {
    fs::create_directories("data/Keshal");
    WriteBytes("data/Keshal/KeshPlay.dat", "records");
    SettleAll();
  }
  // A look-up reads one directory per component, starting at ".", so all three must be old for a
  // whole path to be answered from kept listings. Setting a directory's times changes no names in
  // its parent, so the order is free.
  void SettleAll() {
    SetModifiedAgo("data/Keshal", 3600);
    SetModifiedAgo("data", 3600);
    SetModifiedAgo(".", 3600);
  }
};

TEST_F(KeptLookUp, SettledDirectoriesAnswerEveryCaseAsTheDiskDoes) {
  struct Case {
    const char* dosName;
    const char* host;
  };
  // Repeated separators collapse to one slash and a trailing one stays; "." and ".." pass through;
  // "C:" is dropped. From the first component not found, the rest keeps the caller's spelling, as
  // with NEW.CFG, or the X after a plain file.
  const Case cases[] = {
      {"data/Keshal/KeshPlay.dat", "data/Keshal/KeshPlay.dat"},
      {"DATA\\KESHAL\\KESHPLAY.DAT", "data/Keshal/KeshPlay.dat"},
      {"data\\keshal/keshplay.DAT", "data/Keshal/KeshPlay.dat"},
      {"DATA\\\\KESHAL\\", "data/Keshal/"},
      {"DATA\\..\\DATA\\KESHAL", "data/../data/Keshal"},
      {"DATA\\.\\KESHAL\\KESHPLAY.DAT", "data/./Keshal/KeshPlay.dat"},
      {"C:DATA\\KESHAL\\KESHPLAY.DAT", "data/Keshal/KeshPlay.dat"},
      {"DATA\\KESHAL\\NEW.CFG", "data/Keshal/NEW.CFG"},
      {"DATA\\Nope\\KeshPlay.dat", "data/Nope/KeshPlay.dat"},
      {"DATA\\KESHAL\\KESHPLAY.DAT\\X", "data/Keshal/KeshPlay.dat/X"},
  };
  // The first pass reads the listings, the second answers from them.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Case& c : cases) {
      EXPECT_EQ(Host(c.dosName), c.host) << "pass " << pass << ", DOS name " << c.dosName;
    }
  }
  // Both passes are done, so the kept listings are in place; one more look-up must leave these two
  // counts as they are.
  const int reads = calls.reads;
  const int looks = calls.looks;
  EXPECT_EQ(Host("DATA\\KESHAL\\KESHPLAY.DAT"), "data/Keshal/KeshPlay.dat");
  EXPECT_EQ(calls.reads, reads);
  EXPECT_EQ(calls.looks, looks) << "a kept listing answers without a look at each name";
}

TEST_F(KeptLookUp, ARenamedDirectoryIsFollowed) {
  EXPECT_EQ(Host("DATA\\KESHAL\\KESHPLAY.DAT"), "data/Keshal/KeshPlay.dat");
  // Repeated so that the rename below meets listings that have already been used to answer.
  EXPECT_EQ(Host("DATA\\KESHAL\\KESHPLAY.DAT"), "data/Keshal/KeshPlay.dat");
  fs::rename("data/Keshal", "data/Old");
  fs::create_directory("data/keshal");
  WriteBytes("data/keshal/keshplay.dat", "new");
  // Every directory touched is made old again, so the change cannot be told from a recent time.
  for (const char* d : {"data/keshal", "data/Old", "data", "."}) SetModifiedAgo(d, 3600);
  EXPECT_EQ(Host("DATA\\KESHAL\\KESHPLAY.DAT"), "data/keshal/keshplay.dat");
  fs::rename("data", "Data2");
  fs::rename("Data2", "DATA");
  SetModifiedAgo(".", 3600);
  // "." now holds "DATA" where it held "data", so the first component must come from a fresh
  // listing and take the new spelling.
  EXPECT_EQ(Host("data\\keshal\\KESHPLAY.DAT"), "DATA/keshal/keshplay.dat");
}

TEST_F(KeptLookUp, AFileCreatedInTheExactSpellingWinsAtOnce) {
  EXPECT_EQ(Host("DATA\\KESHAL\\KESHPLAY.DAT"), "data/Keshal/KeshPlay.dat");
  EXPECT_EQ(Host("DATA\\KESHAL\\KESHPLAY.DAT"), "data/Keshal/KeshPlay.dat");
  // Until now only KeshPlay.dat matched, by ignoring case. A file spelled just as asked must win
  // over it, although the listing was kept without it.
  WriteBytes("data/Keshal/KESHPLAY.DAT", "exact");
  // Even with the directory's modification time put back long ago again.
  SetModifiedAgo("data/Keshal", 3600);
  EXPECT_EQ(Host("DATA\\KESHAL\\KESHPLAY.DAT"), "data/Keshal/KESHPLAY.DAT");
  fs::remove("data/Keshal/KESHPLAY.DAT");
  SetModifiedAgo("data/Keshal", 3600);
  EXPECT_EQ(Host("DATA\\KESHAL\\KESHPLAY.DAT"), "data/Keshal/KeshPlay.dat");
}

TEST_F(KeptLookUp, AListingChangedWithinTheSameSecondIsNeverKept) {
  // Read while the directory is busy: nothing is kept, every look-up reads it.
  SetModifiedAgo("data/Keshal", 0);
  EXPECT_EQ(Host("DATA\\KESHAL\\KESHPLAY.DAT"), "data/Keshal/KeshPlay.dat");
  WriteBytes("data/Keshal/KESHPLAY.DAT", "exact");
  SetModifiedAgo("data/Keshal", 0);
  EXPECT_EQ(Host("DATA\\KESHAL\\KESHPLAY.DAT"), "data/Keshal/KESHPLAY.DAT");
  fs::remove("data/Keshal/KESHPLAY.DAT");
  WriteBytes("data/Keshal/keshplay.dat", "lower");
  SetModifiedAgo("data/Keshal", 0);
  // Two files match and neither is the exact spelling. The first in byte order is taken: 'K' sorts
  // before 'k', so KeshPlay.dat wins over keshplay.dat.
  EXPECT_EQ(Host("DATA\\KESHAL\\KESHPLAY.DAT"), "data/Keshal/KeshPlay.dat");
  fs::remove("data/Keshal/KeshPlay.dat");
  SetModifiedAgo("data/Keshal", 0);
  EXPECT_EQ(Host("DATA\\KESHAL\\KESHPLAY.DAT"), "data/Keshal/keshplay.dat");
}

// Host paths kept per DOS name: a name still where it was found costs one
// call; whatever has changed is looked up afresh, with the errors as always.
class KeptHostPaths : public KeptLookUp {
 protected:
  // The base fixture has already built and settled the tree. From here on, opens and existence
  // tests made through `dos` are counted and share the one cache.
  KeptHostPaths() {
    dos.sys = &calls;
    dos.memory = &cache;
    SetFileMode(dos, 18);
  }
  // The host path the open reached, or "stop N".
  std::string OpenedAt(const char* dosName) {
    try {
      // No record is read, so the size of 7 need not fit the file: "exact" has 5 bytes and opens
      // as well.
      DosFile file = OpenRecordFile(dos, dosName, 7, here);
      std::string host = file.hostPath;
      CloseFile(file, here);
      return host;
    } catch (const IoStop& stop) {
      return "stop " + std::to_string(stop.code());
    }
  }
  bool Exists(const char* dosName) { return FindFirstEntry(dos, dosName, 63); }
};

TEST_F(KeptHostPaths, ANameStillWhereItWasFoundIsReachedWithoutALookUp) {
  fs::create_directory("game");
  // The file is spelled exactly as it is asked for and only the directory differs in case, so no
  // look for a better spelling is needed later.
  WriteBytes("game/KESHPLAY.DAT", "records");
  SettleAll();
  EXPECT_EQ(OpenedAt("GAME\\KESHPLAY.DAT"), "game/KESHPLAY.DAT");
  calls.ResetCounts();
  EXPECT_EQ(OpenedAt("GAME\\KESHPLAY.DAT"), "game/KESHPLAY.DAT");
  EXPECT_TRUE(Exists("GAME\\KESHPLAY.DAT"));
  // The one open belongs to OpenedAt and the one stat to Exists.
  EXPECT_EQ(calls.opens, 1);
  EXPECT_EQ(calls.stats, 1) << "the existence test's own look only";
  EXPECT_EQ(calls.looks, 0);
  EXPECT_EQ(calls.reads, 0);
}

TEST_F(KeptHostPaths, ANameThatMovedOrWentIsLookedUpAfresh) {
  EXPECT_EQ(OpenedAt("DATA\\KESHAL\\KESHPLAY.DAT"), "data/Keshal/KeshPlay.dat");
  EXPECT_TRUE(Exists("DATA\\KESHAL\\KESHPLAY.DAT"));
  // The kept path data/Keshal/KeshPlay.dat now leads nowhere, so the open must fall back on a
  // fresh look-up.
  fs::rename("data/Keshal", "data/KESHAL");
  EXPECT_EQ(OpenedAt("DATA\\KESHAL\\KESHPLAY.DAT"), "data/KESHAL/KeshPlay.dat");
  fs::remove("data/KESHAL/KeshPlay.dat");
  EXPECT_FALSE(Exists("DATA\\KESHAL\\KESHPLAY.DAT"));
  // The directory is still there and only the file is gone, hence 2; once the directory goes too,
  // below, the code is 3.
  EXPECT_EQ(OpenedAt("DATA\\KESHAL\\KESHPLAY.DAT"), "stop 2");
  WriteBytes("data/KESHAL/keshplay.dat", "again");
  EXPECT_TRUE(Exists("DATA\\KESHAL\\KESHPLAY.DAT"));
  EXPECT_EQ(OpenedAt("DATA\\KESHAL\\KESHPLAY.DAT"), "data/KESHAL/keshplay.dat");
  fs::remove_all("data/KESHAL");
  EXPECT_EQ(OpenedAt("DATA\\KESHAL\\KESHPLAY.DAT"), "stop 3");
  EXPECT_FALSE(Exists("DATA\\KESHAL\\KESHPLAY.DAT"));
}

TEST_F(KeptHostPaths, AFileOfTheExactSpellingBesideTheKeptOneWins) {
  EXPECT_EQ(OpenedAt("DATA\\KESHAL\\KESHPLAY.DAT"), "data/Keshal/KeshPlay.dat");
  calls.ResetCounts();
  EXPECT_EQ(OpenedAt("DATA\\KESHAL\\KESHPLAY.DAT"), "data/Keshal/KeshPlay.dat");
  EXPECT_EQ(calls.reads, 0);
  // The kept path ends in KeshPlay.dat but the name asked for ends in KESHPLAY.DAT, so each use
  // must check that no such file has appeared since.
  EXPECT_EQ(calls.looks, 1) << "one look for the exact spelling";
  WriteBytes("data/Keshal/KESHPLAY.DAT", "exact");
  SetModifiedAgo("data/Keshal", 3600);
  EXPECT_EQ(OpenedAt("DATA\\KESHAL\\KESHPLAY.DAT"), "data/Keshal/KESHPLAY.DAT");
  fs::remove("data/Keshal/KESHPLAY.DAT");
  EXPECT_EQ(OpenedAt("DATA\\KESHAL\\KESHPLAY.DAT"), "data/Keshal/KeshPlay.dat");
}

TEST_F(KeptHostPaths, ARefusedOpenReadsAsWithoutAKeptPath) {
  EXPECT_EQ(OpenedAt("DATA\\KESHAL\\KESHPLAY.DAT"), "data/Keshal/KeshPlay.dat");
  fs::remove("data/Keshal/KeshPlay.dat");
  // A directory now stands at the kept path. It is there but cannot be opened as a file, so the
  // answer is 5, not the 2 of a missing file.
  fs::create_directory("data/Keshal/KeshPlay.dat");
  EXPECT_EQ(OpenedAt("DATA\\KESHAL\\KESHPLAY.DAT"), "stop 5");
  fs::remove("data/Keshal/KeshPlay.dat");
  WriteBytes("data/Keshal/KeshPlay.dat", "back");
  fs::permissions("data/Keshal/KeshPlay.dat", fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(OpenedAt("DATA\\KESHAL\\KESHPLAY.DAT"), "stop 5") << "read-only";
}

}  // namespace
}  // namespace platform::testing
