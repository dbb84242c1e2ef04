// SPDX-License-Identifier: GPL-3.0-or-later
// Allowed: the folders below it. Crossing: the child's window beside it.
#include "classroom/results_reader.h"
#include "exercise/collection_window.h"
#include "output/printed_table.h"
#include "teacher/results_tables.h"
#include "text/quoted_text.h"
#include "toolkit/label.h"
