list(APPEND UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/map_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_overlay.cpp
)
