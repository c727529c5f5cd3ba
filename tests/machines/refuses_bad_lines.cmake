# Feeds the list's one reader bad lines, through both ways in: tools/machines, as the
# scripts and the Makefile run it, and CMake's cmake/write_machine_presets.cmake. Each must
# stop, naming the line and what is wrong with it, rather than read something else.
#
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -P refuses_bad_lines.cmake
set(good "linux-x86_64 | download | - | -")
set(cases
  "linux-i386 | download | qemu-user => not four"
  "linux-i386 | yes | qemu-user | - => neither download nor -"
  "Linux i386 | download | qemu-user | - => no machine name"
  "linux-i386 | download | g++,qemu-user | - => not a list of Debian package names"
  "linux-x86_64 | download | - | - => listed twice"
  "linux-i386 | download |  | - => field 3 is empty"
  "linux-i386 | download | - | no fork<semicolon> no pipes => the reason why it has no pipes holds")
file(MAKE_DIRECTORY ${WORK_DIR})
set(list ${WORK_DIR}/machines.txt)
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE " => " ";" parts "${case}")
  list(GET parts 0 line)
  list(GET parts 1 expected)
  # A CMake list cannot hold a ";" itself.
  string(ASCII 59 semicolon)
  string(REPLACE "<semicolon>" "${semicolon}" line "${line}")
  file(WRITE ${list} "# a list with one bad line, the third\n${good}\n${line}\n")
  foreach(way tools cmake)
    if(way STREQUAL "tools")
      set(command sh ${SOURCE_DIR}/tools/machines records)
    else()
      set(command ${CMAKE_COMMAND} -DCHECK=ON -P ${SOURCE_DIR}/cmake/write_machine_presets.cmake)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env KURVE_MACHINE_LIST=${list} ${command}
      RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    # CMake wraps the lines of its messages.
    string(REGEX REPLACE "[ \t\n]+" " " err "${err}")
    if(status EQUAL 0)
      list(APPEND failures "${way} took \"${line}\"")
    elseif(NOT err MATCHES "machines.txt:3: .*${expected}")
      list(APPEND failures "${way} refused \"${line}\" without saying \"${expected}\": ${err}")
    endif()
  endforeach()
endforeach()
if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
