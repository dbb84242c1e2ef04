# SPDX-License-Identifier: GPL-3.0-or-later
# lettrive::warnings: the compiler warnings every target of ours builds with.
# Link it PRIVATE, so that the flags reach the target's own sources only.
option(LETTRIVE_WERROR "Treat compiler warnings as errors (on in CI builds)" OFF)

add_library(lettrive_warnings INTERFACE)
add_library(lettrive::warnings ALIAS lettrive_warnings)
target_compile_options(lettrive_warnings INTERFACE
    -Wall -Wextra -Wpedantic
    $<$<BOOL:${LETTRIVE_WERROR}>:-Werror>)
