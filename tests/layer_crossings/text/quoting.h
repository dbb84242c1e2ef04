// SPDX-License-Identifier: GPL-3.0-or-later
// Allowed: its own folder and Qt Core. Crossings: the toolkit above it, and
// a Qt module other than Core.
#pragma once

#include "text/windows_1252.h"
#include "toolkit/label.h"

#include <QDir>
#include <QtGui/QFont>
