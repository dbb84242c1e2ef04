// SPDX-License-Identifier: GPL-3.0-or-later
// Allowed: the text helpers. Crossings: the exercise above, the catalogue
// beside it, and a path not written from the root.
#include "catalogue/story.h"
#include "exercise/core/masking.h"
#include "output/printer.h"
#include "printer.h"
#include "text/quoted_text.h"
