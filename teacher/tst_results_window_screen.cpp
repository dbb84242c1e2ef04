// SPDX-License-Identifier: GPL-3.0-or-later
// The window `Risultati` at the screen sizes of the school's computers, its
// design zoomed to each: both tables show every column whole within their
// width, no title or cell cut, each row as tall as its text, and the
// figures with the decimal comma.
#include "classroom/class_folder.h"
#include "classroom/results_file.h"
#include "teacher/results_window.h"
#include "tests/support/file_contents.h"
#include "tests/support/sample_result.h"
#include "tests/support/screen_checks.h"
#include "tests/support/temporary_home.h"
#include "tests/support/temporary_settings.h"
#include "tests/support/widget_controls.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace testsupport;
using classroom::ExerciseResult;

namespace {

// The name that goes into the class list and onto every one of the twelve sampled exercises, so it
// is the widest name the tables must show whole.
const QString longName = u"Maria Vittoria Benedetta Castelli Montis"_s;

// The first way the table cuts what it holds, as a failure message; empty
// when everything shows whole.
QString tableFault(const QTableWidget *table)
{
    const QString name = table->objectName();
    const QHeaderView *header = table->horizontalHeader();
    // The viewport's width is the room the columns share, inside the table's frame and beside any
    // vertical header.
    const int room = table->viewport()->width();
    // A sideways scroll bar gets a maximum above zero only when the columns are longer than the
    // viewport; for example, 820 px of columns in 800 px gives a maximum of 20.
    if (table->horizontalScrollBar()->maximum() > 0)
        return u"%1 scrolls sideways: %2 px of columns in %3 px"_s.arg(name)
            .arg(header->length())
            .arg(room);
    // QFont equality compares family, size and weight together, so titles count as matching only
    // when they are in exactly the cells' font.
    if (header->font() != table->font())
        return u"%1: the titles are in %2 points, the cells in %3"_s.arg(name)
            .arg(header->font().pointSizeF())
            .arg(table->font().pointSizeF());
    for (int column = 0; column < table->columnCount(); ++column) {
        const int left = header->sectionViewportPosition(column);
        const int width = header->sectionSize(column);
        const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
        // sectionViewportPosition is measured after scrolling, so a negative left edge or a right
        // edge past the room means the column is partly hidden; for example, a column at 700 that
        // is 150 wide ends at 850 and fails in 800 px.
        if (left < 0 || left + width > room)
            return u"%1: «%2» stands at %3 to %4, out of %5 px"_s.arg(name, title)
                .arg(left)
                .arg(left + width)
                .arg(room);

        // The title within the room the style leaves for it.
        QStyleOptionHeader option;
        option.initFrom(header);
        // The option is set up as the header paints this section, so the style computes the same
        // label rectangle the user sees.
        option.rect = QRect(left, 0, width, header->height());
        option.section = column;
        option.text = title;
        // The label rectangle comes from the Fusion style set in initTestCase, so its margins do
        // not depend on the machine's desktop style.
        const QRect label
            = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        // The header's alignment carries no wrap flag, so the title is laid out on one line and
        // any overflow makes the bounding rectangle outgrow the label.
        const QRect needed
            = header->fontMetrics().boundingRect(label, int(header->defaultAlignment()), title);
        if (!label.contains(needed))
            return u"%1: the title «%2» needs %3×%4 px, has %5×%6"_s.arg(name, title)
                .arg(needed.width())
                .arg(needed.height())
                .arg(label.width())
                .arg(label.height());

        // Each cell as the table's own delegate lays it out at the column's
        // width, which is how the cell is drawn.
        const int grid = table->showGrid() ? 1 : 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            const QModelIndex index = table->model()->index(row, column);
            QStyleOptionViewItem cell;
            cell.initFrom(table);
            cell.font = table->font();
            cell.fontMetrics = table->fontMetrics();
            cell.features
                = table->wordWrap() ? QStyleOptionViewItem::WrapText : QStyleOptionViewItem::None;
            // When the grid shows, it takes one pixel of each column, so the cell is laid out one
            // pixel narrower than its section.
            cell.rect = QRect(0, 0, width - grid, table->rowHeight(row));
            cell.widget = table;
            // With WrapText set, the delegate's hint is the height the text needs once wrapped at
            // the rectangle's width; without it, the hint is the width of a single line.
            const QSize hint = table->itemDelegateForIndex(index)->sizeHint(cell, index);
            const int height = table->rowHeight(row);
            // A cell fails if it is wider than its column, if it is taller than its row once the
            // grid line is added, or if the row is shorter than one line of the table font; for
            // example, a 20 px hint in a 20 px row fails because of the grid (21 > 20).
            if (hint.width() > width - grid || hint.height() + grid > height
                || height < table->fontMetrics().height())
                return u"%1, row %2: «%3» needs %4×%5 px, has %6×%7"_s.arg(name)
                    .arg(row + 1)
                    .arg(index.data().toString())
                    .arg(hint.width())
                    .arg(hint.height() + grid)
                    .arg(width - grid)
                    .arg(height);
        }
    }
    // An empty string means every column, title and cell showed whole.
    return {};
}

// Reads the item text of each row in row order; every row must hold an item in that column.
QStringList columnTexts(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}

} // namespace

class TestResultsWindowScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tablesFitAtEverySize_data();
    void tablesFitAtEverySize();

private:
    // This member lives as long as the test object, so it covers initTestCase and every data row.
    TemporarySettings settings;
};

void TestResultsWindowScreen::initTestCase()
{
    // Fusion fixes the metrics of headers and rows that tableFault measures.
    QApplication::setStyle(u"Fusion"_s);
    QVERIFY(settings.isValid());
}

void TestResultsWindowScreen::tablesFitAtEverySize_data()
{
    // There is one data row per size from zoomedWindowSizes, named by width and height, for
    // example "1024x768".
    QTest::addColumn<QSize>("client");
    for (QSize client : zoomedWindowSizes())
        QTest::addRow("%dx%d", client.width(), client.height()) << client;
}

void TestResultsWindowScreen::tablesFitAtEverySize()
{
    QFETCH(QSize, client);
    // Each size gets a new home, so the lines appended below always start from an empty results
    // file rather than adding to the previous row's.
    TemporaryHome home;
    QVERIFY(home.isValid());
    const QString folder = classroom::classFolder();
    QVERIFY(QDir().mkpath(folder));
    // The class list has three names; Niccolò gets no results, which gives the empty figure
    // checked at the end.
    QVERIFY(
        writeFile(classroom::classListPath(folder), (longName + u"\nBea\nNiccolò\n"_s).toUtf8()));
    // The longest name first, so its exercises show: a teacher's collection
    // and a story with long names, a story left unfinished, many errors.
    QList<ExerciseResult> rows;
    // Across the twelve days, seconds run from 407 to 484, typed characters from 254 to 243, and
    // sampleResult's second argument takes 3, 6, … 36.
    for (int day = 1; day <= 12; ++day) {
        ExerciseResult row = sampleResult(longName, day * 3);
        row.ended = row.ended.addDays(day);
        row.seconds = 400 + day * 7;
        row.typedCharacters = 255 - day;
        // Days 4, 8 and 12 get the long collection and story title.
        if (day % 4 == 0) {
            row.collection = u"Le storie della maestra Lucia per la seconda B"_s;
            row.storyTitle = u"Il lunghissimo viaggio della tartaruga Serafina verso il mare"_s;
        }
        // Only day 12 is left unfinished.
        row.finished = day != 12;
        rows << row;
    }
    // Bea's single result gives the class table a second figure to check.
    rows << sampleResult(u"Bea"_s, 1);
    QByteArray lines;
    for (const ExerciseResult &row : rows)
        lines += classroom::resultsLine(row);
    QVERIFY(classroom::appendResultLines(folder, u"lab-01.csv"_s, lines));

    teacher::ResultsWindow window;
    window.resize(client);
    QVERIFY(showActive(&window));
    // The test polls for up to 60 s until the pupil's table holds longName's twelve exercises,
    // rather than reading it once right after show.
    QTRY_COMPARE_WITH_TIMEOUT(control<QTableWidget>(&window, u"tabellaAlunno"_s)->rowCount(), 12,
                              60000);
    // This checks that the window kept the size it was given instead of growing to fit its
    // content.
    QCOMPARE(window.size(), client);
    for (const QString &name :
         {u"tabellaClasse"_s, u"tabellaAlunno"_s, u"tabellaErroriClasse"_s, u"tabellaLettere"_s}) {
        // The first fault found in any of the four tables fails this size, with the fault as the
        // message.
        const QString fault = tableFault(control<QTableWidget>(&window, name));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    // Errors per 100 characters with the decimal comma.
    const QStringList errors = columnTexts(control<QTableWidget>(&window, u"tabellaClasse"_s), 3);
    // The class table has one row per name in the class list.
    QCOMPARE(errors.size(), 3);
    QCOMPARE(errors.last(), QString()); // Niccolò has no exercise yet
    // The two pupils with results must show digits, a comma and one digit, such as "12,5"; a
    // decimal point fails.
    for (const QString &figure : errors.first(2))
        QVERIFY2(QRegularExpression(u"^\\d+,\\d$"_s).match(figure).hasMatch(), qPrintable(figure));
}

QTEST_MAIN(TestResultsWindowScreen)
#include "tst_results_window_screen.moc"
