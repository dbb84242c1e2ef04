// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/error_tables.h"

#include "text/letter_pair.h"

using namespace Qt::StringLiterals;

namespace teacher {

namespace {

QString times(int count)
{
    // The singular is used only for 1, so 0 gives "0 volte".
    return count == 1 ? u"1 volta"_s : u"%1 volte"_s.arg(count);
}

// "e 2 volte, é 1 volta"
QString eachTimes(const NamedCounts &counts)
{
    // Parts are joined with ", ". An empty list gives an empty string, which leaves an empty cell.
    QStringList parts;
    for (const auto &[name, count] : counts)
        parts << name + u' ' + times(count);
    return parts.join(u", "_s);
}

} // namespace

output::Table wrongLettersTable(const ChildErrors &errors)
{
    output::Table table{{u"Lettera"_s, u"Sbagliata"_s, u"Scritto al suo posto"_s}, {}};
    // Rows come from mostWrongLetters, so there are at most wrongLettersShown of them and possibly
    // none.
    for (const LetterErrors &letter : mostWrongLetters(errors))
        table.rows << QStringList{text::letterName(letter.letter),
                                  timesText(letter.wrong, letter.met),
                                  eachTimes(letter.typedInstead)};
    return table;
}

QString lettersNote(const ChildErrors &errors)
{
    // With no exercises there is nothing to explain, so there is no note.
    if (errors.exercises == 0)
        return {};
    if (errors.lettersKnown == 0)
        return u"Lettere e tastiera: gli ultimi esercizi sono su storie di cui il programma non "
               u"ha il testo."_s;
    QString note;
    // With 12 known of 20 exercises this gives "contano 12 esercizi su 20".
    if (errors.lettersKnown < errors.exercises)
        note = u"Lettere e tastiera contano %1 esercizi su %2: gli altri sono su storie di cui il "
               u"programma non ha il testo."_s.arg(errors.lettersKnown)
                   .arg(errors.exercises);
    // When no letter qualifies, this sentence is appended after the partial-count note, separated
    // by a space, or stands alone.
    if (mostWrongLetters(errors).isEmpty())
        note = (note.isEmpty() ? QString() : note + u' ')
            + u"Nessuna lettera sbagliata tra quelle scritte almeno %1 volte."_s.arg(
                lettersMetAtLeast);
    return note;
}

output::Table classErrorsTable(const ClassErrors &errors)
{
    output::Table table{{u"Tipo di errore"_s, u"Volte"_s, u"Chi lo fa più spesso"_s}, {}};
    for (const ClassKind &kind : errors.kinds)
        table.rows << QStringList{kind.kind, timesText(kind.count, errors.total),
                                  eachTimes(kind.children)};
    return table;
}

} // namespace teacher
