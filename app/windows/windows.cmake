# SPDX-License-Identifier: GPL-3.0-or-later
# The program's face on Windows. Its icon is drawn from the SVG at build time
# (the Windows build has no Qt SVG to draw it at run time): PNGs of fixed
# sizes for the window, and an .ico that lettrive.exe carries with its
# version information. lettrive.exe is a windowed program, without a console.
# Included from app/CMakeLists.txt, so the generated files belong to its
# targets.
find_program(RSVG_CONVERT rsvg-convert REQUIRED) # librsvg2-bin
find_program(ICOTOOL icotool REQUIRED) # icoutils

set(svg ${CMAKE_CURRENT_SOURCE_DIR}/desktop/lettrive.svg)
set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(icon_pngs)
foreach(size 16 24 32 48 64 256)
    set(png ${icon_dir}/lettrive-${size}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg}
        DEPENDS ${svg} VERBATIM)
    list(APPEND icon_pngs ${png})
endforeach()
qt_add_resources(lettrive_app icons PREFIX /icons BASE ${icon_dir} FILES ${icon_pngs})

# The 256-pixel image goes in as PNG, as Windows expects at that size.
set(ico ${CMAKE_CURRENT_BINARY_DIR}/lettrive.ico)
list(FILTER icon_pngs EXCLUDE REGEX "-256[.]png$")
add_custom_command(OUTPUT ${ico}
    COMMAND ${ICOTOOL} --create --output=${ico} ${icon_pngs} --raw=${icon_dir}/lettrive-256.png
    DEPENDS ${icon_pngs} ${icon_dir}/lettrive-256.png VERBATIM)

configure_file(windows/lettrive.rc.in lettrive.rc @ONLY)
target_sources(lettrive PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/lettrive.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/lettrive.rc PROPERTIES OBJECT_DEPENDS ${ico})
set_target_properties(lettrive PROPERTIES WIN32_EXECUTABLE ON)

# The voice's data beside lettrive.exe in the build, where the installed
# program finds it too.
file(COPY ${LETTRIVE_ESPEAK_NG_DATA} DESTINATION ${CMAKE_CURRENT_BINARY_DIR})
