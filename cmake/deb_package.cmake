# The Debian package: `cpack -G DEB` in the build folder writes velmora_VERSION-1_ARCH.deb with
# what `cmake --install` puts under /usr, its library dependencies computed from the binaries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Velmora developers <velmora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Put a photo into a decorative picture frame")
set(CPACK_PACKAGE_DESCRIPTION
    "Velmora loads a photo, puts it behind a frame from its frame packs in one of four print\n"
    "formats, and saves, prints, copies or makes the creation the desktop wallpaper.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the binaries do not name: Qt's platform and image plugins, and the default faces.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-image-formats-plugins, fonts-liberation")
include(CPack)
