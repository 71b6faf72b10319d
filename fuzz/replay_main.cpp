// Runs a fuzz target's entry point over every file of the corpus folders it
// is given, without libFuzzer: the saved crashes and the seeds become
// ordinary regression tests in any build.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

static int Replay(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
  std::fprintf(stderr, "replay %s (%zu bytes)\n", file.c_str(), bytes.size());
  return LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

int main(int argc, char** argv) {
  std::size_t replayed = 0;
  for (int i = 1; i < argc; ++i) {
    // Absolute, since a target may change the current directory.
    const fs::path place = fs::absolute(argv[i]);
    std::vector<fs::path> files;
    if (fs::is_directory(place)) {
      for (const auto& entry : fs::directory_iterator(place)) {
        if (entry.is_regular_file() && entry.path().filename() != "README") {
          files.push_back(entry.path());
        }
      }
    } else if (fs::exists(place)) {
      files.push_back(place);
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      Replay(file);
      ++replayed;
    }
  }
  std::printf("%zu inputs replayed\n", replayed);
  return replayed > 0 ? 0 : 1;
}
