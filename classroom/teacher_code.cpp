// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/teacher_code.h"

#include "classroom/append_whole.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace classroom {

namespace {

// parsed compares the line's first field with this word, so a line that begins with any other
// scheme reads as Unreadable.
const QByteArray scheme = "pbkdf2-sha256";
// About a quarter of a second on a school computer: a code tried by hand
// is no slower for it, a copied file is.
constexpr int newRounds = 100000;
// writeTeacherCode fills the salt as quint32 words, so this length must stay a multiple of 4: 16 /
// 4 gives four words.
constexpr int saltLength = 16;
// Equal to one SHA-256 output, so pbkdf2Sha256 runs a single block, and parsed accepts only a
// decoded key of exactly this many bytes.
constexpr int keyLength = 32;
// A file this long is no code of ours.
constexpr qint64 longestFile = 512;

// Time that does not depend on where the keys differ.
bool sameKey(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // The loop ORs every byte difference and never stops early, so it runs the whole length
    // wherever the first difference lies.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

TeacherCode parsed(const QByteArray &line)
{
    TeacherCode code;
    // The code starts as Unreadable, so each early return below keeps the results closed and only
    // a fully valid line gives Set.
    code.state = TeacherCode::State::Unreadable;
    // trimmed drops the "\r\n" that writeTeacherCode adds. A single space separates the fields, so
    // a doubled space makes an empty field and the count is no longer 4.
    const QList<QByteArray> fields = line.trimmed().split(' ');
    if (fields.size() != 4 || fields[0] != scheme)
        return code;
    bool number = false;
    const int rounds = fields[1].toInt(&number);
    const auto salt
        = QByteArray::fromBase64Encoding(fields[2], QByteArray::AbortOnBase64DecodingErrors);
    const auto key
        = QByteArray::fromBase64Encoding(fields[3], QByteArray::AbortOnBase64DecodingErrors);
    // The rounds must be a positive number, the salt must be non-empty Base64, and the key must
    // decode to exactly keyLength bytes.
    if (!number || rounds < 1 || !salt || salt.decoded.isEmpty() || !key
        || key.decoded.size() != keyLength)
        return code;
    return {TeacherCode::State::Set, rounds, salt.decoded, key.decoded};
}

// The file's bytes as they decide the code: none when there is no file,
// and what cannot be a code of ours (no regular file, too long) as "?",
// which keeps the results closed.
std::optional<QByteArray> codeFileBytes(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return std::nullopt;
    // "?" is a single field, so parsed turns it into Unreadable rather than None.
    if (!file.isFile() || file.size() > longestFile)
        return QByteArray("?");
    return readRegularFile(path);
}

TeacherCode codeOf(const std::optional<QByteArray> &bytes)
{
    // With no bytes (no file), the default TeacherCode has state None.
    return bytes ? parsed(*bytes) : TeacherCode();
}

} // namespace

QString teacherCodePath(const QString &classFolderPath)
{
    return classFolderPath + u"/codice-insegnante.txt"_s;
}

TeacherCode readTeacherCode(const QString &classFolderPath)
{
    return readTeacherCodeFile(teacherCodePath(classFolderPath));
}

TeacherCode readTeacherCodeFile(const QString &path)
{
    return codeOf(codeFileBytes(path));
}

TeacherCode readAndKeepTeacherCode(const QString &classFolderPath, const QString &copyPath)
{
    // The file is read once, so the kept copy and the returned code come from the same bytes.
    const std::optional<QByteArray> bytes = codeFileBytes(teacherCodePath(classFolderPath));
    if (!bytes) {
        // The copy is removed when the folder has no code, so a later readTeacherCodeFile on the
        // copy also gives None.
        if (QFileInfo::exists(copyPath))
            QFile::remove(copyPath);
    } else if (QDir().mkpath(QFileInfo(copyPath).path())) {
        // If the copy's folder cannot be made, the copy is left as it was, but the code read is
        // still returned.
        replaceWhole(copyPath, *bytes);
    }
    return codeOf(bytes);
}

bool teacherCodeMatches(const TeacherCode &stored, const QString &code)
{
    // The state is tested first, so a None or Unreadable code never matches and no key is derived.
    return stored.state == TeacherCode::State::Set
        && sameKey(pbkdf2Sha256(code.toUtf8(), stored.salt, stored.rounds, keyLength), stored.key);
}

bool removeTeacherCode(const QString &classFolderPath)
{
    const QString path = teacherCodePath(classFolderPath);
    // A missing file counts as success, because true means no code file is left.
    return !QFileInfo::exists(path) || QFile::remove(path);
}

bool writeTeacherCode(const QString &classFolderPath, const QString &code)
{
    QByteArray salt(saltLength, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()),
                                          saltLength / sizeof(quint32));
    const QByteArray key = pbkdf2Sha256(code.toUtf8(), salt, newRounds, keyLength);
    // 16 salt bytes give 24 Base64 characters and 32 key bytes give 44, matching what parsed
    // decodes.
    const QByteArray line = scheme + ' ' + QByteArray::number(newRounds) + ' ' + salt.toBase64()
        + ' ' + key.toBase64() + "\r\n";
    return replaceWhole(teacherCodePath(classFolderPath), line);
}

QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int rounds, int length)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray derived;
    // Each pass appends one 32-byte block, starting at block 1. For length 32 one block is made;
    // for 40, two blocks are made and then cut to 40.
    for (quint32 block = 1; derived.size() < length; ++block) {
        // The block index goes into the HMAC input as four big-endian bytes after the salt.
        const char blockNumber[4]
            = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        // reset clears the message data but keeps the password key set at construction.
        mac.reset();
        mac.addData(salt);
        mac.addData(blockNumber, sizeof blockNumber);
        QByteArray round = mac.result();
        QByteArray sum = round;
        // Each round takes the HMAC of the previous round's output and XORs it into sum. With
        // rounds 1 the loop does not run and sum is the first round.
        for (int i = 1; i < rounds; ++i) {
            mac.reset();
            mac.addData(round);
            round = mac.result();
            for (qsizetype j = 0; j < sum.size(); ++j)
                sum[j] = char(sum[j] ^ round[j]);
        }
        derived += sum;
    }
    return derived.left(length);
}

} // namespace classroom
