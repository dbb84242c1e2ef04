// SPDX-License-Identifier: GPL-3.0-or-later
// The letters a caption that must show whole is drawn with (a child's name
// on a button or a label): the font as designed, or a smaller one of its
// face, in steps of 5%, until the caption fits its area.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPaintDevice;

namespace toolkit {

QFont fontFitting(QFont font, const QRect &area, int flags, const QString &caption,
                  QPaintDevice *device);

} // namespace toolkit
