// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/screen_checks.h"

#include <QAccessible>
#include <QDebug>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace testsupport {

QList<QSize> zoomedWindowSizes()
{
    return {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080), QSize(3840, 2160),
            QSize(640, 480)};
}

bool standsAt(const QRect &pixels, const QRect &twips, double factor, QPoint origin)
{
    // At factor 1, 15 twips make a pixel. At factor 2, a left edge at 300 twips is expected 300 ×
    // 2 / 15 = 40 pixels right of origin.
    const double scale = factor / 15;
    // A pixel of slack either way absorbs the rounding of the conversion.
    auto near = [](int actual, double expected) { return qAbs(actual - expected) <= 1.0; };
    // Right and bottom edges are taken as left + width and top + height, not as QRect::right() and
    // bottom(), which are one less. This way both rectangles are compared by their far edges.
    return near(pixels.left(), origin.x() + twips.left() * scale)
        && near(pixels.top(), origin.y() + twips.top() * scale)
        && near(pixels.left() + pixels.width(), origin.x() + (twips.left() + twips.width()) * scale)
        && near(pixels.top() + pixels.height(),
                origin.y() + (twips.top() + twips.height()) * scale);
}

QString describe(const QWidget *control)
{
    QString text;
    // QDebug writes into text in its own format, with the name quoted and the values spaced.
    QDebug(&text) << control->objectName() << control->geometry() << control->font().pointSizeF()
                  << control->font().bold();
    return text;
}

QStringList exposedChildren(QWidget *window)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window);
    QStringList exposed;
    for (int index = 0; index < accessible->childCount(); ++index) {
        QAccessibleInterface *child = accessible->child(index);
        exposed << child->object()->objectName();
        QString fault;
        // Each child must be found again at the index it came from, and its parent's object must
        // be the window itself.
        if (accessible->indexOfChild(child) != index)
            fault = u"%1 is not found at its own index"_s;
        else if (child->parent()->object() != window)
            fault = u"%1 does not name its parent"_s;
        if (!fault.isEmpty())
            QTest::qFail(qPrintable(fault.arg(exposed.last())), __FILE__, __LINE__);
    }
    return exposed;
}

} // namespace testsupport
