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
    recorded << u"ScaleMode "_s + QString::number(mode);
}

void RecordingPrinter::CurrentX(double cm)
{
    recorded << u"CurrentX "_s + number(cm);
}

void RecordingPrinter::CurrentY(double cm)
{
    recorded << u"CurrentY "_s + number(cm);
}

void RecordingPrinter::FontSize(double points)
{
    recorded << u"FontSize "_s + number(points);
}

void RecordingPrinter::Print(const QString &text)
{
    recorded << u"Print "_s + text;
}

void RecordingPrinter::Print()
{
    recorded << u"Print"_s;
}

void RecordingPrinter::PaintPicture(double heightCm, const Picture &)
{
    recorded << u"PaintPicture "_s + number(heightCm);
}

void RecordingPrinter::EndDoc()
{
    recorded << u"EndDoc"_s;
}

} // namespace output
