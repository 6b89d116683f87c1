# `cpack -G DEB` (see scripts/package.sh): a Debian package of what
# `cmake --install` puts under /usr, its library dependencies computed by
# dpkg-shlibdeps from the installed programs.
# Installing and packaging take what is built, without building every test
# and benchmark first (scripts/package.sh builds the programs it needs).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_PACKAGE_NAME zelo)
set(CPACK_PACKAGE_VENDOR "The Zelo developers")
set(CPACK_PACKAGE_CONTACT "The Zelo developers <zelo@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "artifact collection keeper and optimiser for a role-playing game")
set(CPACK_PACKAGE_DESCRIPTION
  "Zelo keeps the artifact collection of a role-playing game in which every character\n"
  "wears five artifacts, computes the attribute panel and the damage of every skill hit\n"
  "of a character set-up, and finds the artifact combinations that maximise an objective\n"
  "for one character or a whole team.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # zelo_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Not a linked library: the hicolor theme's folders and index, for the icon.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "hicolor-icon-theme")
include(CPack)
