cmake_minimum_required(VERSION 3.25)

# Fails when a source file is not laid out as the repository's .clang-format says.
#
#   cmake -DROOT=<repository> -P formatting.cmake

# Each clang-format version lays out some code its own way: the layout is the one of Debian 12's
# clang-format, version 14.
set(needed_version 14)
find_program(CLANG_FORMAT NAMES clang-format-${needed_version} clang-format REQUIRED)
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version_text)
string(REGEX MATCH "version ([0-9]+)" found_version "${version_text}")
if(NOT CMAKE_MATCH_1 STREQUAL needed_version)
  message(FATAL_ERROR "The layout check needs clang-format ${needed_version} (Debian 12's "
                      "clang-format package); ${CLANG_FORMAT} is: ${version_text}")
endif()
set(files "")
foreach(folder src tests bench tools)
  file(GLOB_RECURSE found ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  list(APPEND files ${found})
endforeach()

# One run over all files: clang-format names each file that would change.
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror --style=file ${files}
                WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE status OUTPUT_QUIET
                ERROR_VARIABLE complaints)
set(unformatted "")
if(NOT status EQUAL 0)
  string(REGEX MATCHALL "[^\n]+: error: code should be clang-formatted" lines "${complaints}")
  set(names "")
  foreach(line ${lines})
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error: code should be clang-formatted$" "" name "${line}")
    file(RELATIVE_PATH name ${ROOT} ${name})
    list(APPEND names ${name})
  endforeach()
  list(REMOVE_DUPLICATES names)
  foreach(name ${names})
    string(APPEND unformatted "\n  ${name}")
  endforeach()
  if(NOT unformatted)
    set(unformatted "\n${complaints}")
  endif()
endif()

if(unformatted)
  message(FATAL_ERROR "Not formatted (make format lays them out):${unformatted}")
endif()
list(LENGTH files checked)
message(STATUS "${checked} files formatted as .clang-format says")
