# Installs the build into a scratch prefix and validates what lands there: the program,
# the launchers (desktop-file-validate), the icons, the metainfo (appstreamcli), the manual
# page and the copyright and changelog.
# Inputs: BUILD_DIR, WORK_DIR, DESKTOP_FILE_VALIDATE, APPSTREAMCLI.
file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(app_id io.github.tapgrid.tapgrid)
foreach(file IN ITEMS
    games/tapgrid
    share/man/man6/tapgrid.6.gz
    share/doc/tapgrid/copyright
    share/doc/tapgrid/changelog.gz
    share/icons/hicolor/48x48/apps/${app_id}.png
    share/icons/hicolor/scalable/apps/${app_id}.svg
    share/metainfo/${app_id}.metainfo.xml
    share/doc/tapgrid/DejaVu-fonts-LICENSE.txt)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# A PNG keeps its width and height in bytes 16 to 23.
file(READ "${prefix}/share/icons/hicolor/48x48/apps/${app_id}.png" header OFFSET 16 LIMIT 8 HEX)
if(NOT header STREQUAL "0000003000000030")
  message(FATAL_ERROR "the PNG icon is not 48x48 (header ${header})")
endif()

file(GLOB launchers "${prefix}/share/applications/*.desktop")
list(LENGTH launchers count)
if(count LESS 2)
  message(FATAL_ERROR "expected launchers for the collection and the games, found ${count}")
endif()
foreach(launcher IN LISTS launchers)
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${launcher}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${launcher}:\n${out}")
  endif()
endforeach()

execute_process(
  COMMAND "${APPSTREAMCLI}" validate --no-net --pedantic "${prefix}/share/metainfo/${app_id}.metainfo.xml"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate:\n${out}")
endif()
message(STATUS "installed data is valid (${count} launchers)\n${out}")
