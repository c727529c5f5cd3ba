# Runs PROGRAM (a list: the emulator first, where there is one) with INPUT on standard input
# and checks that it exits with 0, writes nothing to standard error, and writes exactly the
# bytes of EXPECTED. ACTUAL is a path prefix for what it wrote, kept for a look when the
# comparison fails. With WINDOWS_LINE_ENDS the program writes CR LF, as a Windows console
# expects: every line end must be CR LF, and each is read as LF in the comparison.
get_filename_component(actual_dir ${ACTUAL} DIRECTORY)
file(MAKE_DIRECTORY ${actual_dir})
execute_process(
  COMMAND ${PROGRAM}
  INPUT_FILE ${INPUT}
  OUTPUT_FILE ${ACTUAL}.out
  ERROR_FILE ${ACTUAL}.err
  RESULT_VARIABLE status
  TIMEOUT 60)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "exit status ${status}, expected 0")
endif()
file(SIZE ${ACTUAL}.err error_size)
if(NOT error_size EQUAL 0)
  file(READ ${ACTUAL}.err error_text)
  message(FATAL_ERROR "wrote to standard error:\n${error_text}")
endif()
set(compare_options "")
if(WINDOWS_LINE_ENDS)
  # As hex bytes, each followed by a blank: file(READ) as text would drop the CRs.
  file(READ ${ACTUAL}.out written HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${written}")
  string(REGEX MATCHALL "0a " line_ends "${bytes}")
  string(REGEX MATCHALL "0d 0a " windows_line_ends "${bytes}")
  list(LENGTH line_ends count)
  list(LENGTH windows_line_ends windows_count)
  if(NOT count EQUAL windows_count)
    message(FATAL_ERROR "${windows_count} of ${count} line ends are CR LF")
  endif()
  set(compare_options --ignore-eol)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E compare_files ${compare_options} ${EXPECTED} ${ACTUAL}.out
  RESULT_VARIABLE different)
if(different)
  execute_process(COMMAND diff -u ${EXPECTED} ${ACTUAL}.out)
  message(FATAL_ERROR "output differs from ${EXPECTED}")
endif()
