// SPDX-License-Identifier: GPL-3.0-or-later
// A printer that only writes down what it is asked to do. The record can be
// read as one string per call ("CurrentX 3", "Print <text>", "EndDoc"), so a
// test can compare a whole printout with the sequence it expects, or played
// again on another printer: a print service that must draw a document
// itself gets it this way, on a thread of its own.
#pragma once

#include "output/printer.h"

#include <QList>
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
    // Read back with its height only; played again, it draws as before.
    void PaintPicture(double heightCm, const Picture &draw) override;
    void EndDoc() override;

    QStringList operations() const;
    void clear() { recorded.clear(); }

    // Makes the same calls on printer, in the same order.
    void replay(Printer &printer) const;

private:
    enum class Call {
        ScaleMode,
        CurrentX,
        CurrentY,
        FontSize,
        PrintText,
        PrintEmptyLine,
        PaintPicture,
        EndDoc
    };
    struct Operation {
        Call call;
        double number = 0;
        QString text;
        Picture picture;
    };
    void record(Call call, double number = 0, const QString &text = {},
                const Picture &picture = {});

    QList<Operation> recorded;
};

} // namespace output
