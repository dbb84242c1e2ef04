// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: reads PDF files back with poppler's command-line tools
// (pdftotext, pdfinfo, pdffonts), so tests see what a reader of the document
// would see. A missing tool or an unreadable file gives empty results and a
// reason in lastPdfError().
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

// The text of every page as pdftotext -layout lays it out (pages separated
// by a form feed).
QString pdfLayoutText(const QString &pdfPath);

// The number of pages pdfinfo reports; -1 when it cannot read the file.
int pdfPageCount(const QString &pdfPath);

// Names of the fonts in the file, as pdffonts lists them.
QStringList pdfFontNames(const QString &pdfPath);

// One word with its box, in points from the top-left corner of its page.
struct PdfWord {
    int page = 0; // from 0
    QString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};
struct PdfPage {
    double width = 0;
    double height = 0;
};
struct PdfWords {
    QList<PdfPage> pages;
    QList<PdfWord> words;
};
PdfWords pdfWords(const QString &pdfPath);

// The printed lines in reading order: words with the same page and top, left
// to right. (pdftotext's own order puts a line that starts further right
// after the others.)
QList<QList<PdfWord>> pdfRows(const PdfWords &words);

// The same lines as text, their words joined by single spaces.
QStringList pdfLines(const PdfWords &words);

// The first page as pdftoppm renders it, in shades of grey at dpi dots per
// inch; a null image when it cannot.
QImage pdfPageImage(const QString &pdfPath, int dpi);

QString lastPdfError();

} // namespace testsupport
