// Runs a fuzz target over the given files and the files of the given corpus folders, for
// builds without libFuzzer: the targets always build, and the checked-in corpus is a
// regression suite. Folders are read with <dirent.h>: the C++ library for WebAssembly has no
// <filesystem>.
#include <dirent.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The bytes of the file at path, or nothing when it is not a readable file.
bool read_file(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  bytes.clear();
  std::uint8_t chunk[4096];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  const bool complete = std::ferror(file) == 0;
  std::fclose(file);
  return complete;
}

}  // namespace

int main(int argc, char** argv) {
  int files = 0;
  std::vector<std::uint8_t> bytes;
  // Feeds the file at path to the target; false when it cannot be read.
  const auto replay = [&](const std::string& path) {
    if (!read_file(path, bytes)) return false;
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    ++files;
    return true;
  };
  for (int i = 1; i < argc; ++i) {
    DIR* folder = opendir(argv[i]);
    if (folder == nullptr) {
      if (!replay(argv[i])) {
        std::printf("cannot read %s\n", argv[i]);
        return 1;
      }
      continue;
    }
    while (const dirent* entry = readdir(folder)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      replay(std::string(argv[i]) + "/" + name);
    }
    closedir(folder);
  }
  std::printf("replayed %d inputs\n", files);
  return files > 0 ? 0 : 1;
}
