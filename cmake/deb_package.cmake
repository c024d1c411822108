# The Debian package: `cpack -G DEB` in the build folder writes velmora_VERSION-1_ARCH.deb with
# what `cmake --install` puts under /usr, its library dependencies computed from the binaries.
# lintian accepts it (tests/install/deb_package_test.sh runs it).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VELMORA_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Put a photo into a decorative picture frame")
# One string: its lines become the description's lines, each under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Velmora loads a photo, puts it behind a frame from its frame packs in one
of four print formats, and saves, prints, copies or makes the creation the
desktop wallpaper. Every creation is a numbered project that can be opened
again; velmora-cli works with the same packs and projects without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the binaries do not name: Qt's platform and image plugins, and the default faces.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-image-formats-plugins, fonts-liberation")
include(CPack)

# The package's documents in /usr/share/doc/velmora: the machine-readable copyright file and
# the Debian changelog, compressed as Debian installs it (gzip -9n: no name or time stamp).
set(deb_doc_dir ${CMAKE_BINARY_DIR}/debian)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in ${deb_doc_dir}/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${deb_doc_dir}/changelog.Debian @ONLY)
find_program(VELMORA_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${deb_doc_dir}/changelog.Debian.gz
  COMMAND ${VELMORA_GZIP} -9nkf ${deb_doc_dir}/changelog.Debian
  DEPENDS ${deb_doc_dir}/changelog.Debian
  VERBATIM)
add_custom_target(velmora_deb_changelog ALL DEPENDS ${deb_doc_dir}/changelog.Debian.gz)
install(FILES ${deb_doc_dir}/copyright ${deb_doc_dir}/changelog.Debian.gz
        DESTINATION share/doc/${CPACK_PACKAGE_NAME})
# What lintian reports of the package and why it is so (each with its reason).
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides DESTINATION share/lintian/overrides
        RENAME ${CPACK_PACKAGE_NAME})
