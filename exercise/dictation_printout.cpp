// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/dictation_printout.h"

#include "exercise/marked_text.h"
#include "output/print_font.h"
#include "output/print_job.h"

#include <QPageLayout>
#include <QPainter>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace exercise {

namespace {

// As the story worksheets: the title at 16 points from 3 cm, the text the
// child copies at 16 points from 2 cm, the lines about it at 12.
constexpr double titlePoints = 16;
constexpr double textPoints = 16;
constexpr double notePoints = 12;
constexpr double titleX = 3;
constexpr double textX = 2;

// The text is laid out for the worksheets' page; on a narrower one it gets
// smaller rather than cut.
double plannedWidthCm()
{
    return output::defaultPageLayout().paintRect(QPageLayout::Millimeter).width() / 10 - textX;
}

void printMarkedText(output::Printer &printer, const QList<MarkedWord> &words)
{
    const double plannedCm = plannedWidthCm();
    auto text = std::make_shared<MarkedText>(words, output::printFont(textPoints),
                                             output::measuringDevice());
    text->layOut(plannedCm / output::cmPerInch * output::measuringDpi);
    const double lineCm = text->lineHeight() / output::measuringDpi * output::cmPerInch;
    // A picture to a line, so that a page breaks only between lines.
    for (int line = 0; line < text->lineCount(); ++line) {
        printer.CurrentX(textX);
        printer.PaintPicture(
            lineCm, [text, line, plannedCm](QPainter &painter, const QRectF &area) {
                const double dotsPerCm = painter.device()->logicalDpiX() / output::cmPerInch;
                const double shrink = std::min(1.0, area.width() / (plannedCm * dotsPerCm));
                painter.save();
                painter.translate(area.topLeft());
                painter.scale(shrink, shrink);
                text->paint(painter, QPointF(0, 0), line, 1);
                painter.restore();
            });
    }
}

} // namespace

void printDictation(output::Printer &printer, const DictationSheet &sheet)
{
    printer.ScaleMode(output::centimetres);
    printer.CurrentX(titleX);
    printer.CurrentY(2);
    printer.FontSize(titlePoints);
    printer.Print(sheet.storyTitle);
    printer.FontSize(notePoints);
    if (!sheet.childName.isEmpty()) {
        printer.CurrentX(titleX);
        printer.Print(sheet.childName);
    }
    printer.CurrentX(titleX);
    printer.Print(sheet.date.toString(u"dd/MM/yyyy"_s));
    printer.Print();
    printer.Print();

    printMarkedText(printer, sheet.correction.words);

    printer.Print();
    printer.CurrentX(textX);
    printer.FontSize(textPoints);
    printer.Print(correctionCountsText(sheet.correction));
    printer.EndDoc();
}

} // namespace exercise
