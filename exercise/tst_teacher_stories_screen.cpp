// SPDX-License-Identifier: GPL-3.0-or-later
// The message of the teacher's files left out, as it opens on the screen the
// test is run on (see CMakeLists.txt): a short summary, the whole list in a
// part that scrolls, and OK on screen with the focus, however long the list.
#include "exercise/teacher_stories_window.h"

#include "catalogue/teacher_stories.h"
#include "tests/support/file_contents.h"
#include "tests/support/temporary_home.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class TestTeacherStoriesScreen : public QObject {
    Q_OBJECT

private slots:
    void longListFitsTheScreen();
};

void TestTeacherStoriesScreen::longListFitsTheScreen()
{
    testsupport::TemporaryHome home;
    QVERIFY(home.isValid());
    const QString folder = catalogue::teacherStoriesFolder();
    QVERIFY(QDir().mkpath(folder));
    QStringList lines;
    for (int number = 1; number <= 20; ++number) {
        const QString name = u"%1 La merenda della classe.txt"_s.arg(number, 2, 10, QChar(u'0'));
        QVERIFY(testsupport::writeFile(folder + u'/' + name, "Troppo corta."));
        lines << u"- «%1»: è troppo corto: ha 13 caratteri, ne servono almeno %2."_s.arg(name).arg(
            catalogue::shortestTeacherStory);
    }

    struct Seen {
        bool opened = false, active = false;
        QRect frame, area, ok;
        bool okVisible = false, okFocused = false;
        QString summary, details;
    } seen;
    exercise::StoryWindow record;
    exercise::TeacherStoriesWindow window(record, folder);
    QTimer inspect;
    connect(&inspect, &QTimer::timeout, &window, [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box)
            return;
        inspect.stop();
        seen.opened = true;
        // The focus is given once the window system has made the box the
        // active window, which a slow machine takes its time to do.
        seen.active = QTest::qWaitForWindowActive(box);
        seen.frame = box->frameGeometry();
        seen.area = box->screen()->availableGeometry();
        QAbstractButton *ok = nullptr;
        for (QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
            if (button->text().remove(u'&') == u"OK"_s)
                ok = button;
        }
        if (ok) {
            seen.ok = QRect(ok->mapToGlobal(QPoint()), ok->size());
            seen.okVisible = ok->isVisible();
            seen.okFocused = ok->hasFocus();
        }
        if (const auto *summary = box->findChild<QLabel *>(u"summary"_s))
            seen.summary = summary->text();
        if (const auto *details = box->findChild<QPlainTextEdit *>(u"details"_s))
            seen.details = details->toPlainText();
        box->reject();
    });
    inspect.start(50);
    window.show();
    QTRY_VERIFY(seen.opened);

    const QString frames
        = u"box %1 on %2"_s.arg(QDebug::toString(seen.frame), QDebug::toString(seen.area));
    qInfo("%s", qPrintable(frames));
    QVERIFY2(seen.area.contains(seen.frame), qPrintable(frames));
    QVERIFY(seen.active);
    QVERIFY(seen.okVisible);
    QVERIFY2(seen.area.contains(seen.ok), qPrintable(QDebug::toString(seen.ok)));
    QVERIFY(seen.okFocused);
    // The summary says how many and what to do, in a few words; the list is
    // all in the part that scrolls.
    QVERIFY2(seen.summary.startsWith(u"20 file della cartella"_s), qPrintable(seen.summary));
    QVERIFY2(seen.summary.size() < 250, qPrintable(seen.summary));
    QVERIFY(!seen.summary.contains(u"«01 "_s));
    QCOMPARE(seen.details.split(u'\n'), lines);
}

QTEST_MAIN(TestTeacherStoriesScreen)
#include "tst_teacher_stories_screen.moc"
