#include "print_job.h"

#include "painter_printer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace output {

namespace {

QString failure(const QString &reason)
{
    return QStringLiteral("La stampa non è riuscita: %1.").arg(reason);
}

QString quoted(const QString &path)
{
    return QStringLiteral("«%1»").arg(QDir::toNativeSeparators(path));
}

// A name that every file system takes: no separators, no characters that
// Windows refuses, no leading dot that would hide the file.
QString fileNameFrom(const QString &documentName)
{
    QString name;
    for (const QChar c : documentName) {
        if (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c))
            name += u'-';
        else
            name += c;
    }
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    name = name.simplified();
    return name.isEmpty() ? QStringLiteral("Stampa") : name;
}

// Draws one document on printer and ends it if draw left it open.
QString drawDocument(QPrinter &printer, const std::function<void(Printer &)> &draw, int *pages)
{
    PainterPrinter painterPrinter(printer);
    draw(painterPrinter);
    painterPrinter.EndDoc();
    *pages = painterPrinter.pageCount();
    return painterPrinter.failed() ? painterPrinter.errorString() : QString();
}

// The two calls of the CUPS library that hand a document to a queue. The
// library is loaded when the first printout goes to a printer, not at start.
struct Cups {
    using PrintFile = int (*)(const char *queue, const char *file, const char *title,
                              int optionCount, void *options);
    using LastErrorString = const char *(*)();
    PrintFile printFile = nullptr;
    LastErrorString lastErrorString = nullptr;
};

const Cups &cups()
{
    static const Cups loaded = [] {
        QLibrary library(QStringLiteral("cups"), 2);
        return Cups{reinterpret_cast<Cups::PrintFile>(library.resolve("cupsPrintFile")),
                    reinterpret_cast<Cups::LastErrorString>(
                        library.resolve("cupsLastErrorString"))};
    }();
    return loaded;
}

// Qt's own hand-over to CUPS does not report a job that the queue refuses,
// so the document is drawn into a PDF file on the queue's page and handed to
// CUPS here, where a refusal can be told to the user.
PrintOutcome printToPrinter(const QPrinterInfo &target, const QString &documentName,
                            const std::function<void(Printer &)> &draw)
{
    QTemporaryDir spool;
    if (!spool.isValid())
        return {false, failure(QStringLiteral("non c'è spazio per preparare il documento"))};
    const QString path = spool.filePath(QStringLiteral("stampa.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(QPrinter(target, QPrinter::HighResolution).pageLayout());
    printer.setDocName(documentName);
    int pages = 0;
    const QString error = drawDocument(printer, draw, &pages);
    if (!error.isEmpty() || pages == 0)
        return {false, failure(error.isEmpty() ? QStringLiteral("il documento era vuoto") : error)};

    if (!cups().printFile || !cups().lastErrorString)
        return {false, failure(QStringLiteral("il servizio di stampa CUPS non è disponibile"))};
    const int job = cups().printFile(target.printerName().toUtf8().constData(),
                                     QFile::encodeName(path).constData(),
                                     documentName.toUtf8().constData(), 0, nullptr);
    if (job == 0) {
        return {false, failure(QStringLiteral("la stampante %1 non ha accettato il documento (%2)")
                                   .arg(quoted(target.printerName()),
                                        QString::fromUtf8(cups().lastErrorString())))};
    }
    return {true, {}};
}

PrintOutcome printToPdfFile(const QString &documentName, const std::function<void(Printer &)> &draw)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        return {false,
                failure(QStringLiteral("non c'è una stampante e la cartella %1 non si può creare")
                            .arg(quoted(folder)))};
    }
    const QString path = reservePdfFile(folder, documentName, QDateTime::currentDateTime());
    if (path.isEmpty()) {
        return {false,
                failure(QStringLiteral("non c'è una stampante e nella cartella %1 non si "
                                       "può scrivere un file")
                            .arg(quoted(folder)))};
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(documentName);
    // A4 with the narrow border of a real printer: lines that begin at x = 0
    // do not touch the edge of the paper.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    int pages = 0;
    const QString error = drawDocument(printer, draw, &pages);
    if (!error.isEmpty() || pages == 0) {
        QFile::remove(path);
        return {false, failure(error.isEmpty() ? QStringLiteral("il documento era vuoto") : error)};
    }
    return {true,
            QStringLiteral("Non c'è una stampante: la stampa è stata salvata nel file %1.")
                .arg(quoted(path))};
}

} // namespace

PrintOutcome printDocument(const QString &documentName, const std::function<void(Printer &)> &draw)
{
    return printDocumentTo(QPrinterInfo::defaultPrinter(), documentName, draw);
}

PrintOutcome printDocumentTo(const QPrinterInfo &target, const QString &documentName,
                             const std::function<void(Printer &)> &draw)
{
    if (target.isNull())
        return printToPdfFile(documentName, draw);
    return printToPrinter(target, documentName, draw);
}

QString reservePdfFile(const QString &folder, const QString &documentName, const QDateTime &when)
{
    const QString stem = QStringLiteral("%1 del %2 ore %3")
                             .arg(fileNameFrom(documentName), when.toString(u"dd-MM-yyyy"),
                                  when.toString(u"HH.mm"));
    const QDir dir(folder);
    for (int copy = 1; copy < 10000; ++copy) {
        const QString name = copy == 1 ? stem + QStringLiteral(".pdf")
                                       : QStringLiteral("%1 (%2).pdf").arg(stem).arg(copy);
        const QString path = dir.filePath(name);
        // NewOnly: created here or not at all, so an earlier printout is never
        // overwritten even if it appeared a moment ago.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        if (!QFileInfo::exists(path))
            return {};
    }
    return {};
}

} // namespace output
