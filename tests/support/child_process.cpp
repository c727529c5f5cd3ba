#include "support/child_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>

namespace kurve::test_support {
namespace {

using Clock = std::chrono::steady_clock;

// Never gives a negative number, because poll takes a negative timeout as waiting forever. Less
// than one millisecond left counts as 0.
int milliseconds_left(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// The pointers borrow from the strings, which must outlive the result. The closing null is what
// tells execve where the list ends.
std::vector<char*> c_strings(const std::vector<std::string>& strings) {
  std::vector<char*> result;
  result.reserve(strings.size() + 1);
  for (const auto& s : strings) result.push_back(const_cast<char*>(s.c_str()));
  result.push_back(nullptr);
  return result;
}

}  // namespace

ChildProcess::ChildProcess(const Invocation& invocation) {
  // A write to a program that has already ended must fail, not kill the test.
  signal(SIGPIPE, SIG_IGN);
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) std::abort();
  std::vector<std::array<int, 2>> extra(invocation.channels.size());
  for (auto& ends : extra) {
    if (pipe(ends.data()) != 0) std::abort();
  }
  std::vector<std::string> argv_strings = invocation.command;
  argv_strings.insert(argv_strings.end(), invocation.arguments.begin(), invocation.arguments.end());
  const std::vector<char*> argv = c_strings(argv_strings);
  const std::vector<char*> envp = c_strings(invocation.environment);
  // Closed before the fork, so that no process holds the reading end.
  if (invocation.output_reader_gone) {
    close(out[0]);
    out[0] = -1;
  }
  pid_ = fork();
  if (pid_ == 0) {
    // The program starts as a shell starts it, with SIGPIPE's default action: the test's own
    // SIG_IGN would pass on through execve.
    signal(SIGPIPE, SIG_DFL);
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
      if (fd >= 0) close(fd);
    }
    // Each channel's pipe on its descriptor: first all out of the way of the descriptors
    // wanted, then onto them.
    std::vector<int> moved;
    for (const auto& ends : extra) {
      close(ends[0]);
      moved.push_back(fcntl(ends[1], F_DUPFD, 100));
      close(ends[1]);
    }
    for (std::size_t i = 0; i < moved.size(); ++i) {
      dup2(moved[i], invocation.channels[i]);
      close(moved[i]);
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  input_ = in[1];
  // Writes wait in poll, with a deadline, instead of blocking in write.
  fcntl(input_, F_SETFL, fcntl(input_, F_GETFL) | O_NONBLOCK);
  output_fd_ = out[0];
  error_fd_ = err[0];
  for (std::size_t i = 0; i < extra.size(); ++i) {
    close(extra[i][1]);
    channels_.push_back({invocation.channels[i], extra[i][0], {}});
  }
}

// Matches against the end of all text collected so far, so text read earlier can satisfy it
// without waiting. False means the time ran out, the channel ended or failed, or no channel has
// this number.
bool ChildProcess::read_channel_until(int channel, std::string_view expected, int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (Channel& c : channels_) {
    if (c.number != channel) continue;
    while (!c.text.ends_with(expected)) {
      // Standard output too: a program blocked on a full pipe writes nothing else.
      pollfd p[2] = {{c.pipe, POLLIN, 0}, {output_fd_, POLLIN, 0}};
      if (poll(p, 2, milliseconds_left(deadline)) <= 0) return false;
      if ((p[1].revents & POLLIN) != 0) read_some(0);
      // A closed pipe with nothing left may report only POLLHUP; it must go on to read, whose 0
      // then ends the wait.
      if ((p[0].revents & (POLLIN | POLLHUP)) == 0) continue;
      char buffer[4096];
      const ssize_t got = read(c.pipe, buffer, sizeof buffer);
      if (got <= 0) return false;
      c.text.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
  }
  return false;
}

const std::string& ChildProcess::channel_output(int channel) const {
  // Static, so that the reference returned for an unknown channel stays valid.
  static const std::string kNothing;
  for (const Channel& c : channels_) {
    if (c.number == channel) return c.text;
  }
  return kNothing;
}

ChildProcess::~ChildProcess() {
  // After wait_for_exit pid_ is -1, and kill with -1 would signal every process it may reach.
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  for (int fd : {input_, output_fd_, error_fd_}) {
    if (fd >= 0) close(fd);
  }
  for (const Channel& c : channels_) close(c.pipe);
}

// Makes at most one read of up to 4096 bytes. False covers a timeout, the end of the output and an
// error alike.
bool ChildProcess::read_some(int timeout_ms) {
  pollfd p{output_fd_, POLLIN, 0};
  if (poll(&p, 1, timeout_ms) <= 0) return false;
  char buffer[4096];
  const ssize_t got = read(output_fd_, buffer, sizeof buffer);
  if (got <= 0) return false;
  output_.append(buffer, static_cast<std::size_t>(got));
  return true;
}

// The output must end with the expected text, so it suits a prompt after which the program waits
// for input.
bool ChildProcess::read_until(std::string_view expected, int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!output_.ends_with(expected)) {
    if (!read_some(milliseconds_left(deadline))) return false;
  }
  return true;
}

bool ChildProcess::waits_quietly(int ms) {
  if (read_some(ms)) return false;
  // read_some also returns false when the output has ended, so this checks that the program is
  // still running: WNOHANG gives 0 only then.
  return waitpid(pid_, nullptr, WNOHANG) == 0;
}

bool ChildProcess::send(std::string_view text, int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!text.empty()) {
    // Drain the output too: a program blocked on a full output pipe reads no input.
    pollfd p[2] = {{input_, POLLOUT, 0}, {output_fd_, POLLIN, 0}};
    if (poll(p, 2, milliseconds_left(deadline)) <= 0) return false;
    if ((p[1].revents & POLLIN) != 0) read_some(0);
    // A pipe whose reader is gone reports POLLERR on its write end.
    if ((p[0].revents & (POLLERR | POLLHUP)) != 0) return false;
    if ((p[0].revents & POLLOUT) == 0) continue;
    const ssize_t put = write(input_, text.data(), text.size());
    // The pipe filled up in between; go back to poll instead of failing.
    if (put < 0 && errno == EAGAIN) continue;
    if (put <= 0) return false;
    // A write may take only part of the text; the rest goes in the next round.
    text.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

void ChildProcess::close_input() {
  close(input_);
  // Keeps the destructor from closing a descriptor number that may since belong to something else.
  input_ = -1;
}

int ChildProcess::wait_for_exit(int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  int status = 0;
  rusage usage{};
  while (wait4(pid_, &status, WNOHANG, &usage) == 0) {
    // Keep draining, so a program that writes a lot cannot block on a full pipe.
    if (!read_some(10) && milliseconds_left(deadline) == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      pid_ = -1;
      ending_signal_ = SIGKILL;
      return -1;
    }
  }
  pid_ = -1;
  ending_signal_ = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  peak_resident_kib_ = usage.ru_maxrss;
  while (read_some(0)) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Takes only what is there now, without waiting, and removes it from the pipe; a later call
// returns only newer text.
std::string ChildProcess::error_output() {
  std::string text;
  char buffer[4096];
  pollfd p{error_fd_, POLLIN, 0};
  while (poll(&p, 1, 0) > 0) {
    const ssize_t got = read(error_fd_, buffer, sizeof buffer);
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

}  // namespace kurve::test_support
