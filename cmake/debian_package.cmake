# The Debian package of the desktop program, made with `cpack -G DEB` (scripts/package):
# what the project installs, under /usr, with the copyright and changelog Debian wants.

set(TAPGRID_PACKAGE_MAINTAINER "tapgrid developers <tapgrid@users.noreply.github.com>"
    CACHE STRING "Maintainer field of the Debian package")

set(debian_dir "${CMAKE_CURRENT_LIST_DIR}/debian")
set(debian_out "${PROJECT_BINARY_DIR}/debian")

# Debian keeps a native package's changelog as changelog.gz, packed without a time stamp
# so the same sources give the same package.
configure_file("${debian_dir}/changelog.in" "${debian_out}/changelog" @ONLY)
add_custom_command(
  OUTPUT "${debian_out}/changelog.gz"
  COMMAND gzip -9nkf "${debian_out}/changelog"
  DEPENDS "${debian_out}/changelog"
  COMMENT "Packing the Debian changelog"
  VERBATIM)
add_custom_target(tapgrid_debian_changelog ALL DEPENDS "${debian_out}/changelog.gz")
install(FILES "${debian_dir}/copyright" "${debian_out}/changelog.gz" DESTINATION share/doc/tapgrid)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tapgrid)
set(CPACK_PACKAGE_VENDOR "tapgrid developers")
set(CPACK_PACKAGE_CONTACT "${TAPGRID_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "touch-screen grid puzzles")
set(CPACK_PACKAGE_DESCRIPTION
    "A small collection of grid puzzles with large tiles, calm colours and text
that stays readable in a small window as well as on a full screen, played
with taps, clicks or the keyboard. Each game has a launcher of its own.

The level reached and the game in progress are kept between runs, with
undo and redo for every move.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped as Debian strips: without the symbols, nor the compilers' .comment and .note.
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS "${debian_dir}/strip_notes.cmake")
set(CPACK_TAPGRID_STRIP "${CMAKE_STRIP}")
set(CPACK_TAPGRID_PROGRAM "usr/${TAPGRID_INSTALL_BINDIR}/tapgrid")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAPGRID_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages, as dpkg-shlibdeps finds them in the program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens the more-games pages with xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
