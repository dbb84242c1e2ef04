// SPDX-License-Identifier: GPL-3.0-or-later
// The keymap in use read from a real X server, as the program reads it when
// it shows on X11.

#include "exercise/keymap/xkb_keyboard.h"

#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;

class TestX11Keyboard : public QObject {
    Q_OBJECT

private slots:
    void readsTheServerKeymap();
};

void TestX11Keyboard::readsTheServerKeymap()
{
    QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
    const auto keyboard = exercise::runningKeyboardLayout();
    QVERIFY(keyboard);
    // Whatever layout the server has, its letters and digits have keys.
    for (QChar c : u"azAZ09 "_s) {
        QVERIFY2(keyboard->keysFor(c), qPrintable(QString(c)));
        QVERIFY(!exercise::needsHelp(c, *keyboard));
    }
}

QTEST_MAIN(TestX11Keyboard)
#include "tst_x11_keyboard.moc"
