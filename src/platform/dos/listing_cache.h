// The system calls of the running program, with directory listings kept.
// Every DOS name is looked up component by component, ignoring case, and the
// editor opens its database several times for each record it reads: without
// this, a search through a big file spends its time listing the same
// directories again. A kept listing is used only while its directory is
// unchanged since it was read (same inode, modification and change times) and
// had already been left alone for a while when it was read, so that a change
// within one tick of the file system's clock (two seconds on FAT) cannot hide
// behind an equal time.
//
// The host path each DOS name was last found at is kept as well, so the
// opens of a search reach the file in one call. A kept path is used only by
// an operation that fails when the name is not there (an open, a look at
// the entry); the name is then looked up afresh. A name once found thus
// keeps its spelling while an entry of that spelling is there, even if a
// second spelling of it (differing only in case, which DOS cannot hold)
// appears later.
#pragma once

#include <sys/stat.h>

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "platform/dos/sys_calls.h"

namespace platform {

class ListingCache : public SysCalls {
 public:
  int ReadDirectory(const char* path, std::vector<std::string>& names) override;
  // One look at the directory's times, and no listing read: a directory never
  // listed before answers nullptr without a system call at all.
  const std::vector<std::string>* KeptListing(const char* path) override;
  const std::string* KeptHostPath(const std::string& dosName) override;
  void KeepHostPath(const std::string& dosName, const std::string& hostPath) override;
  void ForgetHostPath(const std::string& dosName) override;

  // A directory changed more recently than this is read afresh every time.
  static constexpr std::time_t kSettledSeconds = 3;
  static constexpr std::size_t kMaxDirectories = 64;
  static constexpr std::size_t kMaxHostPaths = 64;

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
  std::map<std::string, std::string> hostPaths_;
};

}  // namespace platform
