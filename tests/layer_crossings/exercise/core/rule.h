// SPDX-License-Identifier: GPL-3.0-or-later
// Allowed: its own folder, the text helpers and Qt Core, in both spellings.
// Crossings: the catalogue beside it, the window above it, Qt modules other
// than Core, and Qt Test outside a test.
#pragma once

#include "catalogue/story.h"
#include "exercise/collection_window.h"
#include "exercise/core/masking.h"
#include "text/windows_1252.h"

#include <QString>
#include <QTest>
#include <QWidget>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <optional>
