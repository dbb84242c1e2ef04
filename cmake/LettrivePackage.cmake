# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: lettrive_<version>_<arch>.deb, built with
# `cpack -G DEB` in a configured build folder, holding what the install
# rules lay out under /usr, with the documentation Debian asks of every
# package: the copyright, a changelog and a manual page.
# The default names the project at an address that plainly is no mailbox;
# whoever builds the package for a school sets their own (see the README).
set(LETTRIVE_MAINTAINER "Lettrive <lettrive@users.noreply.invalid>"
    CACHE STRING "Maintainer field of the Debian package: name <e-mail>")

# Debian wants documentation compressed with gzip at its best level and
# without the file's name and time (-n), so that the same sources always
# make the same package.
function(lettrive_install_gzipped source destination)
    get_filename_component(name "${source}" NAME)
    string(REPLACE "/" "_" folder "${destination}")
    set(copy ${CMAKE_BINARY_DIR}/gzipped/${folder}/${name})
    add_custom_command(OUTPUT ${copy}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
        COMMAND gzip -9nf ${copy}
        DEPENDS ${source} VERBATIM)
    add_custom_target(gzip_${folder}_${name} ALL DEPENDS ${copy}.gz)
    install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()

# The manual page in Italian, as the program speaks, and in English for
# readers whose language is English.
configure_file(man/lettrive.1.in man/lettrive.1 @ONLY)
configure_file(man/en/lettrive.1.in man/en/lettrive.1 @ONLY)
lettrive_install_gzipped(${CMAKE_BINARY_DIR}/man/lettrive.1 ${CMAKE_INSTALL_MANDIR}/man1)
lettrive_install_gzipped(${CMAKE_BINARY_DIR}/man/en/lettrive.1 ${CMAKE_INSTALL_MANDIR}/en/man1)

# The changelog of a package made from this tree is one entry: this version,
# released on its day by the maintainer. Its date is written as Debian's
# changelogs write it: "Sun, 13 Dec 2026 00:00:00 +0000".
string(REGEX MATCH "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$" date "${LETTRIVE_RELEASE_DATE}")
set(year ${CMAKE_MATCH_1})
set(month ${CMAKE_MATCH_2})
set(day ${CMAKE_MATCH_3})
# The day of the week by Sakamoto's method; 0 is Sunday.
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(weekday_names Sun Mon Tue Wed Thu Fri Sat)
math(EXPR index "${month} - 1")
list(GET month_offsets ${index} offset)
list(GET month_names ${index} month_name)
set(y ${year})
if(month LESS 3)
    math(EXPR y "${year} - 1")
endif()
math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
list(GET weekday_names ${weekday} weekday_name)
set(changelog_date "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000")
configure_file(cmake/debian/changelog.in changelog @ONLY)
lettrive_install_gzipped(${CMAKE_BINARY_DIR}/changelog ${CMAKE_INSTALL_DOCDIR})
install(FILES cmake/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
# typing help builds from the system's settings, libx11-data the compose
# table that tells what each dead key makes, and espeak-ng-data the Italian
# voice of the dictation (libespeak-ng1 and libpulse0 come from shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6svg6, fonts-liberation2, xkb-data, libx11-data, espeak-ng-data")
# Qt's own texts (context menus, standard buttons) in Italian; without them
# they stay in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
