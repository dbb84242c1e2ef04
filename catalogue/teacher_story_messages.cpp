// SPDX-License-Identifier: GPL-3.0-or-later
// The Italian texts about the teacher's folder: why a file was left out, the
// message that lists them, and the help shown when there is no story.
#include "catalogue/teacher_stories.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace catalogue {

namespace {

// Files named one by one in the message; more are counted.
constexpr int longestLeftOutList = 20;

QString quoted(const QString &text)
{
    return u"«"_s + text + u"»"_s;
}

QString nativeFolder(const TeacherStories &stories)
{
    return quoted(QDir::toNativeSeparators(stories.folderPath));
}

QString characters(qsizetype count)
{
    return count == 1 ? u"1 carattere"_s : u"%1 caratteri"_s.arg(count);
}

QString outsideCharsetReason(const LeftOutFile &file)
{
    const QString code = u"U+%1"_s.arg(uint(file.character), 4, 16, QChar(u'0')).toUpper();
    QString reason
        = u"contiene un carattere che non si può usare, %1 (%2), alla riga %3, colonna %4"_s.arg(
            quoted(QString::fromUcs4(&file.character, 1)), code, QString::number(file.line),
            QString::number(file.column));
    if (file.moreCharacters == 1)
        reason += u", e un altro dopo di questo"_s;
    else if (file.moreCharacters > 1)
        reason += u", e altri %1 dopo di questo"_s.arg(file.moreCharacters);
    return reason;
}

QString reasonText(const LeftOutFile &file)
{
    switch (file.reason) {
    case LeftOutReason::Folder:
        return u"è una cartella, non un file di testo"_s;
    case LeftOutReason::NotAFile:
        return u"non è un file normale e non si può leggere"_s;
    case LeftOutReason::BrokenLink:
        return u"è un collegamento a un file che non c'è"_s;
    case LeftOutReason::Unreadable:
        return u"non si riesce a leggere"_s;
    case LeftOutReason::NotText:
        return u"non è un file di solo testo (forse è un documento di un programma di "
               u"videoscrittura o un'immagine): salvalo come testo semplice"_s;
    case LeftOutReason::Empty:
        return u"è vuoto"_s;
    case LeftOutReason::TooShort:
        return u"è troppo corto: ha %1, ne servono almeno %2"_s.arg(characters(file.characters))
            .arg(shortestTeacherStory);
    case LeftOutReason::TooLong:
        if (file.characters == 0)
            return u"è troppo lungo: ha molto più di %1 caratteri"_s.arg(longestTeacherStory);
        return u"è troppo lungo: ha %1, al massimo se ne possono usare %2"_s
            .arg(characters(file.characters))
            .arg(longestTeacherStory);
    case LeftOutReason::OutsideCharset:
        return outsideCharsetReason(file);
    case LeftOutReason::NoRoom:
        return u"non c'è posto: le storie sono al massimo dieci"_s;
    }
    return {};
}

QString howToAddStories(const TeacherStories &stories)
{
    return u"Scrivi ogni storia in un file di testo semplice e mettilo nella cartella %1: "
           u"una storia per ogni file, con l'estensione .txt e da %2 a %3 caratteri. "
           u"Il nome del file diventa il titolo del pulsante (per esempio "
           u"«La gita al mare.txt»). Le storie compaiono in ordine di nome, al massimo "
           u"dieci. Poi chiudi e riapri questa finestra."_s.arg(
               nativeFolder(stories), QString::number(shortestTeacherStory),
               QString::number(longestTeacherStory));
}

} // namespace

QString leftOutLine(const LeftOutFile &file)
{
    return quoted(file.fileName) + u": "_s + reasonText(file) + u'.';
}

QString leftOutMessage(const TeacherStories &stories)
{
    if (stories.leftOut.isEmpty())
        return {};
    QString message = stories.leftOut.size() == 1
        ? u"Un file della cartella %1 è stato lasciato fuori:\n"_s.arg(nativeFolder(stories))
        : u"%1 file della cartella %2 sono stati lasciati fuori:\n"_s.arg(stories.leftOut.size())
              .arg(nativeFolder(stories));
    // A message box taller than the screen hides its OK button.
    const qsizetype listed = std::min(stories.leftOut.size(), qsizetype(longestLeftOutList));
    for (qsizetype i = 0; i < listed; ++i)
        message += u"\n- "_s + leftOutLine(stories.leftOut[i]);
    if (const qsizetype unlisted = stories.leftOut.size() - listed; unlisted > 0)
        message += u"\n- e altri %1 file."_s.arg(unlisted);
    message += u"\n\nDopo una correzione, chiudi e riapri la finestra."_s;
    return message;
}

QString noStoriesText(const TeacherStories &stories)
{
    const QString folder = nativeFolder(stories);
    QString situation;
    switch (stories.folderState) {
    case FolderState::Missing:
        situation = u"La cartella %1 non c'è ancora."_s.arg(folder);
        break;
    case FolderState::NotAFolder:
        situation = u"Al posto della cartella %1 c'è un file con lo stesso nome: spostalo o "
                    u"cambiagli nome."_s.arg(folder);
        break;
    case FolderState::NoStoryFiles:
        situation = u"Nella cartella %1 non c'è ancora nessuna storia."_s.arg(folder);
        break;
    case FolderState::StoryFiles:
        situation = u"Nessun file della cartella %1 si può usare come storia."_s.arg(folder);
        break;
    }
    return situation + u"\n\n"_s + howToAddStories(stories);
}

} // namespace catalogue
