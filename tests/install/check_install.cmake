# Installs the build in BUILD_DIR under PREFIX and checks what arrives: the program, its
# copyright and changelog (unless INSTALL_DOCS is off, as in the Debian package's build,
# where debhelper installs them), and a compressed manual page that man renders without
# warnings, in plain ASCII, with all its sections.
file(REMOVE_RECURSE ${PREFIX})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  OUTPUT_QUIET
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
set(expected bin/kurvendiskussion share/man/man1/kurvendiskussion.1.gz)
set(docs share/doc/kurvendiskussion/copyright share/doc/kurvendiskussion/changelog.gz)
if(INSTALL_DOCS)
  list(APPEND expected ${docs})
else()
  foreach(path IN LISTS docs)
    if(EXISTS ${PREFIX}/${path})
      message(FATAL_ERROR "installed although INSTALL_DOCS is off: ${path}")
    endif()
  endforeach()
endif()
foreach(path IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

find_program(man man)
if(NOT man)
  message(FATAL_ERROR "man is not installed: tools/setup test installs it (package man-db)")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C MANWIDTH=80
    ${man} --warnings=w -l ${PREFIX}/share/man/man1/kurvendiskussion.1.gz
  OUTPUT_VARIABLE page
  ERROR_VARIABLE warnings
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man failed (${status}):\n${warnings}")
endif()
string(REGEX MATCH "[^\t\n -~]" non_ascii "${page}")
if(non_ascii)
  message(FATAL_ERROR "the rendered page is not plain ASCII")
endif()
foreach(expected
    "\nNAME\n" "\nUEBERSICHT\n" "\nBESCHREIBUNG\n" "\nBEISPIEL\n" "\nEINGABE\n" "\nEXIT-STATUS\n"
    "1. Tiefpunkt T1(1.000000 | -2.000000)" "2.Hochpunkt H2(-1.000000 | 2.000000)"
    "Fuer die Wendepunkte gilt::")
  string(FIND "${page}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the rendered page lacks \"${expected}\":\n${page}")
  endif()
endforeach()
