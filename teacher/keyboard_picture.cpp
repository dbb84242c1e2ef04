// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/keyboard_picture.h"

#include "text/quoted_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <array>

using namespace Qt::StringLiterals;

namespace teacher {

namespace {

// The keys as a picture of them shows them, each named by all it types
// (alone, with Shift, with AltGr; a letter's capital is added), and where
// each row starts from the left edge, in key widths.
struct KeyRow {
    QStringView keys; // separated by spaces
    // The row's left offset in key widths, which gives the staggered rows of a real keyboard.
    double start;
};
// The string is split on spaces; each resulting token is one key, listing the characters it types.
constexpr std::array<KeyRow, 4> keyRows{{
    {u"\\| 1! 2\" 3£ 4$ 5%€ 6& 7/ 8( 9) 0= '? ì^", 0.0},
    {u"q w e r t y u i o p èé[{ +*]}", 1.5},
    {u"a s d f g h j k l òç@ à°# ù§", 1.75},
    {u"<> z x c v b n m ,; .: -_", 1.25},
}};
// The space bar sits in the last row and spans from 4 to 10 key widths.
constexpr double spaceBarStart = 4;
constexpr double spaceBarWidth = 6;
constexpr double keyboardWidth = 14; // in key widths: the longest row, and a little
constexpr int keyboardRows = 5;

struct Key {
    QString types;
    double left; // in key widths
    int row;
    double width = 1;
};

const QList<Key> &keys()
{
    // The list is built once, on the first call, and shared by keyOf, layOutKeyboard and labelOf.
    static const QList<Key> all = [] {
        QList<Key> made;
        for (int row = 0; row < int(keyRows.size()); ++row) {
            double left = keyRows[row].start;
            for (const QStringView name : keyRows[row].keys.split(u' ')) {
                QString types = name.toString();
                // Only a single-letter token gains its capital, so "q" becomes "qQ". A token such
                // as "èé[{" stays as written, and È is found through its small letter in keyOf.
                if (types.size() == 1 && types.at(0).isLetter())
                    types += types.toUpper();
                made.append({types, left, row});
                left += 1;
            }
        }
        // The space bar is appended after all the rows, in row keyboardRows - 1. This keeps the
        // list never empty.
        made.append({u" "_s, spaceBarStart, keyboardRows - 1, spaceBarWidth});
        return made;
    }();
    return all;
}

// The key that types the character, or its small letter; -1 for none.
qsizetype keyOf(QChar c)
{
    // The character itself is tried first, then its lower case, and the first key that lists it
    // wins: È misses every key, then è is found on "èé[{".
    for (const QChar tried : {c, c.toLower()})
        for (qsizetype key = 0; key < keys().size(); ++key)
            if (keys()[key].types.contains(tried))
                return key;
    return -1;
}

QString labelOf(const Key &key)
{
    if (key.types == u" "_s)
        return u"spazio"_s;
    // Capitals on the letters, as the keys are printed; ò and the like stay small.
    const QChar plain = key.types.at(0);
    // "qQ" is labelled "Q"; "òç@" is labelled "ò" and "1!" is labelled "1".
    return plain >= u'a' && plain <= u'z' ? QString(plain.toUpper()) : QString(plain);
}

QColor between(const QColor &from, const QColor &to, double share)
{
    // Each of red, green and blue moves by share of the way between the two colours: 0 gives from
    // and 1 gives to.
    auto mix = [share](int a, int b) { return a + qRound((b - a) * share); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

} // namespace

KeyboardDrawing layOutKeyboard(const QRectF &area, const QList<LetterErrors> &letters,
                               const QFontMetricsF &metrics)
{
    // One entry per key, at the same index as keys(). A letter's counts are added to the key that
    // types it.
    QList<KeyErrors> errors(keys().size());
    for (const LetterErrors &letter : letters) {
        // A letter with no key counts in no key's share.
        const qsizetype key = keyOf(letter.letter.at(0));
        if (key < 0)
            continue;
        errors[key].met += letter.met;
        errors[key].wrong += letter.wrong;
    }
    // The worst key is the reddest; shares are compared without division.
    qsizetype worst = -1;
    // The comparison is strict, so a tie keeps the earlier key.
    for (qsizetype key = 0; key < errors.size(); ++key)
        if (errors[key].wrong > 0
            && (worst < 0
                || qint64(errors[key].wrong) * errors[worst].met
                    > qint64(errors[worst].wrong) * errors[key].met))
            worst = key;
    // worstShare is 0 only when no key is wrong. In that case no key takes the division below, so
    // that division never divides by zero.
    const double worstShare
        = worst < 0 ? 0 : double(errors[worst].wrong) / double(errors[worst].met);

    KeyboardDrawing keyboard;
    const double line = metrics.lineSpacing();
    // The legend takes two line spacings at the top of the area.
    keyboard.legendArea = QRectF(area.left(), area.top(), area.width(), 2 * line);
    keyboard.legend = worst < 0
        ? u"Nessun tasto sbagliato. Verde: usato; bianco: non serviva."_s
        : u"Più rosso, più sbagliato (%1: %2). Verde: mai sbagliato; bianco: non serviva."_s.arg(
            text::quoted(labelOf(keys()[worst])),
            timesText(errors[worst].wrong, errors[worst].met));
    const QRectF board = area.adjusted(0, keyboard.legendArea.height() + line / 4, 0, 0);
    // The key side is the smaller fit: a board 700 by 300 gives min(700/14, 300/5) = 50, so the
    // whole keyboard fits either way.
    const double unit = std::min(board.width() / keyboardWidth, board.height() / keyboardRows);
    // The keyboard is centred across the board and kept at its top.
    const QPointF origin(board.left() + (board.width() - unit * keyboardWidth) / 2, board.top());
    for (qsizetype index = 0; index < keys().size(); ++index) {
        const Key &key = keys()[index];
        const KeyErrors &keyErrors = errors[index];
        QColor fill = keyNeverMet;
        if (keyErrors.wrong > 0)
            fill = between(keyLeastWrong, keyMostWrong,
                           double(keyErrors.wrong) / double(keyErrors.met) / worstShare);
        else if (keyErrors.met > 0)
            fill = keyNeverWrong;
        const QRectF place(origin.x() + key.left * unit, origin.y() + key.row * unit,
                           key.width * unit, unit);
        // Each side is inset by a sixteenth of a key, which leaves a gap between neighbouring
        // keys.
        keyboard.keys.append({labelOf(key),
                              place.adjusted(unit / 16, unit / 16, -unit / 16, -unit / 16), fill,
                              keyErrors});
    }
    return keyboard;
}

void drawKeyboard(QPainter &painter, const QRectF &area, const QList<LetterErrors> &letters,
                  const QFont &font)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    // The metrics come from the painter's device, so the screen and the printer each measure in
    // their own units.
    const QFontMetricsF metrics(font, painter.device());
    const KeyboardDrawing keyboard = layOutKeyboard(area, letters, metrics);
    painter.setPen(Qt::black);
    painter.drawText(keyboard.legendArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     keyboard.legend);

    // The keys' letters fill half a key's height at most.
    const double keyHeight = keyboard.keys.front().place.height();
    QFont keyFont = font;
    // The font only ever shrinks: a 20-pixel key with 16-pixel text gives a factor of 0.625.
    keyFont.setPointSizeF(font.pointSizeF() * std::min(1.0, keyHeight / 2 / metrics.height()));
    painter.setFont(keyFont);
    const double radius = keyHeight / 8;
    for (const DrawnKey &key : keyboard.keys) {
        // The outline scales with the key but is never thinner than 1.
        painter.setPen(QPen(Qt::gray, std::max(1.0, keyHeight / 30)));
        painter.setBrush(key.fill);
        painter.drawRoundedRect(key.place, radius, radius);
        // Dark fills, such as the reddest keys, get white letters so the labels stay readable.
        painter.setPen(key.fill.lightnessF() < 0.5 ? Qt::white : Qt::black);
        painter.drawText(key.place, Qt::AlignCenter, key.label);
    }
    painter.restore();
}

KeyboardPicture::KeyboardPicture(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    // The Base role gives the picture the background of a view's content.
    setBackgroundRole(QPalette::Base);
}

void KeyboardPicture::setLetters(const QList<LetterErrors> &letters)
{
    shown = letters;
    // The new letters show on the next paint.
    update();
}

QRectF KeyboardPicture::drawingArea() const
{
    // The margin is a quarter of a line, so it grows with the font.
    const double margin = fontMetrics().lineSpacing() / 4.0;
    return QRectF(rect()).adjusted(margin, margin, -margin, -margin);
}

void KeyboardPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The widget's own font is used, so the picture follows the window's zoom.
    drawKeyboard(painter, drawingArea(), shown, font());
}

} // namespace teacher
