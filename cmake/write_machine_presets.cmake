# Writes cmake/presets/machines.json from cmake/machines.txt: for each machine with a
# toolchain file a preset that builds and runs the whole suite under its emulator, and for
# each download a preset that builds the static program that `make dist` ships. The presets
# are built as JSON data with CMake's string(JSON), never spliced as text.
#
#   cmake -P cmake/write_machine_presets.cmake              write it
#   cmake -DCHECK=ON -P cmake/write_machine_presets.cmake   fail unless it is up to date
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/machines.cmake)
set(presets_file ${CMAKE_CURRENT_LIST_DIR}/presets/machines.json)

# A JSON string holding text: the notes are prose and may hold quotes.
function(json_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Appends the JSON value to the array at key of the JSON object held in variable.
function(append_to variable key value)
  string(JSON length LENGTH "${${variable}}" ${key})
  string(JSON result SET "${${variable}}" ${key} ${length} "${value}")
  set(${variable} "${result}" PARENT_SCOPE)
endfunction()

# A preset: an object with name, and each further pair of arguments a key and a JSON value.
function(preset out name)
  json_string(value "${name}")
  string(JSON result SET "{}" name "${value}")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs key value)
    string(JSON result SET "${result}" ${key} "${value}")
  endwhile()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

set(json "{}")
string(JSON json SET "${json}" version 6)
string(JSON json SET "${json}" include "[\"base.json\"]")
foreach(list configurePresets buildPresets testPresets)
  string(JSON json SET "${json}" ${list} "[]")
endforeach()

foreach(machine IN LISTS KURVE_MACHINES)
  set(toolchain "")
  if(KURVE_MACHINE_${machine}_TOOLCHAIN)
    json_string(toolchain_file "\${sourceDir}/cmake/toolchains/${machine}.cmake")
    set(toolchain toolchainFile "${toolchain_file}")
    set(variables "")
    if(KURVE_MACHINE_${machine}_NO_PIPES)
      json_string(reason "${KURVE_MACHINE_${machine}_NO_PIPES}")
      set(variables cacheVariables "{\"KURVE_NO_PIPE_TESTS\": ${reason}}")
    endif()
    json_string(display "${machine}: the whole suite, run by its emulator")
    json_string(configure "${machine}")
    preset(configure_preset ${machine} displayName "${display}" inherits "\"machine-base\""
      ${toolchain} ${variables})
    append_to(json configurePresets "${configure_preset}")
    preset(build_preset ${machine} configurePreset "${configure}")
    append_to(json buildPresets "${build_preset}")
    preset(test_preset ${machine} inherits "\"test-base\"" configurePreset "${configure}")
    append_to(json testPresets "${test_preset}")
  endif()
  if(KURVE_MACHINE_${machine}_DOWNLOAD)
    json_string(display "dist-${machine}: the download, linked statically")
    json_string(download "${machine}")
    json_string(configure "dist-${machine}")
    preset(configure_preset dist-${machine} displayName "${display}" inherits "\"dist-base\""
      ${toolchain} cacheVariables "{\"KURVE_DOWNLOAD\": ${download}}")
    append_to(json configurePresets "${configure_preset}")
    preset(build_preset dist-${machine} configurePreset "${configure}")
    append_to(json buildPresets "${build_preset}")
  endif()
endforeach()
string(APPEND json "\n")

if(CHECK)
  file(READ ${presets_file} written)
  if(NOT written STREQUAL json)
    message(FATAL_ERROR "cmake/presets/machines.json does not follow cmake/machines.txt; "
      "write it anew with: cmake -P cmake/write_machine_presets.cmake")
  endif()
else()
  file(WRITE ${presets_file} "${json}")
endif()
