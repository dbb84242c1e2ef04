# SPDX-License-Identifier: GPL-3.0-or-later
# lettrive_add_test(<name> [X11] [WINDOW_MANAGER] [POSIX] [SYSTEM_FONTS]
#                   SOURCES <files...> LIBRARIES <targets...>)
# One test executable per test class, run headless on the offscreen platform.
# X11: run on a real X server of its own instead (xvfb-run, from the xvfb
# package), for what only shows there, such as a clipboard that nobody owns.
# WINDOW_MANAGER: the same at 1920x1080 with openbox managing the windows, for
# what a window manager does to them (maximising, and when it answers).
# POSIX: the test checks what only a POSIX system has (file modes, links and
# FIFOs, resource limits, capabilities, CUPS).
# X11, WINDOW_MANAGER and POSIX tests are not built for Windows, where none applies.
# SYSTEM_FONTS: the test reads the system's own fonts; on Windows it runs on
# the windows platform, as offscreen brings Qt's own font database there.
function(lettrive_add_test name)
    cmake_parse_arguments(TEST "X11;WINDOW_MANAGER;POSIX;SYSTEM_FONTS" "" "SOURCES;LIBRARIES" ${ARGN})
    if(WIN32 AND (TEST_X11 OR TEST_WINDOW_MANAGER OR TEST_POSIX))
        return()
    endif()
    add_executable(${name} ${TEST_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${TEST_LIBRARIES} lettrive::warnings)
    if(TEST_WINDOW_MANAGER)
        add_test(NAME ${name}
            COMMAND xvfb-run --auto-servernum --server-args=-screen\ 0\ 1920x1080x24
                    ${PROJECT_SOURCE_DIR}/tests/support/with-window-manager.sh
                    $<TARGET_FILE:${name}>)
        set(platform xcb)
    elseif(TEST_X11)
        add_test(NAME ${name}
            COMMAND xvfb-run --auto-servernum --server-args=-screen\ 0\ 1280x1024x24
                    $<TARGET_FILE:${name}>)
        set(platform xcb)
    else()
        add_test(NAME ${name} COMMAND ${name})
        set(platform offscreen)
        if(WIN32 AND TEST_SYSTEM_FONTS)
            set(platform windows)
        endif()
    endif()
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=${platform};LANG=C.UTF-8"
        TIMEOUT 300)
endfunction()

# lettrive_add_screen_runs(<name> <WIDTHxHEIGHT>...)
# Runs the test <name> again on an offscreen screen of each size, at 96 dpi,
# as the test <name>_<WIDTHxHEIGHT>.
function(lettrive_add_screen_runs name)
    foreach(size IN LISTS ARGN)
        string(REPLACE "x" ";" extent ${size})
        list(GET extent 0 width)
        list(GET extent 1 height)
        set(screen ${CMAKE_CURRENT_BINARY_DIR}/screen_${size}.json)
        file(WRITE ${screen} "{ \"screens\": [ { \"name\": \"screen\", \"x\": 0, \"y\": 0, "
            "\"width\": ${width}, \"height\": ${height}, \"logicalDpi\": 96, \"dpr\": 1 } ] }\n")
        add_test(NAME ${name}_${size} COMMAND ${name})
        set_tests_properties(${name}_${size} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${screen};LANG=C.UTF-8"
            TIMEOUT 300)
    endforeach()
endfunction()
