list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/controllers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/handbook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mode_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/station_controller.cpp
)
