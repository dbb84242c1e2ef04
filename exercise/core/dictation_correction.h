// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's red pen: the child's dictation against the story, word by
// word.
//
// The two texts are lined up as words (separated by spaces or line breaks,
// their marks attached) with the fewest and smallest changes, so that one
// word left out does not put every later word out of place. Two words
// written as one ("lalbero", "apposto") or one written as two ("in vece")
// line up as one mistake.
//
// WordMark              right, wrong, missing, extra
// MarkedWord            one word of the correction, in the story's order
// correctDictation      the whole correction
// DictationCorrection   the marked words, the number of mistakes and how
//                       many of each kind
#pragma once

#include "exercise/core/dictation_kinds.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace exercise {

enum class WordMark {
    Right, // as the story has it
    Wrong, // written otherwise: red, with the right word above in green
    Missing, // left out: the story's word inserted in green
    Extra, // not in the story: struck through
};

struct MarkedWord {
    WordMark mark = WordMark::Right;
    // The story's word as the story writes it; two words, one space apart,
    // where the child joined them. Empty for an extra word.
    QString right;
    // What the child wrote there; two words, one space apart, where the
    // child split one. Empty for a missing word.
    QString written;
    // Every word but a right one has a kind.
    std::optional<DictationErrorKind> kind;

    friend bool operator==(const MarkedWord &, const MarkedWord &) = default;
};

struct DictationCorrection {
    QList<MarkedWord> words;

    // The words that are not right: wrong, missing and extra ones.
    int errorCount() const;
    DictationKindCounts kindCounts() const;
};

// Quotation marks, apostrophes and dashes count as the same whichever of
// their forms the child typed (see dictationSpelling); case, accents and
// every other mark count as written.
DictationCorrection correctDictation(QStringView story, QStringView written);

} // namespace exercise
