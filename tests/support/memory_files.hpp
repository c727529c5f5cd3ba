#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace kurve::test_support {

// Windows' C library has neither fmemopen nor open_memstream; there both classes below use a
// temporary file instead. Elsewhere they stay in memory, which keeps the fuzzers fast.

// A FILE that yields exactly the given bytes, NULs included, then the end of input.
class InputFile {
 public:
  explicit InputFile(std::string_view bytes) : bytes_(bytes), file_(open(bytes_)) {}
  ~InputFile() { std::fclose(file_); }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  std::FILE* get() const { return file_; }

 private:
  static std::FILE* open(std::string& bytes) {
#ifdef _WIN32
    std::FILE* file = std::tmpfile();
    if (file == nullptr) std::abort();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
#else
    std::FILE* file = fmemopen(bytes.data(), bytes.size(), "r");
    if (file == nullptr) std::abort();
#endif
    return file;
  }

  std::string bytes_;  // fmemopen reads from it
  std::FILE* file_;
};

// A FILE whose output the test can read back.
class OutputCapture {
 public:
  OutputCapture() {
#ifdef _WIN32
    file_ = std::tmpfile();
#else
    file_ = open_memstream(&buffer_, &size_);
#endif
    if (file_ == nullptr) std::abort();
  }
  ~OutputCapture() {
    std::fclose(file_);
    std::free(buffer_);
  }
  OutputCapture(const OutputCapture&) = delete;
  OutputCapture& operator=(const OutputCapture&) = delete;

  std::FILE* get() const {
    return file_;
  }
  // Everything written so far.
  std::string text() {
    std::fflush(file_);
#ifdef _WIN32
    std::string written;
    std::rewind(file_);
    char chunk[4096];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file_)) > 0;) {
      written.append(chunk, got);
    }
    std::fseek(file_, 0, SEEK_END);
    return written;
#else
    return {buffer_, size_};
#endif
  }

 private:
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

}  // namespace kurve::test_support
