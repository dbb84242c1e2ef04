// SPDX-License-Identifier: GPL-3.0-or-later
// Allowed: its own folder, text and Qt Core. Crossings: the toolkit, and Qt
// Widgets.
#pragma once

#include "text/quoted_text.h"
#include "toolkit/label.h"
#include "voice/speed.h"

#include <QObject>
#include <QtWidgets/QWidget>
