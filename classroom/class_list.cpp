// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/class_list.h"

#include "classroom/open_regular_file.h"
#include "text/text_file.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace classroom {

namespace {

// Sixty names are a few kilobytes: a bigger file is not a class list.
constexpr qint64 largestListFile = 64 * 1024;

} // namespace

ClassList readClassList(const QString &classListPath)
{
    ClassList list;
    auto refused = [&list](const QString &notice) {
        list.notices << notice;
        list.unreadable = true;
        return list;
    };
    QFile file;
    switch (openRegularFile(file, classListPath)) {
    case RegularFileOpening::Opened:
        break;
    case RegularFileOpening::Missing:
        return list;
    case RegularFileOpening::NotRegular:
        return refused(u"L'elenco degli alunni non è un file di testo."_s);
    case RegularFileOpening::Failed:
        return refused(u"Non riesco a leggere l'elenco degli alunni."_s);
    }
    const QByteArray bytes = file.read(largestListFile + 1);
    if (file.error() != QFileDevice::NoError)
        return refused(u"Non riesco a leggere l'elenco degli alunni."_s);
    if (bytes.size() > largestListFile)
        return refused(u"L'elenco degli alunni è troppo grande: non è un elenco di nomi."_s);
    const QString text = text::decodeTextFile(bytes);
    if (!text::isPlainText(text))
        return refused(u"L'elenco degli alunni non è un file di testo."_s);

    // Split by hand: this runs on a reading thread of its own, and a
    // QRegularExpression used there crashes the thread's end on Windows
    // (the engine's stack of that thread is freed twice).
    QString lines = text;
    lines.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    int line = 0;
    for (const QString &written : lines.split(u'\n')) {
        ++line;
        const QString name = written.simplified();
        if (name.isEmpty())
            continue;
        if (name.size() > longestName) {
            list.notices << u"Riga %1: il nome è troppo lungo (più di %2 caratteri)."_s.arg(line)
                                .arg(longestName);
        } else if (list.names.contains(name, Qt::CaseInsensitive)) {
            list.notices << u"Riga %1: «%2» c'è già."_s.arg(QString::number(line), name);
        } else if (list.names.size() == longestClass) {
            list.notices << u"Riga %1: «%2» non entra, al massimo %3 nomi."_s.arg(
                QString::number(line), name, QString::number(longestClass));
        } else {
            list.names << name;
        }
    }
    return list;
}

} // namespace classroom
