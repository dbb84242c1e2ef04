#include "recording_printer.h"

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
    recorded << QStringLiteral("ScaleMode ") + QString::number(mode);
}

void RecordingPrinter::CurrentX(double cm)
{
    recorded << QStringLiteral("CurrentX ") + number(cm);
}

void RecordingPrinter::CurrentY(double cm)
{
    recorded << QStringLiteral("CurrentY ") + number(cm);
}

void RecordingPrinter::FontSize(double points)
{
    recorded << QStringLiteral("FontSize ") + number(points);
}

void RecordingPrinter::Print(const QString &text)
{
    recorded << QStringLiteral("Print ") + text;
}

void RecordingPrinter::Print()
{
    recorded << QStringLiteral("Print");
}

void RecordingPrinter::EndDoc()
{
    recorded << QStringLiteral("EndDoc");
}

} // namespace output
