// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/errors_printout.h"

#include "output/print_font.h"
#include "output/printed_table.h"
#include "teacher/error_bars.h"
#include "teacher/error_tables.h"
#include "teacher/keyboard_picture.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace teacher {

namespace {

constexpr double textPoints = output::tableTextPoints;
constexpr double headingPoints = 14;
constexpr double barLineHeight = 0.7; // cm: a line of the bars at textPoints
constexpr double noteHeight = 1; // cm: two lines at textPoints
constexpr double keyboardHeight = 7; // cm

void printHeading(output::Printer &printer, const QString &heading)
{
    // Print() with no text comes before the heading. The size is then set back to textPoints, so
    // the tables and pictures that follow are not printed at heading size.
    printer.Print();
    printer.FontSize(headingPoints);
    printer.Print(heading);
    printer.FontSize(textPoints);
}

// A text that may be longer than the page is wide, broken into lines.
void printWrapped(output::Printer &printer, const QString &text)
{
    // The note gets a fixed area noteHeight tall and is wrapped inside it. save and restore keep
    // the painter's font for whatever is drawn next.
    printer.PaintPicture(noteHeight, [text](QPainter &painter, const QRectF &area) {
        painter.save();
        painter.setFont(output::printFont(textPoints));
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        painter.restore();
    });
}

} // namespace

QString childErrorsTitle(const QString &pupil, const ChildErrors &errors)
{
    // Exactly one exercise takes the singular wording; any other count names how many exercises
    // there were.
    return errors.exercises == 1
        ? u"Gli errori di %1 nell'ultimo esercizio"_s.arg(pupil)
        : u"Gli errori di %1 negli ultimi %2 esercizi"_s.arg(pupil).arg(errors.exercises);
}

void printClassErrors(output::Printer &printer, const ClassErrors &errors)
{
    if (errors.kinds.isEmpty())
        return;
    printHeading(printer, u"Gli errori della classe"_s);
    output::printTable(printer, classErrorsTable(errors));
}

void printChildErrors(output::Printer &printer, const QString &pupil, const ChildErrors &errors)
{
    if (errors.exercises == 0)
        return;
    printHeading(printer, childErrorsTitle(pupil, errors));
    // The lambda captures copies of the kinds and the total rather than a reference to errors.
    const NamedCounts kinds = errors.kinds;
    const int total = errors.total;
    // The picture gets one bar line per kind, and at least one: 4 kinds give 2.8 cm, and no kinds
    // give 0.7 cm.
    printer.PaintPicture(barLineHeight * double(std::max<qsizetype>(1, kinds.size())),
                         [kinds, total](QPainter &painter, const QRectF &area) {
                             drawErrorBars(painter, area, kinds, total,
                                           output::printFont(textPoints));
                         });

    printHeading(printer, u"Le lettere più sbagliate"_s);
    const output::Table letters = wrongLettersTable(errors);
    // An empty table is not printed, but its heading and the note still are.
    if (!letters.rows.isEmpty())
        output::printTable(printer, letters);
    if (const QString note = lettersNote(errors); !note.isEmpty())
        printWrapped(printer, note);
    printer.Print();
    // The keyboard gets every letter met, not just the ones shown in the table.
    const QList<LetterErrors> met = errors.letters;
    printer.PaintPicture(keyboardHeight, [met](QPainter &painter, const QRectF &area) {
        drawKeyboard(painter, area, met, output::printFont(textPoints));
    });
}

} // namespace teacher
