// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/print_job.h"

#include "output/call_within.h"
#include "output/pdf_document.h"
#include "output/print_job_follower.h"
#include "output/recording_printer.h"
#include "output/spooler.h"
#include "text/quoted_text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace output {

QPageLayout defaultPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

namespace {

using Draw = std::function<void(Printer &)>;

QString failure(const QString &reason)
{
    return u"La stampa non è riuscita: %1."_s.arg(reason);
}

PrintOutcome notAnswering()
{
    return {false,
            failure(u"il servizio di stampa del computer non risponde. "
                    "Riprova tra qualche istante"_s)};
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
    return name.isEmpty() ? u"Stampa"_s : name;
}

struct Submission {
    int job = 0;
    QString error;
};

// The document is made ready for the queue on its paper, then handed to the
// spooler here, where a refusal can be told to the user (Qt's own hand-over
// does not report it).
PrintOutcome printToQueue(const std::shared_ptr<Spooler> &spooler, const PrintQueue &queue,
                          const QString &documentName, const Draw &draw, const QDateTime &when,
                          JobFollowing following)
{
    // Recorded once: the queue gets it now, and Documents later if the sheet
    // does not come out, when the window may show another story.
    auto document = std::make_shared<RecordingPrinter>();
    draw(*document);
    const Draw replay = [document](Printer &printer) { document->replay(printer); };

    QString error;
    const HandOver handOver = spooler->prepare(
        queue, queue.pageLayout.isValid() ? queue.pageLayout : defaultPageLayout(), documentName,
        replay, &error);
    if (!handOver)
        return {false, failure(error)};

    const QString name = queue.name;
    const std::optional<Submission> submitted = callWithin<Submission>(
        spoolerAnswerTime,
        [handOver] {
            Submission submission;
            submission.job = handOver(&submission.error);
            return submission;
        },
        // The user was told it did not print: it must not come out later, and
        // twice after a second try.
        [spooler, name](const Submission &late) {
            if (late.job != 0)
                spooler->cancelJob(name, late.job);
        });
    if (!submitted)
        return notAnswering();
    if (submitted->job == 0) {
        return {false,
                failure(u"la stampante %1 non ha accettato il documento (%2)"_s.arg(
                    text::quotedPath(name), submitted->error))};
    }
    PrintOutcome outcome;
    outcome.produced = true;
    if (queue.paused) {
        outcome.message = u"La stampante %1 è in pausa: il foglio uscirà quando la "
                          "stampante verrà riattivata."_s.arg(text::quotedPath(name));
    }
    if (submitted->job != jobWithoutNumber) {
        outcome.queued = std::make_shared<const QueuedPrintout>(
            QueuedPrintout{spooler, name, submitted->job, queue.paused, documentName,
                           std::move(document), when, following});
    }
    return outcome;
}

PrintOutcome printToPdfFile(const QString &documentName, const Draw &draw, const QDateTime &when)
{
    QString error;
    const QString path = saveInDocuments(documentName, draw, when, &error);
    if (path.isEmpty())
        return {false, failure(u"non c'è una stampante e "_s + error)};
    return {true,
            u"Non c'è una stampante: la stampa è stata salvata nel file %1."_s.arg(
                text::quotedPath(path))};
}

} // namespace

QString saveInDocuments(const QString &documentName, const Draw &draw, const QDateTime &when,
                        QString *error)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        *error = u"la cartella %1 non si può creare"_s.arg(text::quotedPath(folder));
        return {};
    }
    const QString path = reservePdfFile(folder, documentName, when);
    if (path.isEmpty()) {
        *error = u"nella cartella %1 non si può scrivere un file"_s.arg(text::quotedPath(folder));
        return {};
    }
    const PdfOutcome pdf = writePdf(path, defaultPageLayout(), documentName, draw);
    if (!pdf.written) {
        *error = pdf.error;
        return {};
    }
    return path;
}

PrintOutcome printDocument(const QString &documentName, const Draw &draw)
{
    return printDocumentTo(systemSpooler(), QString(), documentName, draw);
}

PrintOutcome printDocumentTo(const std::shared_ptr<Spooler> &spooler, const QString &queue,
                             const QString &documentName, const Draw &draw, const Clock &now,
                             JobFollowing following)
{
    const QDateTime when = now ? now() : QDateTime::currentDateTime();
    using Lookup = std::optional<PrintQueue>;
    const std::optional<Lookup> found = callWithin<Lookup>(
        spoolerAnswerTime, [spooler, queue] { return spooler->findQueue(queue); });
    if (!found)
        return notAnswering();
    if (*found)
        return printToQueue(spooler, **found, documentName, draw, when, following);
    if (queue.isEmpty())
        return printToPdfFile(documentName, draw, when);
    return {false, failure(u"la stampante %1 non c'è"_s.arg(text::quotedPath(queue)))};
}

QString reservePdfFile(const QString &folder, const QString &documentName, const QDateTime &when)
{
    const QString stem = u"%1 del %2 ore %3"_s.arg(
        fileNameFrom(documentName), when.toString(u"dd-MM-yyyy"), when.toString(u"HH.mm"));
    const QDir dir(folder);
    for (int copy = 1; copy < 10000; ++copy) {
        const QString name = copy == 1 ? stem + u".pdf"_s : u"%1 (%2).pdf"_s.arg(stem).arg(copy);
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
