list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/chart_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/extra_charts_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glyphs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ppm_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/raster_canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scaled_canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/station_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/svg_canvas.cpp
)
