// SPDX-License-Identifier: GPL-3.0-or-later
// Allowed: the text helpers. Crossing: the toolkit, which it stands beside.
#include "catalogue/story.h"
#include "text/quoted_text.h"
#include "toolkit/label.h"
