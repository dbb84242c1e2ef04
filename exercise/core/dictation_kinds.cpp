// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/dictation_kinds.h"

#include "exercise/core/edit_distance.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace exercise {

namespace {

struct KindWords {
    DictationErrorKind kind;
    QStringView name; // in the results and for the teacher
    QStringView one; // after "1"
    QStringView many; // after any other number
};

// One table for every way a kind is written.
constexpr std::array<KindWords, 11> kindWords{{
    {DictationErrorKind::Double, u"doppia", u"doppia", u"doppie"},
    {DictationErrorKind::Accent, u"accento", u"accento", u"accenti"},
    {DictationErrorKind::Apostrophe, u"apostrofo", u"apostrofo", u"apostrofi"},
    {DictationErrorKind::H, u"h", u"h", u"h"},
    {DictationErrorKind::Capital, u"maiuscola", u"maiuscola", u"maiuscole"},
    {DictationErrorKind::Punctuation, u"punteggiatura", u"segno di punteggiatura",
     u"segni di punteggiatura"},
    {DictationErrorKind::SplitOrJoined, u"parola staccata o unita", u"parola staccata o unita",
     u"parole staccate o unite"},
    {DictationErrorKind::WrongLetter, u"lettera sbagliata", u"lettera sbagliata",
     u"lettere sbagliate"},
    {DictationErrorKind::MissingOrExtraLetter, u"lettera mancante o in più",
     u"lettera mancante o in più", u"lettere mancanti o in più"},
    {DictationErrorKind::MissingWord, u"parola mancante", u"parola mancante", u"parole mancanti"},
    {DictationErrorKind::ExtraWord, u"parola in più", u"parola in più", u"parole in più"},
}};

const KindWords &wordsFor(DictationErrorKind kind)
{
    return *std::find_if(kindWords.begin(), kindWords.end(),
                         [kind](const KindWords &words) { return words.kind == kind; });
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == u'\'';
}

bool hasLetters(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The aspects a teacher looks at one by one. Each comes with what the word
// is without it; a pair that is equal once every aspect is taken away
// differs only in those aspects.
enum Aspect { Punctuation, Apostrophe, Accent, Capital, H, Double, aspectCount };

QString without(Aspect aspect, const QString &word)
{
    QString result;
    result.reserve(word.size());
    switch (aspect) {
    case Punctuation:
        for (QChar c : word) {
            if (isWordCharacter(c) || c == u' ')
                result.append(c);
        }
        return result.simplified();
    case Apostrophe:
        return QString(word).remove(u'\'');
    case Accent:
        for (QChar c : word.normalized(QString::NormalizationForm_D)) {
            if (!c.isMark())
                result.append(c);
        }
        return result.normalized(QString::NormalizationForm_C);
    case Capital:
        return word.toLower();
    case H:
        return QString(word).remove(QChar(u'h'), Qt::CaseInsensitive);
    case Double:
        for (QChar c : word) {
            if (result.isEmpty() || c != result.back() || !c.isLetter())
                result.append(c);
        }
        return result;
    case aspectCount:
        break;
    }
    return word;
}

// The word without every aspect but `kept`.
QString bare(const QString &word, int kept = aspectCount)
{
    QString result = word;
    for (int aspect = 0; aspect < aspectCount; ++aspect) {
        if (aspect != kept)
            result = without(Aspect(aspect), result);
    }
    return result;
}

// The pair still differs when every other aspect is taken away.
bool needs(Aspect aspect, const QString &right, const QString &written)
{
    return bare(right, aspect) != bare(written, aspect);
}

qsizetype wordCount(const QString &text)
{
    return text.split(u' ', Qt::SkipEmptyParts).size();
}

// "perche'": the keyboard's apostrophe for the accent it could not type.
// The pair is already known to differ in nothing but its aspects.
bool accentWrittenAsApostrophe(const QString &right, const QString &written)
{
    static const QString vowels = u"aeiouAEIOU"_s;
    QString plain;
    for (qsizetype i = 0; i < written.size(); ++i) {
        const bool endsWord = i + 1 == written.size() || !written[i + 1].isLetter();
        if (written[i] == u'\'' && i > 0 && vowels.contains(written[i - 1]) && endsWord)
            continue;
        plain.append(written[i]);
    }
    return plain != written && !right.contains(u'\'') && without(Accent, right) != right;
}

// "lalbero": the apostrophe between two letters left out, the words joined.
bool joinedOverApostrophe(const QString &right, const QString &written)
{
    bool between = false;
    for (qsizetype i = 1; i + 1 < right.size(); ++i)
        between
            = between || (right[i] == u'\'' && right[i - 1].isLetter() && right[i + 1].isLetter());
    return between && !written.contains(u'\'');
}

DictationErrorKind letterKind(const QString &right, const QString &written)
{
    const QString from = bare(right);
    const QString to = bare(written);
    // Only letters to add or take away, none to change.
    return editDistance(from, to) == std::abs(from.size() - to.size())
        ? DictationErrorKind::MissingOrExtraLetter
        : DictationErrorKind::WrongLetter;
}

} // namespace

QString dictationSpelling(QStringView word)
{
    QString spelling;
    spelling.reserve(word.size());
    for (QChar c : word) {
        switch (c.unicode()) {
        case u'«':
        case u'»':
        case u'“':
        case u'”':
        case u'„':
            spelling.append(u'"');
            break;
        case u'’':
        case u'‘':
            spelling.append(u'\'');
            break;
        case u'–':
        case u'—':
            spelling.append(u'-');
            break;
        case u'…':
            spelling.append(u"..."_s);
            break;
        default:
            spelling.append(c);
        }
    }
    return spelling;
}

QString dictationKindName(DictationErrorKind kind)
{
    return wordsFor(kind).name.toString();
}

DictationErrorKind dictationErrorKind(QStringView rightWord, QStringView writtenWord)
{
    const QString right = dictationSpelling(rightWord).simplified();
    const QString written = dictationSpelling(writtenWord).simplified();
    // Nothing or marks alone on one side: a word left out or added, unless
    // there are only marks on both.
    if (!hasLetters(written))
        return hasLetters(right) ? DictationErrorKind::MissingWord
                                 : DictationErrorKind::Punctuation;
    if (!hasLetters(right))
        return DictationErrorKind::ExtraWord;

    if (wordCount(right) != wordCount(written)) {
        // "casa ,": only a mark stood apart.
        if (without(Punctuation, right) == without(Punctuation, written))
            return DictationErrorKind::Punctuation;
        // "l albero", "qual'è": a space for the apostrophe, or the reverse.
        if (QString(right).replace(u'\'', u' ').simplified()
            == QString(written).replace(u'\'', u' ').simplified())
            return DictationErrorKind::Apostrophe;
        return DictationErrorKind::SplitOrJoined;
    }

    if (bare(right) != bare(written))
        return letterKind(right, written);
    if (accentWrittenAsApostrophe(right, written))
        return DictationErrorKind::Accent;
    if (needs(Apostrophe, right, written) && joinedOverApostrophe(right, written))
        return DictationErrorKind::SplitOrJoined;

    // Several aspects at once: the first in the order a teacher names them.
    static constexpr std::array<std::pair<Aspect, DictationErrorKind>, 6> named{{
        {Apostrophe, DictationErrorKind::Apostrophe},
        {H, DictationErrorKind::H},
        {Accent, DictationErrorKind::Accent},
        {Double, DictationErrorKind::Double},
        {Capital, DictationErrorKind::Capital},
        {Punctuation, DictationErrorKind::Punctuation},
    }};
    for (const auto &[aspect, kind] : named) {
        if (needs(aspect, right, written))
            return kind;
    }
    // Two aspects that each explain the pair alone ("hha" for "ha"): the
    // first that touches either word.
    for (const auto &[aspect, kind] : named) {
        if (without(aspect, right) != right || without(aspect, written) != written)
            return kind;
    }
    return DictationErrorKind::Punctuation;
}

QString kindCountsText(const DictationKindCounts &counts)
{
    QStringList parts;
    for (const auto &[kind, count] : counts) {
        const KindWords &words = wordsFor(kind);
        parts.append(QString::number(count) + u' '
                     + (count == 1 ? words.one : words.many).toString());
    }
    return parts.join(u", "_s);
}

QString errorCountText(int errorCount)
{
    if (errorCount == 0)
        return u"nessun errore"_s;
    return QString::number(errorCount) + (errorCount == 1 ? u" errore"_s : u" errori"_s);
}

} // namespace exercise
