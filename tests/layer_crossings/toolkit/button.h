// SPDX-License-Identifier: GPL-3.0-or-later
// Crossings: a test's moc file outside a test, and the text helpers, which
// the toolkit does not stand on.
#pragma once

#include "button.moc"
#include "text/quoted_text.h"
#include "toolkit/label.h"

#include <QPushButton>
