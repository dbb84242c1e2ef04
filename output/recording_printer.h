// SPDX-License-Identifier: GPL-3.0-or-later
// A printer that only writes down what it is asked to do, one readable
// string per call ("CurrentX 3", "Print <text>", "EndDoc"), so a test can
// compare a whole printout with the sequence it expects.
#pragma once

#include "output/printer.h"

#include <QStringList>

namespace output {

class RecordingPrinter : public Printer {
public:
    void ScaleMode(int mode) override;
    void CurrentX(double cm) override;
    void CurrentY(double cm) override;
    void FontSize(double points) override;
    void Print(const QString &text) override;
    void Print() override;
    // Written down with its height only: what it draws is not recorded.
    void PaintPicture(double heightCm, const Picture &draw) override;
    void EndDoc() override;

    QStringList operations() const { return recorded; }
    void clear() { recorded.clear(); }

private:
    QStringList recorded;
};

} // namespace output
