// The tests' temporary directories: one per test, under PLYEDIT_TEST_TMP (the
// build tree) when it is set, else under the system's temporary directory.
// Names are used whole, so a directory may be as deep as the build tree is.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testdirs {

namespace fs = std::filesystem;

// A new directory "<base>/<prefix>-XXXXXX".
inline fs::path MakeTestDir(std::string_view prefix) {
  fs::path base = fs::temp_directory_path();
  if (const char* t = std::getenv("PLYEDIT_TEST_TMP")) {
    base = t;
    fs::create_directories(base);
  }
  std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// Removes a test's directory, also what a test made read-only or unreadable.
inline void RemoveTestDir(const fs::path& dir) {
  std::error_code ec;
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
  for (auto& entry : fs::recursive_directory_iterator(dir, ec)) {
    // permissions follows a link: one to /dev/null would change the device's bits.
    if (entry.is_symlink(ec)) continue;
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::remove_all(dir, ec);
}

}  // namespace testdirs
