// SPDX-License-Identifier: GPL-3.0-or-later
// Crossings: the exercise above, and a path not written from the root.
#include "exercise/core/masking.h"
#include "output/printer.h"
#include "printer.h"
