// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of mistake in a dictation, in the words an Italian teacher uses
// with the red pen: each marked word is a pair (what the story has, what the
// child wrote there) and has one kind, decided from the pair alone.
//
// dictationSpelling    a word with the marks a voice cannot tell apart made
//                      one (« » “ ” as ", ’ as ', – — as -, … as ...)
// DictationErrorKind   the kinds, named by dictationKindName
// dictationErrorKind   the kind of a pair
// DictationKindCounts  how many words of each kind
// kindCountsText       the counts as a child reads them: "2 doppie, 1 accento"
// errorCountText       the total: "nessun errore", "1 errore", "3 errori"
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

namespace exercise {

// The child hears "aperte le virgolette", not which quotation mark: every one
// is right where the story has any.
QString dictationSpelling(QStringView word);

enum class DictationErrorKind {
    Double, // "doppia": a doubled letter written single, or a single one doubled
    Accent, // "accento": an accent left out, added, turned the other way
    Apostrophe, // "apostrofo": left out, added, or a space in its place
    H, // "h": an h left out or added
    Capital, // "maiuscola"
    Punctuation, // "punteggiatura": a mark left out, added or another one
    SplitOrJoined, // "parola staccata o unita": in vece, lalbero
    WrongLetter, // "lettera sbagliata"
    MissingOrExtraLetter, // "lettera mancante o in più"
    MissingWord, // "parola mancante"
    ExtraWord, // "parola in più"
};

QString dictationKindName(DictationErrorKind kind);

// `right` is the story's word and `written` what the child wrote for it; two
// words on one side, separated by a space, for words split or joined. An
// empty `right` is a word the story does not have, an empty `written` one the
// child left out. The pair differs.
DictationErrorKind dictationErrorKind(QStringView right, QStringView written);

// The largest count first; equal counts in the order of DictationErrorKind.
using DictationKindCounts = QList<std::pair<DictationErrorKind, int>>;

QString kindCountsText(const DictationKindCounts &counts);

QString errorCountText(int errorCount);

} // namespace exercise
