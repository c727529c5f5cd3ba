# Read by cpack before it builds a package: the Debian generator needs dpkg-shlibdeps for
# the Depends line and file to find the binaries it must strip and inspect.
if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(tool IN ITEMS dpkg-shlibdeps file)
    find_program(kurve_tool_${tool} ${tool})
    if(NOT kurve_tool_${tool})
      message(FATAL_ERROR "cpack -G DEB needs ${tool}, which is not installed; "
        "tools/setup check installs it (Debian packages dpkg-dev and file)")
    endif()
  endforeach()
endif()
