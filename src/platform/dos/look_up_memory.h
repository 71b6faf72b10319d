// What the look-ups of DOS names remember from one operation to the next, so
// that a search opens its file in one call instead of looking up every name.
#pragma once

#include <string>
#include <vector>

namespace platform {

class SysCalls;

// This base remembers nothing, as the plain system does: every look-up asks
// the system. The ListingCache remembers.
class LookUpMemory {
 public:
  virtual ~LookUpMemory() = default;

  // The names in path (as SysCalls::ReadDirectory), read through sys unless
  // a listing kept from an earlier read still holds.
  virtual int ReadDirectory(SysCalls& sys, const char* path, std::vector<std::string>& names);
  // A listing of path already kept and still current, or nullptr; valid until
  // the next call.
  virtual const std::vector<std::string>* KeptListing(SysCalls& sys, const char* path);

  // The host path a DOS name was last found at, or nullptr; valid until the
  // next call. Only a hint: whoever uses it falls back to a fresh look-up when
  // the name is not there any more.
  virtual const std::string* KeptHostPath(const std::string& dosName);
  virtual void KeepHostPath(const std::string& dosName, const std::string& hostPath);
  virtual void ForgetHostPath(const std::string& dosName);
};

// The memory that keeps nothing, for a system of a test's own.
LookUpMemory& NoLookUpMemory();

}  // namespace platform
