// Directory listings and the host path each DOS name was last found at, kept
// between look-ups: the editor opens its database several times for each
// record, and without them a search through a big file spends its time
// listing the same directories again.
#pragma once

#include <sys/stat.h>

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "platform/dos/look_up_memory.h"

namespace platform {

class ListingCache : public LookUpMemory {
 public:
  int ReadDirectory(SysCalls& sys, const char* path, std::vector<std::string>& names) override;
  // One look at the directory's times, and no listing read: a directory never
  // listed before answers nullptr without a system call at all.
  const std::vector<std::string>* KeptListing(SysCalls& sys, const char* path) override;
  // A name once found keeps its spelling while an entry of that spelling is
  // there, even if a second spelling of it (differing only in case, which DOS
  // cannot hold) appears later.
  const std::string* KeptHostPath(const std::string& dosName) override;
  void KeepHostPath(const std::string& dosName, const std::string& hostPath) override;
  void ForgetHostPath(const std::string& dosName) override;

  // A listing is kept only when its directory had been left alone this long:
  // a change within one tick of the file system's clock (two seconds on FAT)
  // cannot then hide behind an equal time.
  static constexpr std::time_t kSettledSeconds = 3;
  static constexpr std::size_t kMaxDirectories = 64;
  static constexpr std::size_t kMaxHostPaths = 64;

 private:
  // A kept listing stands while its directory is unchanged since it was read:
  // the same inode, modification and change times.
  struct Listing {
    dev_t device;
    ino_t inode;
    timespec modified;
    timespec changed;
    std::vector<std::string> names;
  };
  // The kept listing of path if the directory (st) is unchanged since; a
  // stale one is dropped.
  const Listing* Current(const char* path, const struct stat& st);

  std::map<std::string, Listing> listings_;
  std::map<std::string, std::string> hostPaths_;
};

}  // namespace platform
