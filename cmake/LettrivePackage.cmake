# The Debian package: lettrive_<version>_<arch>.deb, built with
# `cpack -G DEB` in a configured build folder, holding what the install
# rules lay out under /usr.
set(LETTRIVE_MAINTAINER "Lettrive <lettrive@example.org>"
    CACHE STRING "Maintainer field of the Debian package: name <e-mail>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lettrive)
set(CPACK_PACKAGE_VENDOR Lettrive)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "typing and copying trainer for primary-school children")
# CPack writes this into its own configuration unescaped: no double quotes.
set(CPACK_PACKAGE_DESCRIPTION [=[
Lettrive da leggere e da scrivere teaches children to use the keyboard by
copying short stories, with an Italian interface. The child picks one of four
story collections and copies a story from the model into the typing box; every
letter is checked at once, mistakes are counted and a clock measures the time.

To rebuild a text, the model can be shown without its vowels or without two
letters the child picks. A finished story prints as a worksheet in four forms
and saves as a text file.]=])
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LETTRIVE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Libraries come from dpkg-shlibdeps; these are loaded at run time instead:
# the SVG plugins draw the window icon, Liberation Sans is the face the
# windows' layout was measured with, xkb-data holds the keyboard layouts the
# typing help builds from the system's settings, and libx11-data the compose
# table that tells what each dead key makes.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-liberation2, xkb-data, libx11-data")
# Qt's own texts (context menus, standard buttons) in Italian; without them
# they stay in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
