/*
 * Passes directory reads straight to the system and answers nullptr for anything kept, which sends
 * callers such as HostPath to the disk.
 */
#include "platform/dos/look_up_memory.h"

#include "platform/dos/sys_calls.h"

namespace platform {

int LookUpMemory::ReadDirectory(SysCalls& sys, const char* path, std::vector<std::string>& names) {
  return sys.ReadDirectory(path, names);
}

const std::vector<std::string>* LookUpMemory::KeptListing(SysCalls&, const char*) {
  return nullptr;
}

const std::string* LookUpMemory::KeptHostPath(const std::string&) { return nullptr; }
void LookUpMemory::KeepHostPath(const std::string&, const std::string&) {}
void LookUpMemory::ForgetHostPath(const std::string&) {}

LookUpMemory& NoLookUpMemory() {
  // Built on the first call and shared by its callers; having no fields, it carries nothing
  // between them.
  static LookUpMemory nothing;
  return nothing;
}

}  // namespace platform
