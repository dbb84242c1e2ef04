// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/recording_printer.h"

using namespace Qt::StringLiterals;

namespace output {

namespace {

// Shortest form: 3 -> "3", 2.5 -> "2.5", independent of the locale.
QString number(double value)
{
    return QString::number(value, 'g', 10);
}

} // namespace

void RecordingPrinter::ScaleMode(int mode)
{
    recorded.append({Call::ScaleMode, double(mode), {}});
}

void RecordingPrinter::CurrentX(double cm)
{
    recorded.append({Call::CurrentX, cm, {}});
}

void RecordingPrinter::CurrentY(double cm)
{
    recorded.append({Call::CurrentY, cm, {}});
}

void RecordingPrinter::FontSize(double points)
{
    recorded.append({Call::FontSize, points, {}});
}

void RecordingPrinter::Print(const QString &text)
{
    recorded.append({Call::PrintText, 0, text});
}

void RecordingPrinter::Print()
{
    recorded.append({Call::PrintEmptyLine, 0, {}});
}

void RecordingPrinter::PaintPicture(double heightCm, const Picture &draw)
{
    recorded.append({Call::PaintPicture, heightCm, {}, draw});
}

void RecordingPrinter::EndDoc()
{
    recorded.append({Call::EndDoc, 0, {}});
}

QStringList RecordingPrinter::operations() const
{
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
