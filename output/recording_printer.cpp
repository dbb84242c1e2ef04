// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/recording_printer.h"

using namespace Qt::StringLiterals;

namespace output {

namespace {

// Shortest form: 3 -> "3", 2.5 -> "2.5", independent of the locale.
QString number(double value)
{
    // With 10 significant digits a sum such as 0.1 + 0.2 prints as "0.3", so the expected
    // sequences in tests stay short.
    return QString::number(value, 'g', 10);
}

} // namespace

// Appends each call in the order it was made; operations and replay both walk this list from the
// start.
void RecordingPrinter::record(Call call, double number, const QString &text, const Picture &picture)
{
    recorded.append(Operation{call, number, text, picture});
}

void RecordingPrinter::ScaleMode(int mode)
{
    // The mode is stored in the shared double field; replay turns it back with int(), which is
    // exact for any int.
    record(Call::ScaleMode, double(mode));
}

void RecordingPrinter::CurrentX(double cm)
{
    record(Call::CurrentX, cm);
}

void RecordingPrinter::CurrentY(double cm)
{
    record(Call::CurrentY, cm);
}

void RecordingPrinter::FontSize(double points)
{
    record(Call::FontSize, points);
}

void RecordingPrinter::Print(const QString &text)
{
    // The text goes in the text field and the number stays 0, which nothing reads for this call.
    record(Call::PrintText, 0, text);
}

void RecordingPrinter::Print()
{
    record(Call::PrintEmptyLine);
}

void RecordingPrinter::PaintPicture(double heightCm, const Picture &draw)
{
    // The drawing is stored with its captured state, so a later replay draws exactly what was
    // given.
    record(Call::PaintPicture, heightCm, {}, draw);
}

void RecordingPrinter::EndDoc()
{
    record(Call::EndDoc);
}

QStringList RecordingPrinter::operations() const
{
    // One string per call, in recorded order; a text with a carriage return stays one entry.
    QStringList lines;
    lines.reserve(recorded.size());
    for (const Operation &operation : recorded) {
        switch (operation.call) {
        case Call::ScaleMode:
            lines << u"ScaleMode "_s + number(operation.number);
            break;
        case Call::CurrentX:
            lines << u"CurrentX "_s + number(operation.number);
            break;
        case Call::CurrentY:
            lines << u"CurrentY "_s + number(operation.number);
            break;
        case Call::FontSize:
            lines << u"FontSize "_s + number(operation.number);
            break;
        case Call::PrintText:
            lines << u"Print "_s + operation.text;
            break;
        case Call::PrintEmptyLine:
            lines << u"Print"_s;
            break;
        case Call::PaintPicture:
            // Only the height is shown, because the drawing itself has no text form.
            lines << u"PaintPicture "_s + number(operation.number);
            break;
        case Call::EndDoc:
            lines << u"EndDoc"_s;
            break;
        }
    }
    return lines;
}

void RecordingPrinter::replay(Printer &printer) const
{
    // Reads the record without changing it, so it can be played on several printers in turn;
    // clear() empties it.
    for (const Operation &operation : recorded) {
        switch (operation.call) {
        case Call::ScaleMode:
            printer.ScaleMode(int(operation.number));
            break;
        case Call::CurrentX:
            printer.CurrentX(operation.number);
            break;
        case Call::CurrentY:
            printer.CurrentY(operation.number);
            break;
        case Call::FontSize:
            printer.FontSize(operation.number);
            break;
        case Call::PrintText:
            printer.Print(operation.text);
            break;
        case Call::PrintEmptyLine:
            printer.Print();
            break;
        case Call::PaintPicture:
            printer.PaintPicture(operation.number, operation.picture);
            break;
        case Call::EndDoc:
            printer.EndDoc();
            break;
        }
    }
}

} // namespace output
