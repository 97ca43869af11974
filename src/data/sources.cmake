list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/bmp_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/climate_class.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cp1250.cpp
  ${CMAKE_CURRENT_LIST_DIR}/database_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/database_format.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_lookup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/numbers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/regular_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sea_level.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sort.cpp
  ${CMAKE_CURRENT_LIST_DIR}/station_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/table_texts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/user_folder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utf8.cpp
)
