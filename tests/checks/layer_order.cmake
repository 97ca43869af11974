cmake_minimum_required(VERSION 3.25)

# Fails when a source under src/ includes a header of a floor above its own, or of a feature
# beside it that the list below does not name. The floors, each using only those below it:
#
#   cli       aurivel-cli and its helper programs
#   app       the composition root, the main window, the modes and the main controllers
#   charts  map  side  quiz
#             the features: their logic, their windows
#   widgets   the Qt helpers every window uses
#   draw      the canvases: raster, SVG, scaled, mirrored; glyphs, system colours
#   base      the program state, geometry, the platform and view interfaces, sounds
#   data      records, file formats, numbers, code page 1250, station texts
#
# A feature uses another only where a chain of effects runs through both; those uses are
# listed here, and no other. Only the composition root (app/program.cpp and run_program.cpp,
# which starts it) includes the windows' headers.
#
#   cmake -DSOURCE_DIR=<repository>/src -P layer_order.cmake

set(floor_data 0)
set(floor_base 1)
set(floor_draw 2)
set(floor_widgets 3)
set(floor_charts 4)
set(floor_map 4)
set(floor_side 4)
set(floor_quiz 4)
set(floor_app 5)
set(floor_cli 6)

# Feature to feature, with the chains that need it.
set(feature_uses
  # Moving over a chart marks its station on the map; a chart shown updates the photograph.
  "charts -> map" "charts -> side"
  # The test stops the tour and the thematic layer, hides the extra charts, puts its markers
  # on the map and its photographs and sounds in their windows.
  "quiz -> charts" "quiz -> map" "quiz -> side")

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
# A wrong SOURCE_DIR would find nothing, and nothing would pass unchecked.
if(NOT sources)
  message(FATAL_ERROR "No sources under ${SOURCE_DIR}: nothing to check")
endif()
file(GLOB_RECURSE window_headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*_window.h)
list(APPEND window_headers app/program.h)

set(faults "")
foreach(source ${sources})
  string(REGEX MATCH "^[^/]+" from "${source}")
  if(NOT DEFINED floor_${from})
    string(APPEND faults "\n  ${source} lies in no floor (src/${from}/ is not in the list)")
    continue()
  endif()
  string(REGEX REPLACE "\\.(h|cpp)$" ".h" own ${source})
  # Both spellings: a project header in angle brackets resolves through the same include path.
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" included "${line}")
    # Only a path names a floor: <map> is the standard library's, map/markers.h ours.
    string(REGEX MATCH "^[^/]+/" to "${included}")
    string(REGEX REPLACE "/$" "" to "${to}")
    if(to STREQUAL "" OR NOT DEFINED floor_${to} OR to STREQUAL from)
      # Qt's, the system's, or the folder's own.
    elseif(floor_${to} GREATER floor_${from})
      string(APPEND faults "\n  ${source} includes ${included}, a floor above")
    elseif(floor_${to} EQUAL floor_${from} AND NOT "${from} -> ${to}" IN_LIST feature_uses)
      string(APPEND faults "\n  ${source} includes ${included}, a feature beside it")
    endif()
    if(included IN_LIST window_headers AND NOT included STREQUAL own
       AND NOT source MATCHES "^app/(program|run_program)\\.cpp$")
      string(APPEND faults "\n  ${source} includes ${included}: only the composition root knows the windows")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the order of the floors:${faults}")
endif()
list(LENGTH sources checked)
message(STATUS "${checked} files checked, each includes only its floor and those below")
