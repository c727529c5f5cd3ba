# The list of machines, cmake/machines.txt, as tools/machines reads and checks it (one
# reader for CMake and the scripts): KURVE_MACHINES lists the machines in order, and for
# each machine M KURVE_MACHINE_M_TOOLCHAIN (whether cmake/toolchains/M.cmake exists),
# KURVE_MACHINE_M_DOWNLOAD (whether `make dist` ships it) and KURVE_MACHINE_M_NO_PIPES (why
# pipes cannot drive the program there; empty when they can).
execute_process(
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/../tools/machines records
  RESULT_VARIABLE kurve_machines_status
  OUTPUT_VARIABLE kurve_machine_records
  ERROR_VARIABLE kurve_machines_error)
if(NOT kurve_machines_status EQUAL 0)
  message(FATAL_ERROR "cmake/machines.txt: ${kurve_machines_error}")
endif()
string(REPLACE "\n" ";" kurve_machine_records "${kurve_machine_records}")
set(KURVE_MACHINES "")
foreach(record IN LISTS kurve_machine_records)
  if(record STREQUAL "")
    continue()
  endif()
  # machine|download|packages|no pipes; the reader has refused any ";" in them.
  string(REGEX MATCH "^([^|]+)[|]([^|]*)[|]([^|]*)[|](.*)$" matched "${record}")
  set(machine "${CMAKE_MATCH_1}")
  set(download "${CMAKE_MATCH_2}")
  set(no_pipes "${CMAKE_MATCH_4}")
  list(APPEND KURVE_MACHINES ${machine})
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/toolchains/${machine}.cmake)
    set(KURVE_MACHINE_${machine}_TOOLCHAIN ON)
  else()
    set(KURVE_MACHINE_${machine}_TOOLCHAIN OFF)
  endif()
  if(download)
    set(KURVE_MACHINE_${machine}_DOWNLOAD ON)
  else()
    set(KURVE_MACHINE_${machine}_DOWNLOAD OFF)
  endif()
  set(KURVE_MACHINE_${machine}_NO_PIPES "${no_pipes}")
endforeach()
