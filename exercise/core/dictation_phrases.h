// SPDX-License-Identifier: GPL-3.0-or-later
// A story as a teacher dictates it: phrase by phrase, each mark said by its
// Italian name.
//
// The phrases follow the story's sentences and lines; within one, the cuts
// fall at the pauses (commas, colons, semicolons, a dash that opens a line
// of dialogue), and pauses close together are read as one phrase, up to
// longestPhraseWords words. A stretch longer than that without a pause is
// cut between words into nearly even parts, not after an article, a
// preposition or a conjunction where it can be helped.
//
// In the spoken text each mark is named: "virgola", "punto", "punto e a
// capo" (a full stop at the end of a line with more text after it), "due
// punti", "punto e virgola", "punto esclamativo", "punto interrogativo",
// "puntini di sospensione", "aperte le virgolette" / "chiuse le virgolette"
// (« », “ ”, and " by where it stands), "aperta parentesi" / "chiusa
// parentesi", "trattino". The name of a pause is followed by a comma, that
// of a full stop by a full stop, so that the voice stops there as a teacher
// does. The apostrophe is not named: "l'albero" is read as a word.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace exercise {

inline constexpr int longestPhraseWords = 8;

struct DictationPhrase {
    // The phrase as the story writes it, its words one space apart: what is
    // shown and what the child's text is held against.
    QString text;
    // What the voice reads.
    QString spoken;

    friend bool operator==(const DictationPhrase &, const DictationPhrase &) = default;
};

// Line breaks in the story end a line of a poem or a paragraph; the phrases
// do not keep them.
QList<DictationPhrase> dictationPhrases(QStringView story);

} // namespace exercise
