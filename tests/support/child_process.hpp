#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kurve::test_support {

// The built program running in a child process, its standard streams on pipes, so a test
// can talk to it as a user at a console would: wait for a prompt, answer, watch it wait.
// Every wait has a deadline: a program that stops reading or writing makes the test fail,
// never hang.
class ChildProcess {
 public:
  // What to start, each part by name.
  struct Invocation {
    // The program's path, after the emulator that runs it where there is one
    // ({"/usr/bin/qemu-i386", "-L", "/usr/i686-linux-gnu", ".../kurvendiskussion"}).
    std::vector<std::string> command = {};
    std::vector<std::string> arguments = {};    // after the command
    std::vector<std::string> environment = {};  // all of it: "NAME=value"
    // Descriptors beyond the standard ones that the program writes to, each caught on a
    // pipe of its own (the page's program sends its graph and discussion on 3 and 4).
    std::vector<int> channels = {};
    // Standard output a pipe whose reader has closed it before the program starts, as in
    // "kurvendiskussion | true"; nothing of the output is then collected.
    bool output_reader_gone = false;
  };

  explicit ChildProcess(const Invocation& invocation);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Collects standard output until it ends with `expected` or the time is up.
  bool read_until(std::string_view expected, int timeout_ms);
  // True when no output at all arrives within the time and the program still runs.
  bool waits_quietly(int ms);
  // Writes all of text to the program's input, collecting its output meanwhile; false when
  // the program has not taken it all within the time.
  [[nodiscard]] bool send(std::string_view text, int timeout_ms);
  void close_input();
  // Waits for the end (killing the program after the time) and returns its exit status,
  // or -1 when it did not exit normally.
  int wait_for_exit(int timeout_ms);
  // The signal that ended the program, once wait_for_exit has returned -1 for it; 0 when it
  // exited, and SIGKILL when the time ran out.
  int ending_signal() const { return ending_signal_; }

  const std::string& output() const { return output_; }
  // Collects what the program writes on `channel` until it ends with `expected` or the time is
  // up, reading standard output meanwhile.
  bool read_channel_until(int channel, std::string_view expected, int timeout_ms);
  // What it has written on `channel` so far.
  const std::string& channel_output(int channel) const;
  // Peak resident memory of the program, known once it has ended.
  long peak_resident_kib() const { return peak_resident_kib_; }
  // Everything written to standard error; complete once the program has ended.
  std::string error_output();

 private:
  bool read_some(int timeout_ms);

  int pid_ = -1;
  int input_ = -1;
  int output_fd_ = -1;
  int error_fd_ = -1;
  std::string output_;
  struct Channel {
    int number;  // the program's descriptor
    int pipe;    // where the test reads it
    std::string text;
  };
  std::vector<Channel> channels_;
  long peak_resident_kib_ = 0;
  int ending_signal_ = 0;
};

}  // namespace kurve::test_support
