// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/copy_errors.h"

#include "exercise/core/copy_check.h"
#include "text/letter_pair.h"

#include <QPointF>

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace exercise {

namespace {

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'’';
}

bool isPunctuation(QChar c)
{
    return c.isPunct() || c.isSymbol();
}

// The letter without its accent, in lower case.
QChar baseLetter(QChar c)
{
    return QString(c).normalized(QString::NormalizationForm_D).at(0).toLower();
}

// Letters a child mixes up by their shape or their sound.
bool looksAlike(QChar a, QChar b)
{
    static const std::array<std::pair<char16_t, char16_t>, 7> pairs{{
        {u'b', u'd'},
        {u'p', u'q'},
        {u'm', u'n'},
        {u'u', u'n'},
        {u'a', u'o'},
        {u'e', u'a'},
        {u'f', u't'},
    }};
    const QChar x = a.toLower();
    const QChar y = b.toLower();
    return std::any_of(pairs.begin(), pairs.end(), [x, y](const auto &pair) {
        return (x == pair.first && y == pair.second) || (x == pair.second && y == pair.first);
    });
}

// The rows of the Italian keyboard, each key named by what it types alone,
// and how far each row starts from the left edge, in key widths.
struct KeyRow {
    QStringView keys;
    double start;
};
constexpr std::array<KeyRow, 4> keyRows{{
    {u"\\1234567890'ì", 0.0},
    {u"qwertyuiopè+", 1.5},
    {u"asdfghjklòàù", 1.75},
    {u"<zxcvbnm,.-", 1.25},
}};

// The centre of the key, in key widths, when the keyboard has it.
std::optional<QPointF> keyCentre(const QString &key)
{
    if (key.size() != 1)
        return std::nullopt;
    for (int row = 0; row < int(keyRows.size()); ++row) {
        const qsizetype column = keyRows[row].keys.indexOf(key.at(0));
        if (column >= 0)
            return QPointF(keyRows[row].start + double(column) + 0.5, row);
    }
    return std::nullopt;
}

// The key whose press gives c last, named by what it types alone.
QString keyOf(QChar c, const KeyboardLayout &layout)
{
    const std::optional<KeySequence> keys = layout.keysFor(c);
    return keys && !keys->isEmpty() ? keys->last().key : QString();
}

bool neighbourKeys(QChar a, QChar b, const KeyboardLayout &layout)
{
    const std::optional<QPointF> first = keyCentre(keyOf(a, layout));
    const std::optional<QPointF> second = keyCentre(keyOf(b, layout));
    if (!first || !second || *first == *second)
        return false;
    const QPointF apart = *first - *second;
    // Beside it in its row, or touching it in the row above or below.
    return std::abs(apart.y()) <= 1 && std::abs(apart.x()) <= 1;
}

} // namespace

CopyError copyErrorOf(const QString &story, const QString &typed)
{
    const qsizetype wrong = nextCharacterToCopy(story, typed);
    CopyError error{story.mid(wrong, 1), typed.mid(wrong)};
    // The next character of the story typed in its place: this one was
    // left out.
    if (error.typed.size() == 1 && error.typed == story.mid(wrong + 1, 1))
        error.typed.clear();
    return error;
}

ErrorKind kindOf(const CopyError &error, const KeyboardLayout &layout)
{
    const QChar expected = error.expected.isEmpty() ? QChar() : error.expected.at(0);
    const QChar typed = error.typed.isEmpty() ? QChar() : error.typed.at(0);
    if (expected == u' ' || typed == u' ')
        return ErrorKind::Space;
    if (isApostrophe(expected) || isApostrophe(typed))
        return ErrorKind::Apostrophe;
    if (expected.isLetter() && typed.isLetter()) {
        if (expected.toLower() != typed.toLower() && baseLetter(expected) == baseLetter(typed))
            return ErrorKind::Accent;
        if (expected.toLower() == typed.toLower())
            return ErrorKind::Capital;
    }
    if (isPunctuation(expected) || isPunctuation(typed))
        return ErrorKind::Punctuation;
    if (looksAlike(expected, typed))
        return ErrorKind::LookAlike;
    if (!expected.isNull() && !typed.isNull() && neighbourKeys(expected, typed, layout))
        return ErrorKind::NeighbourKey;
    return ErrorKind::OtherLetter;
}

QString errorKindName(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::Space:
        return u"spazio"_s;
    case ErrorKind::Apostrophe:
        return u"apostrofo"_s;
    case ErrorKind::Accent:
        return u"accento"_s;
    case ErrorKind::Capital:
        return u"maiuscola"_s;
    case ErrorKind::Punctuation:
        return u"punteggiatura"_s;
    case ErrorKind::LookAlike:
        return u"lettera simile"_s;
    case ErrorKind::NeighbourKey:
        return u"tasto vicino"_s;
    case ErrorKind::OtherLetter:
        break;
    }
    return u"altra lettera"_s;
}

void ErrorTally::add(const CopyError &error, ErrorKind kind)
{
    ++kinds[kind];
    ++letters[{error.expected, error.typed.left(1)}];
}

namespace {

// The largest count first; ties keep the map's order.
template <typename Key> NamedCounts byCount(const QMap<Key, int> &counts, auto name)
{
    NamedCounts named;
    for (auto entry = counts.cbegin(); entry != counts.cend(); ++entry)
        named.append({name(entry.key()), entry.value()});
    std::stable_sort(named.begin(), named.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    return named;
}

} // namespace

NamedCounts ErrorTally::kindCounts() const
{
    return byCount(kinds, errorKindName);
}

NamedCounts ErrorTally::letterCounts() const
{
    return byCount(letters, [](const std::pair<QString, QString> &pair) {
        return text::letterPairName({pair.first, pair.second});
    });
}

} // namespace exercise
