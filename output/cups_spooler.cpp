// SPDX-License-Identifier: GPL-3.0-or-later
// The Spooler on the system's CUPS library, loaded by hand so that the
// program neither needs CUPS's development files to build nor loads the
// library at start-up. The CUPS calls used are thread-safe: each thread
// keeps its own connection to the scheduler and its own last error.
#include "output/spooler.h"

#include <QFile>
#include <QLibrary>
#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>

using namespace Qt::StringLiterals;

namespace output {

namespace {

// The parts of <cups/cups.h> used here, as the library's ABI lays them out.
struct CupsOption {
    char *name;
    char *value;
};
struct CupsDest {
    char *name;
    char *instance;
    int isDefault;
    int optionCount;
    CupsOption *options;
};
// Sizes and margins in hundredths of a millimetre.
struct CupsSize {
    char media[128];
    int width;
    int length;
    int bottom;
    int left;
    int right;
    int top;
};
struct CupsDestInfo;
struct HttpConnection;
struct IppAttribute;
// The scheduler of the calling thread (CUPS_HTTP_DEFAULT).
HttpConnection *const defaultConnection = nullptr;
// The printer-state value of a stopped queue (IPP_PSTATE_STOPPED).
constexpr const char *stoppedState = "5";

struct CupsLibrary {
    CupsDest *(*getNamedDest)(HttpConnection *, const char *name, const char *instance) = nullptr;
    void (*freeDests)(int count, CupsDest *dests) = nullptr;
    const char *(*getOption)(const char *name, int count, CupsOption *options) = nullptr;
    CupsDestInfo *(*copyDestInfo)(HttpConnection *, CupsDest *) = nullptr;
    void (*freeDestInfo)(CupsDestInfo *) = nullptr;
    IppAttribute *(*findDestDefault)(HttpConnection *, CupsDest *, CupsDestInfo *,
                                     const char *option)
        = nullptr;
    const char *(*ippString)(IppAttribute *, int element, const char **language) = nullptr;
    int (*getDestMediaByName)(HttpConnection *, CupsDest *, CupsDestInfo *, const char *media,
                              unsigned flags, CupsSize *)
        = nullptr;
    int (*printFile)(const char *queue, const char *file, const char *title, int optionCount,
                     CupsOption *options)
        = nullptr;
    const char *(*lastErrorString)() = nullptr;
    int (*cancelJob)(HttpConnection *, const char *queue, int job, int purge) = nullptr;

    bool complete() const
    {
        return getNamedDest && freeDests && getOption && copyDestInfo && freeDestInfo
            && findDestDefault && ippString && getDestMediaByName && printFile && lastErrorString
            && cancelJob;
    }
};

template <typename Function> void resolve(QLibrary &library, const char *symbol, Function &to)
{
    to = reinterpret_cast<Function>(library.resolve(symbol));
}

const CupsLibrary &cups()
{
    static const CupsLibrary loaded = [] {
        QLibrary library(u"cups"_s, 2);
        CupsLibrary functions;
        resolve(library, "cupsGetNamedDest", functions.getNamedDest);
        resolve(library, "cupsFreeDests", functions.freeDests);
        resolve(library, "cupsGetOption", functions.getOption);
        resolve(library, "cupsCopyDestInfo", functions.copyDestInfo);
        resolve(library, "cupsFreeDestInfo", functions.freeDestInfo);
        resolve(library, "cupsFindDestDefault", functions.findDestDefault);
        resolve(library, "ippGetString", functions.ippString);
        resolve(library, "cupsGetDestMediaByName", functions.getDestMediaByName);
        resolve(library, "cupsPrintFile", functions.printFile);
        resolve(library, "cupsLastErrorString", functions.lastErrorString);
        resolve(library, "cupsCancelJob2", functions.cancelJob);
        return functions;
    }();
    return loaded;
}

// The paper a job gets when it asks for none: the user's own choice (their
// lpoptions) or the queue's default, with the queue's margins for it.
// (cupsGetDestMediaDefault is not used: it answers US Letter for a queue
// whose default is A4.)
QPageLayout defaultPaper(CupsDest *dest)
{
    CupsDestInfo *info = cups().copyDestInfo(defaultConnection, dest);
    if (!info)
        return {};
    const char *media = cups().getOption("media", dest->optionCount, dest->options);
    if (!media) {
        IppAttribute *queueDefault = cups().findDestDefault(defaultConnection, dest, info, "media");
        media = queueDefault ? cups().ippString(queueDefault, 0, nullptr) : nullptr;
    }
    CupsSize size{};
    const bool known = media
        && cups().getDestMediaByName(defaultConnection, dest, info, media, 0, &size)
        && size.width > 0 && size.length > 0;
    cups().freeDestInfo(info);
    if (!known)
        return {};
    return QPageLayout(QPageSize(QSizeF(size.width, size.length) / 100, QPageSize::Millimeter),
                       QPageLayout::Portrait,
                       QMarginsF(size.left, size.top, size.right, size.bottom) / 100,
                       QPageLayout::Millimeter);
}

class CupsSpooler : public Spooler {
public:
    std::optional<PrintQueue> findQueue(const QString &name) override
    {
        if (!cups().complete())
            return std::nullopt;
        const QByteArray queueName = name.toUtf8();
        CupsDest *dest = cups().getNamedDest(
            defaultConnection, name.isEmpty() ? nullptr : queueName.constData(), nullptr);
        if (!dest)
            return std::nullopt;
        PrintQueue queue;
        queue.name = QString::fromUtf8(dest->name);
        const char *state = cups().getOption("printer-state", dest->optionCount, dest->options);
        queue.paused = state && qstrcmp(state, stoppedState) == 0;
        queue.pageLayout = defaultPaper(dest);
        cups().freeDests(1, dest);
        return queue;
    }

    HandOver prepare(const PrintQueue &queue, const QPageLayout &layout, const QString &title,
                     const std::function<void(Printer &)> &draw, QString *error) override
    {
        return preparePdfFile(layout, title, draw, error,
                              [queue = queue.name, title](const QString &pdfPath, QString *error) {
                                  return printFile(queue, pdfPath, title, error);
                              });
    }

    void cancelJob(const QString &queue, int job) override
    {
        if (cups().complete())
            cups().cancelJob(defaultConnection, queue.toUtf8().constData(), job, 0);
    }

private:
    static int printFile(const QString &queue, const QString &pdfPath, const QString &title,
                         QString *error)
    {
        if (!cups().complete()) {
            *error = u"il servizio di stampa CUPS non è installato"_s;
            return 0;
        }
        const int job
            = cups().printFile(queue.toUtf8().constData(), QFile::encodeName(pdfPath).constData(),
                               title.toUtf8().constData(), 0, nullptr);
        if (job == 0)
            *error = QString::fromUtf8(cups().lastErrorString());
        return job;
    }
};

} // namespace

std::shared_ptr<Spooler> systemSpooler()
{
    static const std::shared_ptr<Spooler> spooler = std::make_shared<CupsSpooler>();
    return spooler;
}

} // namespace output
