# Runs PROGRAM with INPUT on standard input and checks that it exits with 0, writes nothing
# to standard error, and writes exactly the bytes of EXPECTED. ACTUAL is a path prefix for
# what it wrote, kept for a look when the comparison fails.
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
execute_process(
  COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${ACTUAL}.out
  RESULT_VARIABLE different)
if(different)
  execute_process(COMMAND diff -u ${EXPECTED} ${ACTUAL}.out)
  message(FATAL_ERROR "output differs from ${EXPECTED}")
endif()
