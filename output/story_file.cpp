// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/story_file.h"

#include "output/file_replacement.h"
#include "output/file_target.h"
#include "output/story_printouts.h"
#include "text/quoted_text.h"
#include "text/windows_1252.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace output {

namespace {

const QByteArray lineEnd = QByteArrayLiteral("\r\n");
constexpr int emptyLinesBetweenVersions = 4;

// "c:", "D:" and so on at the start of a typed path.
const QRegularExpression &driveLetter()
{
    static const QRegularExpression pattern(u"^[A-Za-z]:"_s);
    return pattern;
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool fail(QString *errorMessage, const QString &typedPath, const QString &reason)
{
    if (errorMessage) {
        *errorMessage
            = u"Non ho potuto salvare il file %1: %2."_s.arg(text::quotedPath(typedPath), reason);
    }
    return false;
}

// Control characters made visible: C0 ones as their pictures (U+2400 on),
// the others as the picture of DEL.
QString visibleControls(QString path)
{
    for (QChar &c : path) {
        if (c.unicode() < 0x20)
            c = QChar(char16_t(0x2400 + c.unicode()));
        else if (c.category() == QChar::Other_Control)
            c = QChar(char16_t(0x2421));
    }
    return path;
}

#ifdef Q_OS_WIN
// Windows' own limits (MAX_PATH with its terminating NUL, and a name's
// length), which it counts in UTF-16 units: the bytes counted here are never
// fewer.
constexpr qsizetype longestPath = 260;
constexpr qsizetype longestName = 255;
#else
constexpr qsizetype longestPath = PATH_MAX;
constexpr qsizetype longestName = NAME_MAX;
#endif

// The system refuses a path of longestPath bytes or more, and a name of more
// than longestName; said before trying, each with what is too long.
QString lengthProblem(const QByteArray &path)
{
    if (path.size() >= longestPath)
        return u"il percorso è troppo lungo (più di %1 byte)"_s.arg(longestPath - 1);
    const QList<QByteArray> names = path.split('/');
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].size() <= longestName)
            continue;
        return (i + 1 == names.size()
                    ? u"il nome del file è troppo lungo (più di %1 byte)"_s
                    : u"il nome di una cartella è troppo lungo (più di %1 byte)"_s)
            .arg(longestName);
    }
    return {};
}

} // namespace

QByteArray storyFileContents(const QString &text, const QString &oneInThree,
                             const QString &noVowels)
{
    const QString versions[] = {text, capitals(text), oneInThree, noVowels};
    QByteArray contents;
    for (const QString &version : versions) {
        if (!contents.isEmpty())
            contents += lineEnd.repeated(emptyLinesBetweenVersions);
        contents += text::toWindows1252(version);
        contents += lineEnd;
    }
    return contents;
}

QString fileSystemPath(const QString &typedPath)
{
    if (driveLetter().match(typedPath).hasMatch()) {
#ifdef Q_OS_WIN
        // A real drive. A folder that takes no new files from this user (the
        // root of C: on Windows 10 and 11) sends the file to Documents; a
        // folder that is not there is left for the save to report.
        const QFileInfo typed(typedPath);
        const QFileInfo folder(typed.absolutePath());
        if (!folder.isDir() || QTemporaryFile(folder.filePath() + u"/XXXXXX.tmp"_s).open())
            return typedPath;
        return QDir::cleanPath(documentsFolder() + u'/' + typed.fileName());
#else
        // No drives here: everything after "c:" is a path inside Documents,
        // with either kind of slash as the separator.
        QString rest = typedPath.mid(2);
        rest.replace(u'\\', u'/');
        return QDir::cleanPath(documentsFolder() + u'/' + rest);
#endif
    }
    // A bare name has no folder to go to but the one a drive stands for.
    if (!typedPath.isEmpty() && QDir::isRelativePath(typedPath))
        return QDir::cleanPath(documentsFolder() + u'/' + typedPath);
    return typedPath;
}

bool writeAllBytes(QIODevice &device, const QByteArray &bytes, QString *reason)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = device.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            if (reason) {
                const auto *file = qobject_cast<const QFileDevice *>(&device);
                *reason = file && file->error() == QFileDevice::ResourceError
                    ? u"il disco è pieno"_s
                    : u"la scrittura si è interrotta dopo %1 byte su %2"_s.arg(written).arg(
                        bytes.size());
            }
            return false;
        }
        written += count;
    }
    return true;
}

bool saveStoryFile(const QString &typedPath, const QByteArray &contents, QString *errorMessage,
                   QString *realPath)
{
    // The path box starts out holding a single space: that is no name either.
    if (typedPath.trimmed().isEmpty()) {
        if (errorMessage)
            *errorMessage = u"Non ho potuto salvare il file: manca il nome del file."_s;
        return false;
    }
    // A NUL would cut the name short, a line break would hide part of it.
    if (std::any_of(typedPath.cbegin(), typedPath.cend(),
                    [](QChar c) { return c.category() == QChar::Other_Control; })) {
        return fail(errorMessage, visibleControls(typedPath),
                    u"il percorso contiene caratteri di controllo"_s);
    }

    const QString path = fileSystemPath(typedPath);
    // The Documents folder stands for the drive, so it is made when missing;
    // folders typed below it must exist, as on a real drive.
    if (path != typedPath && !QDir().mkpath(documentsFolder())) {
        return fail(errorMessage, typedPath,
                    u"la cartella Documenti %1 non c'è e non si può creare"_s.arg(
                        text::quotedPath(documentsFolder())));
    }

    const QByteArray encoded = QFile::encodeName(path);
    if (const QString tooLong = lengthProblem(QFile::encodeName(QDir::fromNativeSeparators(path)));
        !tooLong.isEmpty())
        return fail(errorMessage, typedPath, tooLong);

    const FileTarget target = findFileTarget(encoded);
    switch (target.kind) {
    case FileTarget::Kind::Unreachable:
        return fail(errorMessage, typedPath, target.reason);
    case FileTarget::Kind::Folder:
        return fail(errorMessage, typedPath, u"è una cartella, non un file"_s);
    case FileTarget::Kind::SpecialFile:
        return fail(errorMessage, typedPath,
                    u"non è un file normale (è un dispositivo o un canale), "
                    "quindi non lo sostituisco"_s);
    case FileTarget::Kind::ForeignLink:
        return fail(errorMessage, typedPath,
                    u"è un collegamento di un altro utente in una cartella "
                    "aperta a tutti, e non lo seguo"_s);
    case FileTarget::Kind::NewFile:
    case FileTarget::Kind::RegularFile:
        break;
    }
    if (const QString reason = replaceFileContents(target, contents); !reason.isEmpty())
        return fail(errorMessage, typedPath, reason);
    if (realPath)
        *realPath = path;
    return true;
}

} // namespace output
