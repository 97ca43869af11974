# The installed program: what `cmake --install` puts where, and the Debian package built from
# it with CPack (`make package`).
#
#   bin/                          aurivel, aurivel-cli and its helpers aurivel-cli-map and
#                                 aurivel-cli-karta
#   lib/aurivel/modules/          modules the program loads when it first needs them, the sound
#                                 system and the SVG writer (below lib/ so that the package
#                                 needs no ldconfig)
#   share/aurivel/                the shared files: everything `make run` gathers into build/run
#   share/applications/           the desktop entry
#   share/icons/hicolor/          the icon, scalable and in fixed sizes
#   share/metainfo/               the AppStream description for software centres
#
# The program recognises an installed copy by share/aurivel/Baza.txt beside its bin/ and then
# works in the user's own folder, filled from share/aurivel (src/data/user_folder.h), so the
# folder names are fixed here rather than taken from GNUInstallDirs.
#
# The sanitizer build runs the generators under the sanitizers and has no use for a package.
if(NOT (AURIVEL_GUI AND AURIVEL_TOOLS) OR AURIVEL_SANITIZE)
  return()
endif()

set(AURIVEL_APP_ID pl.aurivel.Aurivel)
set(AURIVEL_RELEASE_DATE 2026-12-16)
set(AURIVEL_HOMEPAGE "https://github.com/aurivel/aurivel" CACHE STRING
    "The project's home page, named in the package and the AppStream metadata")
# AppStream wants the screenshot at an https address. The picture is committed beside the
# packaging files (refreshed with the aurivel-refresh-screenshot target), so the address of
# that file in the published repository always shows the program of the same revision.
set(AURIVEL_SCREENSHOT_URL
    "https://raw.githubusercontent.com/aurivel/aurivel/main/packaging/screenshots/browse-mode.png"
    CACHE STRING "Where software centres fetch the program's screenshot from")

set(AURIVEL_PACKAGING_DIR ${PROJECT_BINARY_DIR}/packaging)
set(AURIVEL_SHARED_DATA ${AURIVEL_PACKAGING_DIR}/data)
set(AURIVEL_ICON_DIR ${AURIVEL_PACKAGING_DIR}/icons)
set(AURIVEL_METAINFO ${AURIVEL_PACKAGING_DIR}/${AURIVEL_APP_ID}.metainfo.xml)

# The shared files, made at build time by the same script and generators as `make run`'s run
# folder; made afresh whenever a generator or a committed file changes, since the generators
# keep files that exist.
set(data_generators)
file(GLOB tool_folders LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/tools/*)
foreach(folder ${tool_folders})
  if(IS_DIRECTORY ${folder} AND EXISTS ${folder}/CMakeLists.txt)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      if(target MATCHES "^aurivel-make-")
        list(APPEND data_generators ${target})
      endif()
    endforeach()
  endif()
endforeach()
file(GLOB committed_data CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
add_custom_command(
  OUTPUT ${AURIVEL_PACKAGING_DIR}/data.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${AURIVEL_SHARED_DATA}
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/prepare-data ${AURIVEL_SHARED_DATA} ${PROJECT_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${AURIVEL_PACKAGING_DIR}/data.stamp
  DEPENDS ${data_generators} ${committed_data} ${PROJECT_SOURCE_DIR}/scripts/prepare-data
  COMMENT "Making the program's shared files in ${AURIVEL_SHARED_DATA}"
  VERBATIM)
add_custom_target(aurivel-shared-data ALL DEPENDS ${AURIVEL_PACKAGING_DIR}/data.stamp)

add_custom_command(
  OUTPUT ${AURIVEL_PACKAGING_DIR}/icons.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${AURIVEL_ICON_DIR}
  COMMAND aurivel-draw-icon ${AURIVEL_APP_ID} ${AURIVEL_ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${AURIVEL_PACKAGING_DIR}/icons.stamp
  DEPENDS aurivel-draw-icon
  COMMENT "Drawing the program's icon"
  VERBATIM)
add_custom_target(aurivel-icons ALL DEPENDS ${AURIVEL_PACKAGING_DIR}/icons.stamp)

configure_file(${PROJECT_SOURCE_DIR}/packaging/${AURIVEL_APP_ID}.metainfo.xml.in
               ${AURIVEL_METAINFO} @ONLY)

# The screenshot of the metadata: the real program offscreen over the shared files.
add_executable(aurivel-screenshot ${PROJECT_SOURCE_DIR}/packaging/screenshot/main.cpp)
target_link_libraries(aurivel-screenshot PRIVATE aurivel_ui)
add_custom_target(aurivel-refresh-screenshot
  COMMAND aurivel-screenshot ${AURIVEL_SHARED_DATA}
          ${PROJECT_SOURCE_DIR}/packaging/screenshots/browse-mode.png
  DEPENDS aurivel-shared-data
  COMMENT "Taking the screenshot packaging/screenshots/browse-mode.png"
  VERBATIM)

# The manual pages, compressed as Debian installs them (no name or time in the gzip header,
# so the same page gives the same bytes).
set(AURIVEL_MANUAL_PAGES)
foreach(page aurivel.1 aurivel-cli.1 aurivel-cli-map.1 aurivel-cli-karta.1 changelog)
  if(page STREQUAL changelog)
    set(source ${PROJECT_SOURCE_DIR}/packaging/doc/changelog)
  else()
    set(source ${PROJECT_SOURCE_DIR}/docs/man/${page})
  endif()
  add_custom_command(
    OUTPUT ${AURIVEL_PACKAGING_DIR}/man/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${AURIVEL_PACKAGING_DIR}/man
    COMMAND sh -c "gzip -9n < '${source}' > '${page}.gz'"
    WORKING_DIRECTORY ${AURIVEL_PACKAGING_DIR}/man
    DEPENDS ${source}
    VERBATIM)
  if(page STREQUAL changelog)
    set(AURIVEL_CHANGELOG ${AURIVEL_PACKAGING_DIR}/man/${page}.gz)
  else()
    list(APPEND AURIVEL_MANUAL_PAGES ${AURIVEL_PACKAGING_DIR}/man/${page}.gz)
  endif()
endforeach()
add_custom_target(aurivel-manual-pages ALL DEPENDS ${AURIVEL_MANUAL_PAGES} ${AURIVEL_CHANGELOG})

install(TARGETS aurivel aurivel-cli RUNTIME DESTINATION bin)
install(FILES ${AURIVEL_MANUAL_PAGES} DESTINATION share/man/man1)
# What Debian expects beside every package, and the guides a school's IT person reads.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/doc/copyright ${AURIVEL_CHANGELOG}
        ${PROJECT_SOURCE_DIR}/README.md DESTINATION share/doc/aurivel)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION share/doc/aurivel/docs
        FILES_MATCHING PATTERN "*.md" PATTERN "man" EXCLUDE)
# aurivel-cli runs its helpers for maps and worksheets from its own folder.
foreach(helper aurivel-cli-map aurivel-cli-karta)
  if(TARGET ${helper})
    install(TARGETS ${helper} RUNTIME DESTINATION bin)
  endif()
endforeach()
foreach(module aurivel-sound aurivel-svg)
  if(TARGET ${module})
    install(TARGETS ${module} LIBRARY DESTINATION lib/aurivel/modules)
  endif()
endforeach()
install(DIRECTORY ${AURIVEL_SHARED_DATA}/ DESTINATION share/aurivel)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${AURIVEL_APP_ID}.desktop
        DESTINATION share/applications)
install(DIRECTORY ${AURIVEL_ICON_DIR}/ DESTINATION share/icons/hicolor)
install(FILES ${AURIVEL_METAINFO} DESTINATION share/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME aurivel)
set(CPACK_PACKAGE_VENDOR Aurivel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Klimaty Ziemi na lekcji geografii")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Klimaty Ziemi na lekcji geografii: klimatogramy, mapa świata i test.\n\
Tabela tysiąca stacji klimatycznych, klimatogram każdej z nich, mapa świata\n\
z mapami tematycznymi, prezentacja stacji i test z oceną szkolną.\n\
W zestawie aurivel-cli: klimatogramy, mapy i tabele z wiersza poleceń.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Aurivel <aurivel@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${AURIVEL_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not name: the window system's plugins, the fonts of the maps' texts,
# Qt's own texts in Polish (its buttons and dialogs turn English without them) and the sound
# decoders.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fontconfig, fonts-liberation, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-bad, timgm6mb-soundfont")
include(CPack)
