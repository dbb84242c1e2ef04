// SPDX-License-Identifier: GPL-3.0-or-later
// Crossing: a test's moc file outside a test.
#pragma once

#include "button.moc"
#include "toolkit/label.h"

#include <QPushButton>
