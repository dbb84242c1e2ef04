# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every folder includes only itself and the folders below it:
#   app                       on exercise and teacher, and all below them
#   exercise                  on voice, output, classroom, catalogue, toolkit, text
#   teacher                   on output, classroom, catalogue, toolkit, text
#   classroom                 on catalogue, text
#   output, catalogue, voice  on text
#   exercise/core, text       on nothing but Qt Core
#   voice                     on text, and of Qt on Qt Core alone
#   toolkit                   on nothing of the project
# Includes are written from the project root ("toolkit/layout.h"), so the
# path says the folder. A test (tst_*) may also include the shared test
# support and Qt Test; tests/support and bench may include everything and
# are not checked.
#   cmake -D SOURCE_DIR=... -D QT_CORE=<QtCore headers> -D QT_TEST=<QtTest headers>
#         [-D "EXPECTED=file -> include|..."] -P CheckIncludeLayers.cmake
# EXPECTED: the crossings a planted tree must show; empty for the real tree.
cmake_minimum_required(VERSION 3.25)
set(may_include_app app exercise teacher voice output classroom catalogue toolkit text)
set(may_include_exercise exercise voice output classroom catalogue toolkit text)
set(may_include_teacher teacher output classroom catalogue toolkit text)
set(may_include_classroom classroom catalogue text)
set(may_include_output output text)
set(may_include_catalogue catalogue text)
set(may_include_voice voice text)
set(may_include_exercise/core exercise/core text)
set(may_include_text text)
set(may_include_toolkit toolkit)
set(qt_core_only exercise/core text voice)

set(crossings)
foreach(folder app exercise exercise/core teacher voice output classroom catalogue toolkit text)
    file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
        "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(file IN LISTS files)
        get_filename_component(file_folder "${file}" DIRECTORY)
        if(NOT file_folder STREQUAL folder)
            continue() # a subfolder is checked as its own folder
        endif()
        set(may_include ${may_include_${folder}})
        get_filename_component(name "${file}" NAME)
        set(is_test OFF)
        if(name MATCHES "^tst_")
            set(is_test ON)
            list(APPEND may_include tests/support)
        endif()

        file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS lines)
            if(line MATCHES "\"([^\"]+)\"")
                set(included "${CMAKE_MATCH_1}")
                if(is_test AND included MATCHES "^[^/]+\\.moc$")
                    continue() # the test's own generated meta-object code
                endif()
                set(allowed OFF)
                foreach(below IN LISTS may_include)
                    if(included MATCHES "^${below}(/|$)")
                        set(allowed ON)
                    endif()
                endforeach()
            elseif(folder IN_LIST qt_core_only
                   AND line MATCHES "<(Qt[A-Za-z]+/)?(Q[A-Za-z]+|q[a-z_]+\\.h)>")
                # A Qt header: from Qt Core, or Qt Test in a test.
                set(module "${CMAKE_MATCH_1}")
                set(header "${CMAKE_MATCH_2}")
                set(included "${module}${header}")
                set(allowed OFF)
                if(module MATCHES "^(QtCore/)?$" AND EXISTS "${QT_CORE}/${header}")
                    set(allowed ON)
                elseif(is_test AND module MATCHES "^(QtTest/)?$" AND EXISTS "${QT_TEST}/${header}")
                    set(allowed ON)
                endif()
            else()
                continue()
            endif()
            if(NOT allowed)
                list(APPEND crossings "${file} -> ${included}")
            endif()
        endforeach()
    endforeach()
endforeach()

string(REPLACE "|" ";" expected "${EXPECTED}")
list(SORT crossings)
list(SORT expected)
if(NOT "${crossings}" STREQUAL "${expected}")
    list(JOIN crossings "\n  " found)
    list(JOIN expected "\n  " wanted)
    message(FATAL_ERROR
        "includes that cross their folder's layer:\n  ${found}\nexpected:\n  ${wanted}")
endif()
list(LENGTH crossings count)
message(STATUS "includes as expected: ${count} crossings of a layer")
