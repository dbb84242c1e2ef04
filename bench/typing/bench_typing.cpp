// SPDX-License-Identifier: GPL-3.0-or-later
// Typing benchmark: the cost of one keystroke in the typing box at the end of
// the longest story, with the copy check, its labels and the model's
// next-character mark, against the same box with nothing connected, measured
// in one run; and the cost of pasting 100,000 characters.
#include "bench/support/bench_support.h"
#include "exercise/collection_window.h"

#include "catalogue/collections.h"
#include "toolkit/message_box.h"
#include "toolkit/text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int rounds = 15;
constexpr int keystrokesPerRound = 200;

void typeKey(toolkit::TextBox *box, QChar c)
{
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Microseconds per keystroke: the next character of the story typed and
// taken away again, the window redrawn after each key as on screen.
double keystrokeCost(toolkit::TextBox *box, QChar next)
{
    QElapsedTimer timer;
    timer.start();
    for (int key = 0; key < keystrokesPerRound / 2; ++key) {
        typeKey(box, next);
        QCoreApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Backspace);
        QCoreApplication::processEvents();
    }
    return double(timer.nsecsElapsed()) / 1000.0 / keystrokesPerRound;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QString::fromUtf8("Fusion"));
    toolkit::setMessageResponder([](const QString &) {});

    exercise::StoryWindow record;
    const catalogue::StoryCollection &tigers = catalogue::collection(QString::fromUtf8("brumandi"));
    exercise::CollectionWindow window(tigers, record);
    window.show();
    QTest::mouseClick(window.findChild<QPushButton *>(QString::fromUtf8("c8faine")),
                      Qt::LeftButton);
    auto *checked = window.findChild<toolkit::TextBox *>(QString::fromUtf8("storia2"));
    const QString story = tigers.story(9).copyText;
    QApplication::clipboard()->setText(story.left(story.size() - 2));
    QTest::keyClick(checked, Qt::Key_V, Qt::ControlModifier);

    // The same box in the same window, with nothing connected to it.
    auto *bare = new toolkit::TextBox(&window);
    bare->setGeometry(checked->geometry());
    bare->setFont(checked->font());
    bare->setPalette(checked->palette());
    bare->setText(checked->text());
    bare->moveCursor(QTextCursor::End);
    bare->show();

    const QChar next = story.at(story.size() - 2);
    std::vector<double> checkedCosts, bareCosts, ratios;
    for (int round = 0; round < rounds; ++round) {
        checked->raise();
        const double withCheck = keystrokeCost(checked, next);
        bare->raise();
        const double without = keystrokeCost(bare, next);
        checkedCosts.push_back(withCheck);
        bareCosts.push_back(without);
        ratios.push_back(withCheck / without);
    }
    std::printf("keystroke at character %lld of %lld, median of %d rounds of %d keys:\n",
                qint64(story.size() - 1), qint64(story.size()), rounds, keystrokesPerRound);
    std::printf("  with the check  %8.1f us\n", bench::median(checkedCosts));
    std::printf("  bare box        %8.1f us\n", bench::median(bareCosts));
    std::printf("  the check alone %8.1f us (difference)\n",
                bench::median(checkedCosts) - bench::median(bareCosts));
    std::printf("  ratio           %8.2fx (median of the rounds' ratios)\n", bench::median(ratios));

    std::vector<double> pastes;
    QApplication::clipboard()->setText(QString(100000, QLatin1Char('a')));
    for (int round = 0; round < 5; ++round) {
        checked->raise();
        QTest::keyClick(checked, Qt::Key_A, Qt::ControlModifier);
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(checked, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        pastes.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("paste of 100,000 characters, checked and shown: median %.1f ms\n",
                bench::median(pastes));
    return 0;
}
