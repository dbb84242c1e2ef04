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
    // The names, values and counts below are only read here; the library allocates and frees them.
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
    // The media name is a fixed buffer inside the struct, so the fields after it sit at the
    // offsets the library uses.
    char media[128];
    int width;
    int length;
    int bottom;
    int left;
    int right;
    int top;
};
// These types are only passed around as pointers, so they are declared and never defined.
struct CupsDestInfo;
struct HttpConnection;
struct IppAttribute;
struct IppMessage;
// The scheduler of the calling thread (CUPS_HTTP_DEFAULT).
HttpConnection *const defaultConnection = nullptr;
// The printer-state value of a stopped queue (IPP_PSTATE_STOPPED).
constexpr const char *stoppedState = "5";

// From <ipp.h>: the request that asks after one job, the groups and value
// kinds it uses, and the states a job goes through.
constexpr int getJobAttributes = 0x0009;
constexpr int operationGroup = 0x01;
constexpr int anyValue = 0x00;
constexpr int uriValue = 0x45;
constexpr int nameValue = 0x42;
constexpr int keywordValue = 0x44;
constexpr int statusOk = 0x0000;
constexpr int statusNotFound = 0x0406;
// The values run on from 3: held is 4, processing 5, stopped 6, canceled 7, aborted 8 and
// completed 9.
enum IppJobState { pending = 3, held, processing, stopped, canceled, aborted, completed };

// Each pointer stays null when its symbol is missing. complete() is then false, and every spooler
// call answers nothing or fails instead of calling through a null pointer.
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
    IppMessage *(*newRequest)(int operation) = nullptr;
    IppAttribute *(*addString)(IppMessage *, int group, int valueTag, const char *name,
                               const char *language, const char *value)
        = nullptr;
    IppAttribute *(*addStrings)(IppMessage *, int group, int valueTag, const char *name, int count,
                                const char *language, const char *const *values)
        = nullptr;
    IppMessage *(*doRequest)(HttpConnection *, IppMessage *request, const char *resource) = nullptr;
    int (*statusCode)(IppMessage *) = nullptr;
    IppAttribute *(*findAttribute)(IppMessage *, const char *name, int valueTag) = nullptr;
    int (*attributeCount)(IppAttribute *) = nullptr;
    int (*ippInteger)(IppAttribute *, int element) = nullptr;
    void (*deleteMessage)(IppMessage *) = nullptr;
    const char *(*user)() = nullptr;

    bool complete() const
    {
        return getNamedDest && freeDests && getOption && copyDestInfo && freeDestInfo
            && findDestDefault && ippString && getDestMediaByName && printFile && lastErrorString
            && cancelJob && newRequest && addString && addStrings && doRequest && statusCode
            && findAttribute && attributeCount && ippInteger && deleteMessage && user;
    }
};

template <typename Function> void resolve(QLibrary &library, const char *symbol, Function &to)
{
    // QLibrary::resolve loads the library on first use and returns null for a symbol it cannot
    // find, or when the library itself is missing.
    to = reinterpret_cast<Function>(library.resolve(symbol));
}

const CupsLibrary &cups()
{
    // A function-local static is set up once, even when several threads call at the same time, and
    // only on first use. The functions stay loaded after the local QLibrary goes, because its
    // destructor does not unload the library.
    static const CupsLibrary loaded = [] {
        // The name and major version 2 load libcups.so.2, so the build needs no CUPS development
        // files.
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
        resolve(library, "ippNewRequest", functions.newRequest);
        resolve(library, "ippAddString", functions.addString);
        resolve(library, "ippAddStrings", functions.addStrings);
        resolve(library, "cupsDoRequest", functions.doRequest);
        resolve(library, "ippGetStatusCode", functions.statusCode);
        resolve(library, "ippFindAttribute", functions.findAttribute);
        resolve(library, "ippGetCount", functions.attributeCount);
        resolve(library, "ippGetInteger", functions.ippInteger);
        resolve(library, "ippDelete", functions.deleteMessage);
        resolve(library, "cupsUser", functions.user);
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
    // Without the destination's information no paper can be looked up, and an invalid layout is
    // returned.
    if (!info)
        return {};
    // The user's own options on the destination come first; the queue's default media is asked for
    // only when they name none.
    const char *media = cups().getOption("media", dest->optionCount, dest->options);
    if (!media) {
        IppAttribute *queueDefault = cups().findDestDefault(defaultConnection, dest, info, "media");
        media = queueDefault ? cups().ippString(queueDefault, 0, nullptr) : nullptr;
    }
    // Zero-filled, so a lookup that fails leaves width and length at 0, and the size check below
    // treats it as unknown.
    CupsSize size{};
    const bool known = media
        && cups().getDestMediaByName(defaultConnection, dest, info, media, 0, &size)
        && size.width > 0 && size.length > 0;
    // Freed on both outcomes, before returning, because size already holds everything needed.
    cups().freeDestInfo(info);
    if (!known)
        return {};
    // The sizes come in hundredths of a millimetre: 21000 × 29700 gives 210 × 297 mm. QMarginsF
    // takes left, top, right, bottom, unlike CupsSize's order.
    return QPageLayout(QPageSize(QSizeF(size.width, size.length) / 100, QPageSize::Millimeter),
                       QPageLayout::Portrait,
                       QMarginsF(size.left, size.top, size.right, size.bottom) / 100,
                       QPageLayout::Millimeter);
}

// The job's state from an answer to Get-Job-Attributes. The printer's words
// are CUPS's job-printer-state-message: what the backend last said while it
// had the job (kept after the job ended, unlike the printer's own message).
JobState jobStateFrom(IppMessage *answer)
{
    JobState state;
    IppAttribute *phase = cups().findAttribute(answer, "job-state", anyValue);
    // A missing job-state counts as pending, so the job is reported as Waiting.
    switch (phase ? cups().ippInteger(phase, 0) : pending) {
    case processing:
        state.phase = JobState::Phase::Printing;
        break;
    case canceled:
        state.phase = JobState::Phase::Cancelled;
        break;
    case aborted:
        state.phase = JobState::Phase::Aborted;
        break;
    case completed:
        state.phase = JobState::Phase::Printed;
        break;
    case stopped:
        // A stopped job stays in the Waiting phase, flagged as held up by its printer.
        state.printerStopped = true;
        break;
    default: // pending, held
        break;
    }
    if (IppAttribute *reasons = cups().findAttribute(answer, "job-state-reasons", anyValue)) {
        // A job that is only pending can still be held by a stopped printer; any "printer-stopped"
        // reason sets the flag. qstrcmp returns non-zero when it is given a null string.
        for (int index = 0; index < cups().attributeCount(reasons); ++index) {
            if (qstrcmp(cups().ippString(reasons, index, nullptr), "printer-stopped") == 0)
                state.printerStopped = true;
        }
    }
    if (IppAttribute *message = cups().findAttribute(answer, "job-printer-state-message", anyValue))
        state.printerMessage = QString::fromUtf8(cups().ippString(message, 0, nullptr));
    return state;
}

class CupsSpooler : public Spooler {
public:
    std::optional<PrintQueue> findQueue(const QString &name) override
    {
        // Without every CUPS function there is no print service to ask, so no queue is found.
        if (!cups().complete())
            return std::nullopt;
        // queueName is kept in a variable so that the pointer passed to CUPS stays valid for the
        // call.
        const QByteArray queueName = name.toUtf8();
        CupsDest *dest = cups().getNamedDest(
            defaultConnection, name.isEmpty() ? nullptr : queueName.constData(), nullptr);
        if (!dest)
            return std::nullopt;
        PrintQueue queue;
        // The name is taken from the destination, so asking for the default queue returns its real
        // name.
        queue.name = QString::fromUtf8(dest->name);
        const char *state = cups().getOption("printer-state", dest->optionCount, dest->options);
        // Paused only when printer-state is given and equals stoppedState; a missing option means
        // not paused.
        queue.paused = state && qstrcmp(state, stoppedState) == 0;
        queue.pageLayout = defaultPaper(dest);
        // Everything needed was copied into queue before the destination is freed.
        cups().freeDests(1, dest);
        return queue;
    }

    HandOver prepare(const PrintQueue &queue, const QPageLayout &layout, const QString &title,
                     const std::function<void(Printer &)> &draw, QString *error) override
    {
        // The queue name and title are captured by value, so the hand-over owns them when it runs
        // later on another thread.
        return preparePdfFile(layout, title, draw, error,
                              [queue = queue.name, title](const QString &pdfPath, QString *error) {
                                  return printFile(queue, pdfPath, title, error);
                              });
    }

    // The queue name is not used: the job is named by its URI on the local scheduler alone.
    std::optional<JobState> jobState(const QString &, int job) override
    {
        if (!cups().complete())
            return std::nullopt;
        IppMessage *request = cups().newRequest(getJobAttributes);
        const QByteArray jobUri = "ipp://localhost/jobs/" + QByteArray::number(job);
        cups().addString(request, operationGroup, uriValue, "job-uri", nullptr, jobUri.constData());
        // The request carries the current CUPS user, the owner of jobs this program handed over.
        cups().addString(request, operationGroup, nameValue, "requesting-user-name", nullptr,
                         cups().user());
        const char *const wanted[]
            = {"job-state", "job-state-reasons", "job-printer-state-message"};
        // Only the three attributes that jobStateFrom reads are asked for.
        cups().addStrings(request, operationGroup, keywordValue, "requested-attributes",
                          int(std::size(wanted)), nullptr, wanted);
        // The request is used up by the call, answered or not.
        IppMessage *answer = cups().doRequest(defaultConnection, request, "/");
        // No answer means the scheduler could not be reached, and the caller gets nothing.
        if (!answer)
            return std::nullopt;
        std::optional<JobState> state;
        const int status = cups().statusCode(answer);
        // Any status other than these two, such as a refusal, also leaves state empty, the same as
        // no answer.
        if (status == statusOk)
            state = jobStateFrom(answer);
        else if (status == statusNotFound)
            state = JobState{JobState::Phase::Printed, false, {}}; // no longer kept
        // Deleted only after jobStateFrom has copied the strings it needs into QString.
        cups().deleteMessage(answer);
        return state;
    }

    void cancelJob(const QString &queue, int job) override
    {
        // The purge flag 0 cancels the job without purging it, and the result is ignored.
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
        // cupsPrintFile returns the new job's number, or 0 when the scheduler refused it.
        // QFile::encodeName gives the path in the file system's encoding.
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
    // One spooler for the whole program, made on first call; every caller shares it.
    static const std::shared_ptr<Spooler> spooler = std::make_shared<CupsSpooler>();
    return spooler;
}

} // namespace output
