// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/pdf_reader.h"

#include "tests/support/host_tools.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

// Shared by every reader below and overwritten by each tool run, so lastPdfError() describes only
// the latest call.
QString lastError;

// Runs a poppler tool on a PDF file (options, the file, then what follows
// it); its standard output, or a null string on failure.
QString run(const QString &program, QStringList arguments, const QString &pdfPath,
            const QStringList &after = {})
{
    // The file path is given as the host's tools see it, so the same call works under Wine.
    arguments << hostFilePath(pdfPath) << after;
    const ProcessRun tool = runHostTool(program, arguments);
    lastError = tool.failure;
    // On failure a null string is returned, so the callers' parsing finds nothing and gives their
    // empty results.
    return tool.succeeded() ? tool.output : QString();
}

QString unescaped(QString text)
{
    text.replace(u"&lt;"_s, u"<"_s);
    text.replace(u"&gt;"_s, u">"_s);
    text.replace(u"&quot;"_s, u"\""_s);
    text.replace(u"&apos;"_s, u"'"_s);
    // &amp; is replaced last so that text such as &amp;lt; becomes &lt; instead of being decoded
    // twice into <.
    text.replace(u"&amp;"_s, u"&"_s);
    return text;
}

} // namespace

QString pdfLayoutText(const QString &pdfPath)
{
    // The trailing "-" makes pdftotext write to standard output, which run returns.
    return run(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s}, pdfPath, {u"-"_s});
}

int pdfPageCount(const QString &pdfPath)
{
    const QString info = run(u"pdfinfo"_s, {}, pdfPath);
    // MultilineOption lets ^ and $ match at each line of pdfinfo's report; a failed run gives an
    // empty string, so no match and -1.
    static const QRegularExpression pages(u"^Pages:\\s+(\\d+)$"_s,
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QStringList pdfFontNames(const QString &pdfPath)
{
    QStringList names;
    const QStringList lines = run(u"pdffonts"_s, {}, pdfPath).split(u'\n');
    // Two heading lines, then one font per line, its name first.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        // The first field of the line, with runs of spaces skipped; blank lines give an empty name
        // and are dropped.
        const QString name = lines[i].section(u' ', 0, 0, QString::SectionSkipEmpty);
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

PdfWords pdfWords(const QString &pdfPath)
{
    // With -bbox pdftotext writes XHTML with a page element per page and a word element per word
    // with its box.
    const QString html
        = run(u"pdftotext"_s, {u"-bbox"_s, u"-enc"_s, u"UTF-8"_s}, pdfPath, {u"-"_s});
    // Coordinates can be negative: a glyph may reach past the page's edge.
    static const QRegularExpression element(
        u"<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"
        "|<word xMin=\"(-?[\\d.]+)\" yMin=\"(-?[\\d.]+)\" xMax=\"(-?[\\d.]+)\" "
        "yMax=\"(-?[\\d.]+)\">"
        "([^<]*)</word>"_s);
    PdfWords result;
    for (const QRegularExpressionMatch &match : element.globalMatch(html)) {
        // One expression matches both elements: a page fills groups 1 and 2, a word fills groups 3
        // to 7, so a non-empty group 1 tells them apart.
        if (match.capturedLength(1)) {
            result.pages.append({match.captured(1).toDouble(), match.captured(2).toDouble()});
        } else if (!result.pages.isEmpty()) {
            // Each word belongs to the last page element seen; a word before any page is dropped.
            result.words.append({int(result.pages.size() - 1), unescaped(match.captured(7)),
                                 match.captured(3).toDouble(), match.captured(4).toDouble(),
                                 match.captured(5).toDouble(), match.captured(6).toDouble()});
        }
    }
    return result;
}

QList<QList<PdfWord>> pdfRows(const PdfWords &words)
{
    QList<PdfWord> sorted = words.words;
    // The stable sort keeps pdftotext's order among words of equal page and top.
    std::stable_sort(sorted.begin(), sorted.end(), [](const PdfWord &a, const PdfWord &b) {
        return std::tie(a.page, a.yMin) < std::tie(b.page, b.yMin);
    });
    QList<QList<PdfWord>> rows;
    for (const PdfWord &word : sorted) {
        // A new row starts when the page changes or the top is 1 point or more from the row's
        // first word: tops 100.0, 100.6 and 101.2 give one row of two words and a new row, since
        // 101.2 is 1.2 from 100.0.
        if (rows.isEmpty() || rows.last().first().page != word.page
            || qAbs(rows.last().first().yMin - word.yMin) >= 1)
            rows.append(QList<PdfWord>());
        rows.last().append(word);
    }
    for (QList<PdfWord> &row : rows) {
        // Only within a row are the words put left to right.
        std::sort(row.begin(), row.end(),
                  [](const PdfWord &a, const PdfWord &b) { return a.xMin < b.xMin; });
    }
    return rows;
}

QStringList pdfLines(const PdfWords &words)
{
    QStringList texts;
    for (const QList<PdfWord> &row : pdfRows(words)) {
        QStringList parts;
        for (const PdfWord &word : row)
            parts << word.text;
        texts << parts.join(u' ');
    }
    return texts;
}

QImage pdfPageImage(const QString &pdfPath, int dpi)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(u"page"_s);
    // -singlefile drops the page number from the output name, so pdftoppm writes stem.pgm; -gray
    // makes it a PGM.
    run(u"pdftoppm"_s,
        {u"-gray"_s, u"-singlefile"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-r"_s,
         QString::number(dpi)},
        pdfPath, {hostFilePath(stem)});
    // If the tool failed no file exists and the image is null; the folder is removed on return,
    // after the image has been loaded.
    return QImage(stem + u".pgm"_s);
}

QString lastPdfError()
{
    return lastError;
}

} // namespace testsupport
