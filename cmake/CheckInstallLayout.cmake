# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into an empty staging folder, as the package does, and
# checks that exactly the expected files arrive and that none of them holds
# the source or build folder: installed files must not point back at the
# machine that built them.
#   cmake -D BUILD_DIR=... -D STAGING=... -D "EXPECTED=bin/a|share/b"
#         -D "FORBIDDEN=/source|/build" [-D PROGRAMS_NAME_SOURCES=ON]
#         -P CheckInstallLayout.cmake
# PROGRAMS_NAME_SOURCES: the build is instrumented (sanitizers), so only the
# files outside bin/ are searched for the folders.
file(REMOVE_RECURSE "${STAGING}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGING}" --strip
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${STAGING}" "${STAGING}/*")
list(SORT installed)
string(REPLACE "|" ";" expected "${EXPECTED}")
list(SORT expected)
if(NOT installed STREQUAL expected)
    set(extra ${installed})
    list(REMOVE_ITEM extra ${expected})
    set(missing ${expected})
    list(REMOVE_ITEM missing ${installed})
    message(FATAL_ERROR "installed files differ\n  not expected: ${extra}\n  missing: ${missing}")
endif()

string(REPLACE "|" ";" forbidden "${FORBIDDEN}")
foreach(path IN LISTS installed)
    if(PROGRAMS_NAME_SOURCES AND path MATCHES "^bin/")
        continue()
    endif()
    foreach(folder IN LISTS forbidden)
        string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\1" pattern "${folder}")
        file(STRINGS "${STAGING}/${path}" hits REGEX "${pattern}")
        if(hits)
            list(GET hits 0 first)
            message(FATAL_ERROR "${path} holds the absolute path ${folder}: ${first}")
        endif()
    endforeach()
endforeach()
message(STATUS "installed as expected: ${installed}")
