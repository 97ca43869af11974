list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/glyphs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ppm_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/raster_canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scaled_canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/svg_canvas.cpp
)
