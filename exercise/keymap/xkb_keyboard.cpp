// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/keymap/xkb_keyboard.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QRegularExpression>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xkbcommon/xkbcommon-x11.h>
#endif
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <bit>
#include <clocale>
#include <span>

using namespace Qt::StringLiterals;

namespace exercise {
namespace {

// One deleter for every libxkbcommon object used here, so each Xkb<T> is released through its own
// unref call when it goes out of scope.
struct XkbFree {
    void operator()(xkb_context *context) const { xkb_context_unref(context); }
    void operator()(xkb_keymap *keymap) const { xkb_keymap_unref(keymap); }
    void operator()(xkb_state *state) const { xkb_state_unref(state); }
    void operator()(xkb_compose_table *table) const { xkb_compose_table_unref(table); }
    void operator()(xkb_compose_state *state) const { xkb_compose_state_unref(state); }
};
template <typename T> using Xkb = std::unique_ptr<T, XkbFree>;

// Null when libxkbcommon cannot make a context; every caller then gives back no layout.
Xkb<xkb_context> newContext()
{
    Xkb<xkb_context> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    // A layout that is not there is answered with the built-in one, not
    // with lines on the terminal.
    if (context)
        xkb_context_set_log_level(context.get(), XKB_LOG_LEVEL_CRITICAL);
    return context;
}

// The keys of the main block that a child finds in the same places on every
// keyboard, not the keypad or the media keys, whose extra characters (a € on
// a key of some laptops) the help could not point to.
bool isTypingKey(const char *name)
{
    // XKB's key names: the tilde key, the rows E, D, C and B of the main block, backslash, the key
    // beside left Shift and the space bar. Static, so the pattern is compiled once.
    static const QRegularExpression typingKeys(
        u"^(TLDE|AE\\d\\d|AD\\d\\d|AC\\d\\d|AB\\d\\d|BKSL|LSGT|SPCE)$"_s);
    // A keycode the keymap leaves unnamed has a null name and counts as no typing key.
    return name && typingKeys.match(QLatin1StringView(name)).hasMatch();
}

bool isDeadKey(xkb_keysym_t keysym)
{
    // Relies on libxkbcommon numbering the dead keysyms in one run, from dead_grave to dead_greek.
    return keysym >= XKB_KEY_dead_grave && keysym <= XKB_KEY_dead_greek;
}

// The character a key is known by: what it types alone, or for a dead key
// the accent printed on it.
QString keyName(xkb_keysym_t plain)
{
    static const QHash<xkb_keysym_t, QString> accents{
        {XKB_KEY_dead_grave, u"`"_s},      {XKB_KEY_dead_acute, u"´"_s},
        {XKB_KEY_dead_circumflex, u"^"_s}, {XKB_KEY_dead_tilde, u"~"_s},
        {XKB_KEY_dead_diaeresis, u"¨"_s},  {XKB_KEY_dead_cedilla, u"¸"_s},
        {XKB_KEY_dead_abovering, u"°"_s},  {XKB_KEY_dead_caron, u"ˇ"_s},
        {XKB_KEY_dead_breve, u"˘"_s},
    };
    // A dead key missing from the table gets an empty name, and readKeys then skips its whole key.
    if (isDeadKey(plain))
        return accents.value(plain);
    const char32_t character = xkb_keysym_to_utf32(plain);
    // Keysyms with no character give 0 here; they, the other control characters and DEL have no
    // printable name. The space bar alone keeps a space.
    if (character <= u' ' || character == 0x7F)
        return character == u' ' ? u" "_s : QString();
    return QString::fromUcs4(&character, 1);
}

// The mask of a modifier; none when the keymap does not have it.
xkb_mod_mask_t modifierMask(xkb_keymap *keymap, const char *name)
{
    const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap, name);
    // An unknown name gives XKB_MOD_INVALID, which is not below 32, so the mask is 0 and no level
    // can be chosen through that modifier.
    return index < 32 ? 1u << index : 0;
}

// One for each Shift and each AltGr in the sequence; for example, AltGr with Shift and B, then E,
// counts 2.
int modifierCount(const KeySequence &keys)
{
    int count = 0;
    for (const KeyPress &press : keys)
        count += int(press.altGr) + int(press.shift);
    return count;
}

// Keeps the way with the fewest presses, then the fewest modifiers.
void keepSimplest(QHash<QChar, KeySequence> &ways, QChar c, const KeySequence &keys)
{
    // On equal presses and equal modifiers the way found first stays, so the one-key è of the
    // Italian layout is never replaced by a dead-key pair.
    const auto known = ways.constFind(c);
    if (known == ways.constEnd() || keys.size() < known->size()
        || (keys.size() == known->size() && modifierCount(keys) < modifierCount(*known)))
        ways.insert(c, keys);
}

// Answers keysFor from ways, a table filled once in the constructor: first every key and level,
// then what each dead key composes with another key. The keymap and compose table are only read
// while it is being built, so the caller may free them afterwards.
class XkbKeyboard : public KeyboardLayout {
public:
    XkbKeyboard(xkb_keymap *keymap, xkb_layout_index_t layout, xkb_compose_table *compose)
    {
        // readKeys has to run first, because readDeadKeys pairs the presses it fills in.
        readKeys(keymap, layout);
        if (compose)
            readDeadKeys(compose);
    }

    std::optional<KeySequence> keysFor(QChar c) const override
    {
        const auto found = ways.constFind(c);
        // A character that no key or dead-key pair makes has no way: nullopt.
        if (found == ways.constEnd())
            return std::nullopt;
        return *found;
    }

private:
    // Every key and level that Shift and AltGr reach, and what each types.
    void readKeys(xkb_keymap *keymap, xkb_layout_index_t layout)
    {
        // Mask 0 when the keymap has no Shift, and then no level that needs it can be used.
        const xkb_mod_mask_t shift = modifierMask(keymap, XKB_MOD_NAME_SHIFT);
        // AltGr chooses the third level, which the keymaps put on Mod5.
        const xkb_mod_mask_t altGr = modifierMask(keymap, "Mod5");
        for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap);
             key <= xkb_keymap_max_keycode(keymap); ++key) {
            const xkb_keysym_t *syms = nullptr;
            // Level 0 has to give exactly one keysym, because that keysym names the key in the
            // help; keys with none or with several are left out.
            if (!isTypingKey(xkb_keymap_key_get_name(keymap, key))
                || xkb_keymap_key_get_syms_by_level(keymap, key, layout, 0, &syms) != 1)
                continue;
            const QString name = keyName(syms[0]);
            if (name.isEmpty())
                continue;
            const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, key, layout);
            for (xkb_level_index_t level = 0; level < levels; ++level) {
                if (xkb_keymap_key_get_syms_by_level(keymap, key, layout, level, &syms) != 1)
                    continue;
                // xkb_keymap_key_get_mods_for_level writes at most this many masks and returns how
                // many it wrote.
                xkb_mod_mask_t masks[16];
                const size_t maskCount = xkb_keymap_key_get_mods_for_level(
                    keymap, key, layout, level, masks, std::size(masks));
                // Levels that can be reached only with some other modifier, such as Control, have
                // no allowed mask and are skipped.
                const std::optional<xkb_mod_mask_t> mask
                    = simplestMask({masks, maskCount}, shift | altGr);
                if (!mask)
                    continue;
                // Every level is named after the key's level-0 character, so a capital on the
                // Shift level is told as Shift with the key that shows the small letter.
                addKey(syms[0], KeyPress{bool(*mask & altGr), bool(*mask & shift), name});
            }
        }
    }

    // Of the masks made only of allowed bits, keeps the one with the fewest bits; on a tie the
    // first one listed stays. An empty mask, which is level 0, wins with zero bits.
    static std::optional<xkb_mod_mask_t> simplestMask(std::span<const xkb_mod_mask_t> masks,
                                                      xkb_mod_mask_t allowed)
    {
        std::optional<xkb_mod_mask_t> simplest;
        for (xkb_mod_mask_t mask : masks)
            if ((mask & ~allowed) == 0
                && (!simplest || std::popcount(mask) < std::popcount(*simplest)))
                simplest = mask;
        return simplest;
    }

    void addKey(xkb_keysym_t keysym, const KeyPress &press)
    {
        const auto known = presses.constFind(keysym);
        // A keysym found on several keys keeps the press with the fewest modifiers; on a tie the
        // lower keycode, met first, stays.
        if (known != presses.constEnd() && modifierCount({*known}) <= modifierCount({press}))
            return;
        presses.insert(keysym, press);
        // Dead keysyms are still stored in presses for readDeadKeys, but they have no character
        // (0). Characters above 0xFFFF do not fit in a QChar. Neither gets a way.
        const char32_t character = xkb_keysym_to_utf32(keysym);
        if (character > 0 && character <= 0xFFFF)
            keepSimplest(ways, QChar(char16_t(character)), {press});
    }

    // What each dead key makes with each key after it, as the compose table
    // that the input method follows gives it.
    void readDeadKeys(xkb_compose_table *table)
    {
        // One compose state, reset before each pair.
        const Xkb<xkb_compose_state> compose(
            xkb_compose_state_new(table, XKB_COMPOSE_STATE_NO_FLAGS));
        // Every press, dead keys included, is tried after each dead key, so a dead key followed by
        // itself or by space can give the bare accent.
        for (auto dead = presses.constBegin(); dead != presses.constEnd(); ++dead) {
            if (!isDeadKey(dead.key()))
                continue;
            for (auto next = presses.constBegin(); next != presses.constEnd(); ++next) {
                xkb_compose_state_reset(compose.get());
                xkb_compose_state_feed(compose.get(), dead.key());
                xkb_compose_state_feed(compose.get(), next.key());
                // Pairs that are still composing, that are cancelled or that compose nothing are
                // skipped.
                if (xkb_compose_state_get_status(compose.get()) != XKB_COMPOSE_COMPOSED)
                    continue;
                char utf8[16];
                // The call returns the full length the text needs and truncates what it writes to
                // the buffer; the clamp to 15 keeps the read inside the bytes actually written.
                const int length = xkb_compose_state_get_utf8(compose.get(), utf8, sizeof utf8);
                const QString composed = QString::fromUtf8(utf8, std::min(length, 15));
                // Only a result of one UTF-16 unit is kept, since ways is keyed by QChar.
                if (composed.size() == 1)
                    keepSimplest(ways, composed.front(), {dead.value(), next.value()});
            }
        }
    }

    QHash<xkb_keysym_t, KeyPress> presses;
    QHash<QChar, KeySequence> ways;
};

Xkb<xkb_compose_table> composeTable(xkb_context *context)
{
    // Asks for the current LC_CTYPE without changing it; "C" when it cannot be told.
    const char *locale = std::setlocale(LC_CTYPE, nullptr);
    Xkb<xkb_compose_table> table(xkb_compose_table_new_from_locale(context, locale ? locale : "C",
                                                                   XKB_COMPOSE_COMPILE_NO_FLAGS));
    if (!table) // a locale without a table of its own: the common one
        table.reset(
            xkb_compose_table_new_from_locale(context, "C.UTF-8", XKB_COMPOSE_COMPILE_NO_FLAGS));
    return table;
}

// The context, keymap and compose table are released on return, after XkbKeyboard has copied what
// it needs; layout 0 is the first layout the names give.
std::unique_ptr<KeyboardLayout> layoutFromNames(const xkb_rule_names &names)
{
    const Xkb<xkb_context> context = newContext();
    if (!context)
        return nullptr;
    const Xkb<xkb_keymap> keymap(
        xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap)
        return nullptr;
    const Xkb<xkb_compose_table> compose = composeTable(context.get());
    return std::make_unique<XkbKeyboard>(keymap.get(), 0, compose.get());
}

#if QT_CONFIG(xcb)
// The keymap that the X server holds for the core keyboard, read through the connection Qt already
// has open. Null when not on X, when the XKB extension cannot be set up, or when any step fails.
std::unique_ptr<KeyboardLayout> x11KeyboardLayout()
{
    // qGuiApp is null when there is no QGuiApplication, and then there is no connection either.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection
        || !xkb_x11_setup_xkb_extension(
            connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        return nullptr;
    const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    const Xkb<xkb_context> context = newContext();
    if (device < 0 || !context)
        return nullptr;
    const Xkb<xkb_keymap> keymap(xkb_x11_keymap_new_from_device(context.get(), connection, device,
                                                                XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap)
        return nullptr;
    const Xkb<xkb_state> state(xkb_x11_state_new_from_device(keymap.get(), connection, device));
    // The group that is in effect now, so with several layouts set up the help follows the one
    // being typed with; 0 when the state cannot be read.
    const xkb_layout_index_t layout
        = state ? xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_EFFECTIVE) : 0;
    const Xkb<xkb_compose_table> compose = composeTable(context.get());
    return std::make_unique<XkbKeyboard>(keymap.get(), layout, compose.get());
}
#endif

// The first layout that the system's keyboard settings name, as Debian's
// console and display managers read them.
std::unique_ptr<KeyboardLayout> configuredKeyboardLayout()
{
    QFile file(u"/etc/default/keyboard"_s);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return nullptr;
    QHash<QString, QByteArray> settings;
    // Matches lines such as XKBLAYOUT="it,de": group 1 is the setting's name, group 2 its value
    // without the quotes or a trailing comment.
    static const QRegularExpression setting(uR"(^\s*(XKB\w+)=["']?([^"'#]*)["']?)"_s);
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QRegularExpressionMatch match = setting.match(QString::fromUtf8(line));
        if (match.hasMatch())
            settings.insert(match.captured(1), match.captured(2).trimmed().toUtf8());
    }
    // Only the first entry of a list is used: "it,de" gives "it", and a variant setting
    // ",nodeadkeys" gives an empty variant.
    const QByteArray layout = settings.value(u"XKBLAYOUT"_s).split(',').value(0);
    if (layout.isEmpty())
        return nullptr;
    const QByteArray variant = settings.value(u"XKBVARIANT"_s).split(',').value(0);
    const QByteArray model = settings.value(u"XKBMODEL"_s);
    const QByteArray options = settings.value(u"XKBOPTIONS"_s);
    // An empty model or empty options become null, so xkbcommon uses its defaults for them; rules
    // are always left to the default.
    return layoutFromNames({nullptr, model.isEmpty() ? nullptr : model.constData(),
                            layout.constData(), variant.constData(),
                            options.isEmpty() ? nullptr : options.constData()});
}

} // namespace

std::unique_ptr<KeyboardLayout> xkbKeyboardLayout(const QString &layout, const QString &variant)
{
    // The byte arrays keep the UTF-8 alive while layoutFromNames reads their pointers.
    const QByteArray layoutName = layout.toUtf8();
    const QByteArray variantName = variant.toUtf8();
    // No options from the environment: the named layout as it stands.
    return layoutFromNames({"evdev", "pc105", layoutName.constData(), variantName.constData(), ""});
}

std::unique_ptr<KeyboardLayout> runningKeyboardLayout()
{
#if QT_CONFIG(xcb)
    // The X server's keymap is tried only on xcb; on any other platform, or when that read fails,
    // the keyboard settings file decides.
    if (QGuiApplication::platformName() == u"xcb"_s)
        if (std::unique_ptr<KeyboardLayout> served = x11KeyboardLayout())
            return served;
#endif
    return configuredKeyboardLayout();
}

} // namespace exercise
