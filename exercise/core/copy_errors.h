// SPDX-License-Identifier: GPL-3.0-or-later
// What went wrong in a copy, in the words an Italian teacher uses when
// correcting: each counted error is a pair (what the story has, what the
// child typed there) and has one kind, decided from the pair alone.
//
// CopyError      the pair of one counted error
// copyErrorOf    the pair, from the story and the typing box's text
// ErrorKind      the kinds, named in Italian by errorKindName
// kindOf         the kind of a pair, on the keyboard in use
// ErrorTally     the errors of one exercise, kind by kind and letter by
//                letter, the most frequent first
#pragma once

#include "exercise/core/typing_help.h"

#include <QList>
#include <QMap>
#include <QString>

namespace exercise {

struct CopyError {
    // The story's character where the typing went wrong; empty when more was
    // typed than the story holds.
    QString expected;
    // What was typed in its place; empty when the child left it out and went
    // on with the next one.
    QString typed;

    friend bool operator==(const CopyError &, const CopyError &) = default;
};

// The pair for a typing box whose text is not the story's beginning.
CopyError copyErrorOf(const QString &story, const QString &typed);

// In the order a teacher looks for them: the first that fits is the kind.
enum class ErrorKind {
    Space, // "spazio": a space left out, doubled, or where none goes
    Apostrophe, // "apostrofo": ’ or ' left out or replaced
    Accent, // "accento": the same letter with another accent or none
    Capital, // "maiuscola": the same letter in the other case
    Punctuation, // "punteggiatura"
    LookAlike, // "lettera simile": b/d, p/q, m/n, u/n, a/o, e/a, f/t
    NeighbourKey, // "tasto vicino": the key beside the right one
    OtherLetter, // "altra lettera"
};

QString errorKindName(ErrorKind kind);

ErrorKind kindOf(const CopyError &error, const KeyboardLayout &layout);

// What was counted, by name: ("accento", 2), ("maiuscola", 1).
using NamedCounts = QList<std::pair<QString, int>>;

class ErrorTally {
public:
    void add(const CopyError &error, ErrorKind kind);
    bool isEmpty() const { return kinds.isEmpty(); }

    // Named by errorKindName.
    NamedCounts kindCounts() const;
    // Named "è→e": what the story has, then what was typed instead
    // (text/letter_pair.h).
    NamedCounts letterCounts() const;

private:
    QMap<ErrorKind, int> kinds;
    QMap<std::pair<QString, QString>, int> letters;
};

} // namespace exercise
