#include "platform/dos/listing_cache.h"

#include <cerrno>

#include "platform/dos/sys_calls.h"

namespace platform {

namespace {

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool LongAgo(const timespec& t, const timespec& now) {
  return now.tv_sec - t.tv_sec > ListingCache::kSettledSeconds;
}

}  // namespace

const ListingCache::Listing* ListingCache::Current(const char* path, const struct stat& st) {
  auto kept = listings_.find(path);
  if (kept == listings_.end()) return nullptr;
  if (kept->second.device == st.st_dev && kept->second.inode == st.st_ino &&
      SameTime(kept->second.modified, st.st_mtim) && SameTime(kept->second.changed, st.st_ctim)) {
    return &kept->second;
  }
  listings_.erase(kept);
  return nullptr;
}

const std::vector<std::string>* ListingCache::KeptListing(SysCalls& sys, const char* path) {
  if (listings_.find(path) == listings_.end()) return nullptr;
  struct stat st {};
  if (sys.Stat(path, &st) != 0 || !S_ISDIR(st.st_mode)) {
    listings_.erase(path);
    return nullptr;
  }
  const Listing* kept = Current(path, st);
  return kept ? &kept->names : nullptr;
}

int ListingCache::ReadDirectory(SysCalls& sys, const char* path, std::vector<std::string>& names) {
  struct stat st {};
  if (sys.Stat(path, &st) != 0 || !S_ISDIR(st.st_mode)) {
    // The listing itself reports what is wrong, as it always has.
    listings_.erase(path);
    return sys.ReadDirectory(path, names);
  }
  if (const Listing* kept = Current(path, st)) {
    names = kept->names;
    return 0;
  }
  // Read after the look at the times: a change in between makes them differ next time.
  const int result = sys.ReadDirectory(path, names);
  if (result != 0) return result;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // Only the modification time needs to lie back: any later change of the
  // names then gives a newer one, and the change time guards against a
  // modification time set back by hand.
  if (LongAgo(st.st_mtim, now)) {
    if (listings_.size() >= kMaxDirectories) listings_.clear();
    listings_[path] = Listing{st.st_dev, st.st_ino, st.st_mtim, st.st_ctim, names};
  }
  return 0;
}

const std::string* ListingCache::KeptHostPath(const std::string& dosName) {
  auto kept = hostPaths_.find(dosName);
  return kept == hostPaths_.end() ? nullptr : &kept->second;
}

void ListingCache::KeepHostPath(const std::string& dosName, const std::string& hostPath) {
  if (hostPaths_.size() >= kMaxHostPaths && hostPaths_.find(dosName) == hostPaths_.end()) {
    hostPaths_.clear();
  }
  hostPaths_[dosName] = hostPath;
}

void ListingCache::ForgetHostPath(const std::string& dosName) { hostPaths_.erase(dosName); }

}  // namespace platform
