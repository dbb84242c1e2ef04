// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-1252 table, byte by byte.
#include "text/windows_1252.h"

#include <QStringDecoder>
#include <QTest>

using namespace text;
using namespace Qt::StringLiterals;

class TestWindows1252 : public QObject {
    Q_OBJECT

private slots:
    void agreesWithTheSystem();
};

// Our table against the system's converter (iconv on Linux), byte by byte
// both ways; Windows has no converter of its own to compare with.
void TestWindows1252::agreesWithTheSystem()
{
    QStringDecoder systemDecoder("windows-1252");
    if (!systemDecoder.isValid())
        QSKIP("this system has no Windows-1252 converter of its own");
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray bytes(1, char(byte));
        const QString systemText = systemDecoder.decode(bytes);
        QCOMPARE(fromWindows1252(bytes), systemText);
        QVERIFY(inWindows1252(systemText[0].unicode()));
        QCOMPARE(toWindows1252(systemText), bytes);
    }
    QCOMPARE(toWindows1252(u"a€ĉ😀b"_s), QByteArray("a\x80??b"));
    QVERIFY(!inWindows1252(0xFFFD));
    QVERIFY(!inWindows1252(0x0080));
}

QTEST_GUILESS_MAIN(TestWindows1252)
#include "tst_windows_1252.moc"
