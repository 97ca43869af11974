cmake_minimum_required(VERSION 3.25)

# Fails when a window's source includes another window's header or the program's composition
# root. Windows report what the user did and show what they are told; only app/program.cpp (and
# run_program.cpp, which starts it) knows them all.
#
#   cmake -DSOURCE_DIR=<repository>/src -P window_includes.cmake

file(GLOB_RECURSE window_headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*_window.h)
list(APPEND window_headers app/program.h)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(REMOVE_ITEM sources app/program.cpp app/run_program.cpp)

set(faults "")
foreach(source ${sources})
  string(REGEX REPLACE "\\.(h|cpp)$" ".h" own ${source})
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^#include \"[^\"]+\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    if(NOT included STREQUAL own AND included IN_LIST window_headers)
      string(APPEND faults "\n  ${source} includes ${included}")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Only the composition root may know the windows:${faults}")
endif()
list(LENGTH sources checked)
message(STATUS "${checked} files checked, no window includes another")
