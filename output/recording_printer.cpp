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
    m_operations << QStringLiteral("ScaleMode ") + QString::number(mode);
}

void RecordingPrinter::CurrentX(double cm)
{
    m_operations << QStringLiteral("CurrentX ") + number(cm);
}

void RecordingPrinter::CurrentY(double cm)
{
    m_operations << QStringLiteral("CurrentY ") + number(cm);
}

void RecordingPrinter::FontSize(double points)
{
    m_operations << QStringLiteral("FontSize ") + number(points);
}

void RecordingPrinter::Print(const QString &text)
{
    m_operations << QStringLiteral("Print ") + text;
}

void RecordingPrinter::Print()
{
    m_operations << QStringLiteral("Print");
}

void RecordingPrinter::EndDoc()
{
    m_operations << QStringLiteral("EndDoc");
}

} // namespace output
