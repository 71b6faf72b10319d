// The system calls of the running program, with directory listings kept.
// Every DOS name is looked up component by component, ignoring case, and the
// editor opens its database several times for each record it reads: without
// this, a search through a big file spends its time listing the same
// directories again. A kept listing is used only while its directory is
// unchanged since it was read (same inode, modification and change times) and
// had already been left alone for a while when it was read, so that a change
// within one tick of the file system's clock (two seconds on FAT) cannot hide
// behind an equal time.
#pragma once

#include <sys/stat.h>

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "platform/sys_calls.h"

namespace platform {

class ListingCache : public SysCalls {
 public:
  int ReadDirectory(const char* path, std::vector<std::string>& names) override;
  // One look at the directory's times, and no listing read: a directory never
  // listed before answers nullptr without a system call at all.
  const std::vector<std::string>* KeptListing(const char* path) override;

  // A directory changed more recently than this is read afresh every time.
  static constexpr std::time_t kSettledSeconds = 3;
  static constexpr std::size_t kMaxDirectories = 64;

 protected:
  // Reads the directory itself (tests count the reads here).
  virtual int ListDirectory(const char* path, std::vector<std::string>& names) {
    return SysCalls::ReadDirectory(path, names);
  }

 private:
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
};

}  // namespace platform
