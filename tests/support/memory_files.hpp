#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace kurve::testing {

// A FILE that yields exactly the given bytes, NULs included, then the end of input.
class InputFile {
 public:
  explicit InputFile(std::string_view bytes) : file_(std::tmpfile()) {
    std::fwrite(bytes.data(), 1, bytes.size(), file_);
    std::rewind(file_);
  }
  ~InputFile() { std::fclose(file_); }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  std::FILE* get() const { return file_; }

 private:
  std::FILE* file_;
};

// A FILE whose output the test can read back.
class OutputCapture {
 public:
  OutputCapture() : file_(open_memstream(&buffer_, &size_)) {}
  ~OutputCapture() {
    std::fclose(file_);
    std::free(buffer_);
  }
  OutputCapture(const OutputCapture&) = delete;
  OutputCapture& operator=(const OutputCapture&) = delete;

  std::FILE* get() const { return file_; }
  std::string text() {
    std::fflush(file_);
    return {buffer_, size_};
  }

 private:
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

}  // namespace kurve::testing
