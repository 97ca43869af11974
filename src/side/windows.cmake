list(APPEND UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/photo_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loaded_sound_player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/statistics_window.cpp
)
