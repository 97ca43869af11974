list(APPEND UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/atomic_save.cpp
  ${CMAKE_CURRENT_LIST_DIR}/font_configuration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fresh_memory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_export.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plain_bitmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_module.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_style.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_platform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radio_items.cpp
  ${CMAKE_CURRENT_LIST_DIR}/raster_surface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stretched_picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/svg_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/virtual_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_placer.cpp
)
