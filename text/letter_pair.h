// SPDX-License-Identifier: GPL-3.0-or-later
// One wrong letter as a teacher reads it in the results: "è→e", what the
// story has, then what was typed in its place. A space is "spazio", and a
// side with no character (a character left out, or typed past the story's
// end) is "niente". Written by the copy check, read back by the teacher's
// window. Qt Core only.
//
// letterPairName  the pair, named
// letterPairOf    the pair back from its name; nothing for a name that is
//                 no pair's
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace text {

struct LetterPair {
    QString expected; // one character, or empty
    QString typed; // one character, or empty

    friend bool operator==(const LetterPair &, const LetterPair &) = default;
};

// The name of one side: "spazio", "niente" or the character itself.
QString letterName(const QString &character);

QString letterPairName(const LetterPair &pair);

std::optional<LetterPair> letterPairOf(QStringView name);

} // namespace text
