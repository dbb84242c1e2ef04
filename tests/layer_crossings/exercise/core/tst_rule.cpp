// SPDX-License-Identifier: GPL-3.0-or-later
// Allowed in a test: the shared test support, Qt Test and its own moc file.
// Crossing: Qt Widgets, not even in a test.
#include "exercise/core/rule.h"
#include "tests/support/sample_stories.h"

#include <QApplication>
#include <QTest>

#include "tst_rule.moc"
