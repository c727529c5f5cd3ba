#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kurve::test_support {

// The emulator the build runs its programs under, empty on the machine built for; CMake
// passes it as a ;-separated list.
inline constexpr std::string_view kEmulator = KURVE_EMULATOR;

// The command that starts a built program: the emulator first, where there is one.
inline std::vector<std::string> command_for(std::string_view program) {
  std::vector<std::string> command;
  std::string_view rest = kEmulator;
  while (!rest.empty()) {
    const std::size_t end = rest.find('|');
    command.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  command.emplace_back(program);
  return command;
}

// The console program.
inline std::vector<std::string> program_command() {
  return command_for(KURVE_PROGRAM);
}

// The browser page's program, built for this machine.
inline std::vector<std::string> page_program_command() {
  return command_for(KURVE_PAGE_PROGRAM);
}

}  // namespace kurve::test_support
