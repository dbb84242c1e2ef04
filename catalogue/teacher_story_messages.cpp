// SPDX-License-Identifier: GPL-3.0-or-later
// The Italian texts about the teacher's folder: why a file was left out, the
// message that lists them, and the help shown when there is no story.
#include "catalogue/teacher_stories.h"

#include "text/quoted_text.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace catalogue {

namespace {

// Files named one by one in the message; more are counted.
constexpr int longestLeftOutList = 20;

QString nativeFolder(const TeacherStories &stories)
{
    // This is the folder as text::quotedPath presents it, shared by every message that names the
    // folder.
    return text::quotedPath(stories.folderPath);
}

QString characters(qsizetype count)
{
    // This chooses the Italian singular only for exactly one: 0 gives "0 caratteri".
    return count == 1 ? u"1 carattere"_s : u"%1 caratteri"_s.arg(count);
}

// Characters named one by one for a file; more are counted.
constexpr int longestCharacterList = 5;

QString unicodeNumber(char32_t character)
{
    // The number is padded to at least four hex digits, then upper-cased: 0xE9 gives "U+00E9",
    // 0x1F600 gives "U+1F600".
    return u"U+%1"_s.arg(uint(character), 4, 16, QChar(u'0')).toUpper();
}

// A character as the teacher can find it: its look between quotes, or in
// words where it shows nothing, and its Unicode number.
QString characterLook(char32_t character)
{
    const QString text = QString::fromUcs4(&character, 1);
    // Characters that draw nothing or only blank space are described in words, since quoting them
    // would show the teacher nothing.
    switch (QChar::category(character)) {
    case QChar::Other_Format:
    case QChar::Other_Control:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return u"un segno invisibile (%1)"_s.arg(unicodeNumber(character));
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        // A detached combining mark is drawn on a dotted circle (U+25CC) so that it has a base to
        // sit on and stays visible.
        return u"un accento staccato dalla sua lettera «%1» (%2)"_s.arg(u"\u25CC"_s + text,
                                                                        unicodeNumber(character));
    default:
        break;
    }
    // A compatibility decomposition into more than one character marks a ligature. For example,
    // U+0132 decomposes to "I" and "J".
    if (QChar::decompositionTag(character) == QChar::Compat
        && QChar::decomposition(character).size() > 1)
        return u"la legatura %1 (%2)"_s.arg(text::quoted(text), unicodeNumber(character));
    return u"%1 (%2)"_s.arg(text::quoted(text), unicodeNumber(character));
}

QString placeText(const CharacterPlace &place)
{
    // This gives the character's description followed by its place, e.g. "… alla riga 2, colonna
    // 5". Line and column count from 1.
    return u"%1 alla riga %2, colonna %3"_s.arg(
        characterLook(place.character), QString::number(place.line), QString::number(place.column));
}

// The plain letter a teacher can type in its place, when there is one.
QString plainLetter(char32_t character)
{
    // Compatibility decomposition splits off accents and other marks, so "ā" (U+0101) starts with
    // "a", which can then be suggested.
    const QString decomposed
        = QString::fromUcs4(&character, 1).normalized(QString::NormalizationForm_KD);
    const QChar first = decomposed.isEmpty() ? QChar() : decomposed.front();
    // Only an ASCII letter is suggested. A Greek or Cyrillic letter, or a symbol, gives an empty
    // result, and the message then asks for any keyboard character instead.
    return first.isLetter() && first.unicode() < 0x80 ? QString(first) : QString();
}

QString outsideCharsetReason(const LeftOutFile &file)
{
    const QList<CharacterPlace> &places = file.unusable;
    // A single character gets its own sentence with a concrete replacement. Several are listed
    // together.
    if (places.size() == 1) {
        const QString letter = plainLetter(places.front().character);
        return u"contiene un carattere che non si può usare, %1: sostituiscilo con %2 oppure "
               u"cancellalo"_s.arg(placeText(places.front()),
                                   letter.isEmpty() ? u"un carattere della tastiera"_s
                                                    : text::quoted(letter));
    }
    QStringList listed;
    for (qsizetype i = 0; i < std::min(places.size(), qsizetype(longestCharacterList)); ++i)
        listed << placeText(places[i]);
    // With 7 characters, 5 are described one by one, "e altri 2" is added, and the sentence gives
    // the total of 7.
    if (const qsizetype unlisted = places.size() - listed.size(); unlisted > 0)
        listed << (unlisted == 1 ? u"e un altro"_s : u"e altri %1"_s.arg(unlisted));
    return u"contiene %1 caratteri che non si possono usare: %2. Sostituiscili con caratteri "
           u"della tastiera oppure cancellali"_s.arg(QString::number(places.size()),
                                                     listed.join(u"; "_s));
}

QString reasonText(const LeftOutFile &file)
{
    // Each case returns a sentence fragment; leftOutLine adds the file name before it and the full
    // stop after it.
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
    case LeftOutReason::MixedEncoding:
        return u"mescola due codifiche di testo, e alcune lettere accentate si leggerebbero "
               u"male (come «Ã¨» al posto di «è»): aprilo, controlla le lettere accentate e "
               u"salvalo di nuovo scegliendo la codifica UTF-8"_s;
    case LeftOutReason::Empty:
        return u"è vuoto"_s;
    case LeftOutReason::TooShort:
        // The first arg fills %1 with the counted phrase, and the second fills %2 with the minimum
        // of 20.
        return u"è troppo corto: ha %1, ne servono almeno %2"_s.arg(characters(file.characters))
            .arg(shortestTeacherStory);
    case LeftOutReason::TooLong:
        // A count of 0 means readCopyText stopped at the byte limit without counting, so only
        // "molto più di" the maximum can be said.
        if (file.characters == 0)
            return u"è troppo lungo: ha molto più di %1 caratteri"_s.arg(longestTeacherStory);
        // For example, 440 characters in the editor with two "…" become 446 to copy, because each
        // "…" becomes three full stops. Both numbers are shown so the teacher can see why the file
        // is over 443.
        if (file.editorCharacters != 0 && file.editorCharacters != file.characters)
            return u"è troppo lungo: da copiare ha %1, anche se l'editor ne conta %2 (i puntini "
                   u"«…» si copiano come tre punti), al massimo se ne possono usare %3"_s.arg(
                       characters(file.characters), QString::number(file.editorCharacters),
                       QString::number(longestTeacherStory));
        return u"è troppo lungo: ha %1, al massimo se ne possono usare %2"_s
            .arg(characters(file.characters))
            .arg(longestTeacherStory);
    case LeftOutReason::OutsideCharset:
        return outsideCharsetReason(file);
    case LeftOutReason::NoRoom:
        return u"non c'è posto: le storie sono al massimo dieci"_s;
    }
    // This is reached only by a value outside the listed reasons.
    return {};
}

QString howToAddStories(const TeacherStories &stories)
{
    // The folder and the limits are filled in from the same constants that readCopyText enforces,
    // so the help text matches the checks.
    return u"Scrivi ogni storia in un file di testo semplice e mettilo nella cartella %1: "
           u"una storia per ogni file, con l'estensione .txt e da %2 a %3 caratteri. "
           u"Il nome del file diventa il titolo del pulsante (per esempio "
           u"«La gita al mare.txt»). Ogni a capo del file diventa uno spazio; se la prima "
           u"riga, senza punto alla fine, è seguita da una riga vuota, è il titolo: va sul pulsante al posto del nome "
           u"del file e non si copia (per esempio «San Martino», una riga vuota, poi i versi). "
           u"Le storie compaiono in ordine di nome, al massimo dieci. Poi chiudi e riapri "
           u"questa finestra."_s.arg(nativeFolder(stories), QString::number(shortestTeacherStory),
                                     QString::number(longestTeacherStory));
}

} // namespace

QString leftOutLine(const LeftOutFile &file)
{
    return text::quoted(file.fileName) + u": "_s + reasonText(file) + u'.';
}

QString leftOutSummary(const TeacherStories &stories)
{
    if (stories.leftOut.isEmpty())
        return {};
    // The singular and plural sentences differ in wording, not only in the number. In the plural,
    // the count fills %1 first and the folder fills %2 after it.
    return stories.leftOut.size() == 1
        ? u"Un file della cartella %1 è stato lasciato fuori. Qui sotto c'è il perché. Dopo "
          u"una correzione, chiudi e riapri la finestra."_s.arg(nativeFolder(stories))
        : u"%1 file della cartella %2 sono stati lasciati fuori. Qui sotto c'è il perché di "
          u"ognuno. Dopo una correzione, chiudi e riapri la finestra."_s.arg(stories.leftOut.size())
              .arg(nativeFolder(stories));
}

QString leftOutList(const TeacherStories &stories)
{
    QStringList lines;
    // At most 20 files are named. With 23 left out, 20 lines are followed by "- e altri 3 file.".
    const qsizetype listed = std::min(stories.leftOut.size(), qsizetype(longestLeftOutList));
    for (qsizetype i = 0; i < listed; ++i)
        lines << u"- "_s + leftOutLine(stories.leftOut[i]);
    if (const qsizetype unlisted = stories.leftOut.size() - listed; unlisted > 0)
        lines << u"- e altri %1 file."_s.arg(unlisted);
    return lines.join(u'\n');
}

QString leftOutMessage(const TeacherStories &stories)
{
    if (stories.leftOut.isEmpty())
        return {};
    // A blank line separates the summary from the list, as the message window shows them.
    return leftOutSummary(stories) + u"\n\n"_s + leftOutList(stories);
}

QString noStoriesText(const TeacherStories &stories)
{
    const QString folder = nativeFolder(stories);
    QString situation;
    // Every folder state has its own first sentence. StoryFiles reaches here when .txt files exist
    // but none could be used.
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
    // The situation is always followed by the same instructions on how to add stories.
    return situation + u"\n\n"_s + howToAddStories(stories);
}

} // namespace catalogue
