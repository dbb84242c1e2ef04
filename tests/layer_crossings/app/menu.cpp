// SPDX-License-Identifier: GPL-3.0-or-later
// Allowed: the app stands on every folder below it. Crossing: the program
// itself never uses the tests' support.
#include "catalogue/collections.h"
#include "exercise/collection_window.h"
#include "exercise/core/masking.h"
#include "teacher/results_window.h"
#include "tests/support/sample_stories.h"
#include "text/quoted_text.h"

#include <QWidget>
