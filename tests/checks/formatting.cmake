cmake_minimum_required(VERSION 3.25)

# Fails when a source file is not laid out as the repository's .clang-format says.
#
#   cmake -DROOT=<repository> -P formatting.cmake

find_program(CLANG_FORMAT NAMES clang-format clang-format-14 REQUIRED)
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
