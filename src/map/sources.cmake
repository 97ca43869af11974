list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/legend_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/markers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pointing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/thematic_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/thematic_layers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tour_controller.cpp
)
