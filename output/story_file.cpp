#include "story_file.h"

#include "story_printouts.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringEncoder>

namespace output {

namespace {

const QByteArray lineEnd = QByteArrayLiteral("\r\n");
constexpr int emptyLinesBetweenVersions = 4;

// "c:", "D:" and so on at the start of a typed path.
const QRegularExpression &driveLetter()
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z]:"));
    return pattern;
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString quoted(const QString &path)
{
    return QStringLiteral("«%1»").arg(path);
}

bool fail(QString *errorMessage, const QString &typedPath, const QString &reason)
{
    if (errorMessage) {
        *errorMessage = QStringLiteral("Non ho potuto salvare il file %1: %2.")
                            .arg(quoted(typedPath), reason);
    }
    return false;
}

QString folderNotWritable(const QString &folder)
{
    return QStringLiteral("nella cartella %1 non si possono scrivere file")
        .arg(quoted(QDir::toNativeSeparators(folder)));
}

} // namespace

QByteArray storyFileContents(const QString &text, const QString &oneInThree,
                             const QString &noVowels)
{
    QStringEncoder encoder("windows-1252");
    const QString versions[] = {text, capitals(text), oneInThree, noVowels};
    QByteArray contents;
    for (const QString &version : versions) {
        if (!contents.isEmpty())
            contents += lineEnd.repeated(emptyLinesBetweenVersions);
        contents += encoder.encode(version);
        contents += lineEnd;
    }
    // The encoder marks a character it cannot map with the control byte SUB;
    // a question mark is what a reader of the file expects there.
    contents.replace('\x1a', '?');
    return contents;
}

QString fileSystemPath(const QString &typedPath)
{
    if (!driveLetter().match(typedPath).hasMatch())
        return typedPath;
    // No drives here: everything after "c:" is a path inside Documents, with
    // either kind of slash as the separator.
    QString rest = typedPath.mid(2);
    rest.replace(u'\\', u'/');
    return QDir::cleanPath(documentsFolder() + u'/' + rest);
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
                    ? QStringLiteral("il disco è pieno")
                    : QStringLiteral("la scrittura si è interrotta dopo %1 byte su %2")
                          .arg(written)
                          .arg(bytes.size());
            }
            return false;
        }
        written += count;
    }
    return true;
}

bool saveStoryFile(const QString &typedPath, const QByteArray &contents, QString *errorMessage)
{
    // The path box starts out holding a single space: that is no name either.
    if (typedPath.trimmed().isEmpty()) {
        if (errorMessage)
            *errorMessage
                = QStringLiteral("Non ho potuto salvare il file: manca il nome del file.");
        return false;
    }

    const QString path = fileSystemPath(typedPath);
    // The Documents folder stands for the drive, so it is made when missing;
    // folders typed below it must exist, as on a real drive.
    const bool onDrive = driveLetter().match(typedPath).hasMatch();
    if (onDrive && !QDir().mkpath(documentsFolder())) {
        return fail(errorMessage, typedPath,
                    QStringLiteral("la cartella Documenti %1 non c'è e non si può creare")
                        .arg(quoted(QDir::toNativeSeparators(documentsFolder()))));
    }

    const QFileInfo target(path);
    if (target.isDir())
        return fail(errorMessage, typedPath, QStringLiteral("è una cartella, non un file"));
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir()) {
        return fail(errorMessage, typedPath,
                    QStringLiteral("la cartella %1 non esiste")
                        .arg(quoted(QDir::toNativeSeparators(folder.filePath()))));
    }

    // Unbuffered: a disk that stops taking bytes shows at the write, not later.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return fail(errorMessage, typedPath,
                    target.exists() ? QStringLiteral("il file è protetto contro la scrittura")
                                    : folderNotWritable(folder.filePath()));
    }
    QString reason;
    if (!writeAllBytes(file, contents, &reason)) {
        file.cancelWriting();
        return fail(errorMessage, typedPath, reason);
    }
    if (!file.commit()) {
        return fail(errorMessage, typedPath,
                    file.error() == QFileDevice::ResourceError
                        ? QStringLiteral("il disco è pieno")
                        : QStringLiteral("il file non si è potuto completare sul disco"));
    }
    return true;
}

} // namespace output
