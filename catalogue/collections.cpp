// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/collections.h"

#include <QStringView>

#include <optional>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace catalogue {
namespace {

// Passing the length copies exactly the view's characters into an owning QString, so the view need
// not end in a null character.
QString toQString(std::u16string_view text)
{
    return QStringView(text.data(), qsizetype(text.size())).toString();
}

// When the text is empty or only spaces, npos selects offset 0 and the text is kept whole. Only
// the first line loses its indent: "   Ab\r  cd" becomes "Ab\r  cd".
QString printFirstLineWithoutIndent(std::u16string_view printVersion)
{
    const auto firstText = printVersion.find_first_not_of(u' ');
    return toQString(printVersion.substr(firstText == std::u16string_view::npos ? 0 : firstText));
}

// A set collectionFirstLine replaces everything before the first \r. The \r and the lines after it
// are kept. Without any \r, the result is collectionFirstLine alone.
QString collectionVersion(const StoryText &text)
{
    if (text.collectionFirstLine.empty())
        return printFirstLineWithoutIndent(text.printVersion);
    const auto firstBreak = text.printVersion.find(u'\r');
    const auto rest = firstBreak == std::u16string_view::npos
        ? std::u16string_view()
        : text.printVersion.substr(firstBreak);
    return toQString(text.collectionFirstLine) + toQString(rest);
}

// The strings point at static literals. Stories is a function so that a story table is read only
// when its collection is built.
struct CollectionHeading {
    const char16_t *windowName;
    const char16_t *windowCaption;
    const char16_t *menuButtonName;
    const char16_t *menuButtonCaption;
    const char16_t *fileNamePrefix;
    const char16_t *singleStoryHeader;
    const char16_t *collectionHeader;
    const StoryTexts &(*stories)();
};

// This order fixes the order of windowNames() and the slots of the cache in collection().
const CollectionHeading headings[] = {
    {pinocchioWindow, u"P I N O C C H I O di FERRANDOLI", u"cmdPinocchio", u"PINOCCHIO",
     u"c:\\storia", u"STORIE DI PINOCCHIO", u"STORIE DI PINOCCHIO", pinocchioStories},
    {tigerWindow, u"LE DUE TIGRI  di BRUMANDI", u"Command1", u"BRUMANDI", u"c:\\tigri_storia",
     u"LE DUE TIGRI  di BRUMANDI", u"LE DUE TIGRI di BRUMANDI", tigerStories},
    {childrenWindow, u"STORIE SCRITTE DAI BAMBINI", u"Command2", u"STORIE DEI BAMBINI",
     u"c:\\MAT_storia", u"LE STORIE DEI BAMBINI", u"LE STORIE DEI BAMBINI", childrenStories},
    {wishWindow, u"L'ERBA VOGLIO", u"Command3", u"L'ERBA VOGLIO", u"c:\\VOGLIO_storia",
     u"LE STORIE DEI BAMBINI", u"LE STORIE DEI BAMBINI", wishStories},
};

StoryCollection build(const CollectionHeading &heading)
{
    StoryCollection collection{
        QString::fromUtf16(heading.windowName),
        QString::fromUtf16(heading.windowCaption),
        {QString::fromUtf16(heading.menuButtonName), QString::fromUtf16(heading.menuButtonCaption)},
        QString::fromUtf16(heading.fileNamePrefix),
        QString::fromUtf16(heading.singleStoryHeader),
        QString::fromUtf16(heading.collectionHeader),
        {},
    };
    const StoryTexts &texts = heading.stories();
    // Numbers start at 1. For the tigers' story 3 the file name is c:\tigri_storia3.txt.
    for (int index = 0; index < storiesPerCollection; ++index) {
        const StoryText &text = texts[index];
        const qint16 number = qint16(index + 1);
        // The fields follow Story's declaration order, so a new field there must be placed here at
        // the same position.
        collection.stories[index] = Story{
            number,
            storyButtonNames()[index],
            toQString(text.buttonCaption),
            collection.fileNamePrefix + QString::number(number) + u".txt"_s,
            toQString(text.copyText),
            toQString(text.printVersion),
            collectionVersion(text),
            toQString(text.fileVersion.empty() ? text.copyText : text.fileVersion),
        };
    }
    return collection;
}

} // namespace

const QStringList &windowNames()
{
    // The lambda runs once, on the first call, and later calls return the same list.
    static const QStringList names = [] {
        QStringList fromHeadings;
        for (const CollectionHeading &heading : headings)
            fromHeadings << QString::fromUtf16(heading.windowName);
        return fromHeadings;
    }();
    return names;
}

const std::array<QString, storiesPerCollection> &storyButtonNames()
{
    static const std::array<QString, storiesPerCollection> names{
        u"Command1"_s,  u"c1parla"_s,  u"c2nome"_s,     u"c3grillo"_s, u"c4pulcino"_s,
        u"c5colombo"_s, u"c6mangia"_s, u"c7medicina"_s, u"c8faine"_s,  u"c9bambino"_s,
    };
    return names;
}

namespace {

std::size_t headingIndex(QStringView windowName)
{
    for (std::size_t index = 0; index < std::size(headings); ++index)
        if (windowName == QStringView(headings[index].windowName))
            return index;
    // An unknown window name reaches every caller below as std::invalid_argument, never as an
    // out-of-range index.
    throw std::invalid_argument("no story collection for this window name");
}

} // namespace

const StoryCollection &collection(QStringView windowName)
{
    // A collection is built only on its first request. The returned reference stays valid
    // afterwards, since a filled slot is never assigned again.
    static std::array<std::optional<StoryCollection>, std::size(headings)> built;
    const std::size_t index = headingIndex(windowName);
    if (!built[index])
        built[index] = build(headings[index]);
    return *built[index];
}

// Reads the heading alone and builds no stories. It throws like collection() for an unknown name.
MenuButton menuButton(QStringView windowName)
{
    const CollectionHeading &heading = headings[headingIndex(windowName)];
    return {QString::fromUtf16(heading.menuButtonName),
            QString::fromUtf16(heading.menuButtonCaption)};
}

} // namespace catalogue
