// Where a printed document goes.
//
// printDocument looks up the system's default printer when it is called (never
// earlier) and prints straight to it, without a dialog. Without a printer the
// document becomes a PDF file in the user's Documents folder, and the outcome
// says where. The caller shows the message, if any, to the user.
#pragma once

#include "printer.h"

#include <QString>

#include <functional>

class QDateTime;
class QPrinterInfo;

namespace output {

struct PrintOutcome {
    // The document reached the printer or its PDF file.
    bool produced = false;
    // Italian, for the user: empty after a plain successful print; where the
    // PDF file is; or why the printout did not succeed.
    QString message;
};

// draw makes one document and should end with EndDoc; a document it leaves
// open is ended here.
PrintOutcome printDocument(const QString &documentName, const std::function<void(Printer &)> &draw);

// The same to a printer chosen by the caller; a null QPrinterInfo means that
// there is no printer: the document goes to a PDF file.
PrintOutcome printDocumentTo(const QPrinterInfo &target, const QString &documentName,
                             const std::function<void(Printer &)> &draw);

// Creates an empty file in folder named "<documentName> del <dd-MM-yyyy> ore
// <HH.mm>.pdf", or with " (2)", " (3)"... before ".pdf" when that name is
// taken, and returns its path; an empty string when none could be created.
// Characters that file systems refuse in names become "-".
QString reservePdfFile(const QString &folder, const QString &documentName, const QDateTime &when);

} // namespace output
