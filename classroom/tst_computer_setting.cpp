// SPDX-License-Identifier: GPL-3.0-or-later
// The class folder set for every user of a Debian computer in the file a
// technician writes by hand, /etc/xdg/lettrive/lettrive.conf: a new user,
// with no settings and no home of their own yet, takes it.
#include "classroom/class_folder.h"
#include "tests/support/file_contents.h"
#include "tests/support/temporary_home.h"
#include "tests/support/temporary_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;

class TestComputerSetting : public QObject {
    Q_OBJECT

private slots:
    void theComputersFileIsTheOneTheTechnicianEdits();
    void aNewUserTakesTheComputersClassFolder_data();
    void aNewUserTakesTheComputersClassFolder();
};

namespace {

QSettings computerSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::SystemScope, u"lettrive"_s, u"lettrive"_s);
}

} // namespace

void TestComputerSetting::theComputersFileIsTheOneTheTechnicianEdits()
{
    // Read before any test moves the settings aside.
    QCOMPARE(computerSettings().fileName(), u"/etc/xdg/lettrive/lettrive.conf"_s);
}

void TestComputerSetting::aNewUserTakesTheComputersClassFolder_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a mounted share")
        << "[General]\ncartellaClasse=/mnt/scuola/classe3A\n"_ba << u"/mnt/scuola/classe3A"_s;
    QTest::newRow("spaces and accents, in UTF-8")
        << "[General]\ncartellaClasse=/srv/Scuola/Classe 3\xc2\xaa pi\xc3\xb9\n"_ba
        << u"/srv/Scuola/Classe 3ª più"_s;
    QTest::newRow("quoted, with a comment")
        << "# La cartella della classe 3A\n[General]\ncartellaClasse=\"/srv/classe 3A/\"\n"_ba
        << u"/srv/classe 3A"_s;
}

void TestComputerSetting::aNewUserTakesTheComputersClassFolder()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    testsupport::TemporarySettings settings;
    QVERIFY(settings.isValid());
    const QString path = computerSettings().fileName();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(testsupport::writeFile(path, file));

    testsupport::TemporaryHome newUser;
    QVERIFY(newUser.isValid());
    QCOMPARE(classroom::classFolder(), expected);
}

QTEST_GUILESS_MAIN(TestComputerSetting)
#include "tst_computer_setting.moc"
