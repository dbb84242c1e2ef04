// SPDX-License-Identifier: GPL-3.0-or-later
// Allowed: the catalogue and the text helpers. Crossing: the outputs beside it.
#include "catalogue/story.h"
#include "classroom/stored_rows.h"
#include "output/printer.h"
#include "text/text_file.h"
