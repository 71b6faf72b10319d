// Kept directory listings: used only while the directory is unchanged, and
// only for directories that had been left alone when they were read.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include "platform/listing_cache.h"
#include "dos_test_support.h"

namespace platform::testing {
namespace {

class CountingCache : public ListingCache {
 public:
  int reads = 0;

 protected:
  int ListDirectory(const char* path, std::vector<std::string>& names) override {
    ++reads;
    return ListingCache::ListDirectory(path, names);
  }
};

// Sets the directory's modification time `seconds` back from now.
void SetModifiedAgo(const fs::path& d, int seconds) {
  timespec times[2];
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= seconds;
  times[1] = times[0];
  ASSERT_EQ(utimensat(AT_FDCWD, d.c_str(), times, 0), 0);
}

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

class ListingCacheTest : public DosFilesTest {
 protected:
  std::vector<std::string> List(CountingCache& cache) {
    std::vector<std::string> names;
    EXPECT_EQ(cache.ReadDirectory(sub.c_str(), names), 0);
    return Sorted(names);
  }
  fs::path sub = fs::path(dir) / "data";
};

TEST_F(ListingCacheTest, ASettledDirectoryIsReadOnceUntilItsNamesChange) {
  fs::create_directory(sub);
  WriteBytes(sub / "a", "");
  SetModifiedAgo(sub, 3600);
  CountingCache cache;
  EXPECT_EQ(List(cache), std::vector<std::string>{"a"});
  EXPECT_EQ(List(cache), std::vector<std::string>{"a"});
  EXPECT_EQ(cache.reads, 1);
  WriteBytes(sub / "B", "");
  EXPECT_EQ(List(cache), (std::vector<std::string>{"B", "a"}));
  EXPECT_EQ(cache.reads, 2);
}

TEST_F(ListingCacheTest, ABusyDirectoryIsReadEveryTime) {
  fs::create_directory(sub);
  WriteBytes(sub / "a", "");
  CountingCache cache;
  List(cache);
  // A change within the same tick of the clock keeps the same time: never trusted.
  WriteBytes(sub / "b", "");
  SetModifiedAgo(sub, 0);
  EXPECT_EQ(List(cache), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(cache.reads, 2);
}

TEST_F(ListingCacheTest, AMissingDirectoryFailsAsTheSystemSays) {
  CountingCache cache;
  std::vector<std::string> names;
  errno = 0;
  EXPECT_EQ(cache.ReadDirectory((fs::path(dir) / "none").c_str(), names), -1);
  EXPECT_EQ(errno, ENOENT);
  // A directory replaced by another of the same name is read anew.
  fs::create_directory(sub);
  WriteBytes(sub / "a", "");
  SetModifiedAgo(sub, 3600);
  List(cache);
  fs::remove_all(sub);
  fs::create_directory(sub);
  WriteBytes(sub / "c", "");
  SetModifiedAgo(sub, 3600);
  EXPECT_EQ(List(cache), std::vector<std::string>{"c"});
}

}  // namespace
}  // namespace platform::testing
