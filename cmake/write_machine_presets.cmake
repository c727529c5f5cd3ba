# Writes cmake/presets/machines.json from cmake/machines.txt: for each machine with a
# toolchain file a preset that builds and runs the whole suite under its emulator, and for
# each download a preset that builds the static program that `make dist` ships.
#
#   cmake -P cmake/write_machine_presets.cmake              write it
#   cmake -DCHECK=ON -P cmake/write_machine_presets.cmake   fail unless it is up to date
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/machines.cmake)
set(presets_file ${CMAKE_CURRENT_LIST_DIR}/presets/machines.json)

# A JSON string: the notes are prose and may hold quotes.
function(json_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

set(configure "")
set(build "")
set(test "")
foreach(machine IN LISTS KURVE_MACHINES)
  set(toolchain "")
  if(KURVE_MACHINE_${machine}_TOOLCHAIN)
    set(toolchain ",\n      \"toolchainFile\": \"\${sourceDir}/cmake/toolchains/${machine}.cmake\"")
    set(variables "")
    if(KURVE_MACHINE_${machine}_NO_PIPES)
      json_string(reason "${KURVE_MACHINE_${machine}_NO_PIPES}")
      set(variables ",\n      \"cacheVariables\": {\n        \"KURVE_NO_PIPE_TESTS\": ${reason}\n      }")
    endif()
    string(APPEND configure "    {\n      \"name\": \"${machine}\",\n"
      "      \"displayName\": \"${machine}: the whole suite, run by its emulator\",\n"
      "      \"inherits\": \"machine-base\"${toolchain}${variables}\n    },\n")
    string(APPEND build "    {\n      \"name\": \"${machine}\",\n"
      "      \"configurePreset\": \"${machine}\"\n    },\n")
    string(APPEND test "    {\n      \"name\": \"${machine}\",\n      \"inherits\": \"test-base\",\n"
      "      \"configurePreset\": \"${machine}\"\n    },\n")
  endif()
  if(KURVE_MACHINE_${machine}_DOWNLOAD)
    string(APPEND configure "    {\n      \"name\": \"dist-${machine}\",\n"
      "      \"displayName\": \"dist-${machine}: the download, linked statically\",\n"
      "      \"inherits\": \"dist-base\"${toolchain},\n"
      "      \"cacheVariables\": {\n        \"KURVE_DOWNLOAD\": \"${machine}\"\n      }\n    },\n")
    string(APPEND build "    {\n      \"name\": \"dist-${machine}\",\n"
      "      \"configurePreset\": \"dist-${machine}\"\n    },\n")
  endif()
endforeach()
foreach(list configure build test)
  string(REGEX REPLACE ",\n$" "\n" ${list} "${${list}}")
endforeach()

string(CONCAT json "{\n  \"version\": 6,\n"
  "  \"include\": [\n    \"base.json\"\n  ],\n"
  "  \"configurePresets\": [\n${configure}  ],\n"
  "  \"buildPresets\": [\n${build}  ],\n"
  "  \"testPresets\": [\n${test}  ]\n}\n")

if(CHECK)
  file(READ ${presets_file} written)
  if(NOT written STREQUAL json)
    message(FATAL_ERROR "cmake/presets/machines.json does not follow cmake/machines.txt; "
      "write it anew with: cmake -P cmake/write_machine_presets.cmake")
  endif()
else()
  file(WRITE ${presets_file} "${json}")
endif()
