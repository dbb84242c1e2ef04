// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/collection_window_layout.h"

#include "catalogue/collections.h"
#include "catalogue/teacher_stories.h"
#include "exercise/core/letter_picker.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;
using toolkit::ControlDesign;
using toolkit::Kind;
using toolkit::Look;
using toolkit::Weight;

namespace exercise {
namespace {

// What sets one collection window apart from the others.
struct WindowVariant {
    const char16_t *windowName;
    int shift; // twips every control of the window stands further right...
    int leftStoryColumn; // ...except stories 1 to 5, whose left edge is this
    QRect modelBox; // txtTesto, not shifted
    double seventhStoryPoints;
    const char16_t *pickerCaption; // the letter picker's border caption; empty: none
    bool folderHelp = false; // stories from a folder: help for when it has none
};

const WindowVariant variants[] = {
    {catalogue::pinocchioWindow, 120, 120, {240, 940, 8295, 2895}, 13.5, u" "},
    {catalogue::tigerWindow, 0, 100, {120, 940, 8400, 2895}, 12, u" "},
    {catalogue::childrenWindow, 0, 100, {120, 940, 8400, 2895}, 12, u" "},
    {catalogue::wishWindow, 0, 100, {120, 940, 8400, 2895}, 13.5, u""},
    {catalogue::teacherWindow, 0, 100, {120, 940, 8400, 2895}, 13.5, u" ", true},
};

const QColor pink(255, 192, 192);
const QColor mint(192, 255, 192);

struct StoryButtonPlace {
    int column; // 0: stories 1 to 5, 1: stories 6 to 10
    int top;
    int height;
    QColor background;
    Weight weight;
};

constexpr std::array columnLeft{100, 4320};
constexpr std::array columnWidth{2175, 2415};

const std::array<StoryButtonPlace, catalogue::storiesPerCollection> storyButtonPlaces{{
    {0, 720, 1095, pink, Weight::Bold},
    {0, 1680, 975, mint, Weight::Bold},
    {0, 2640, 975, pink, Weight::Regular},
    {0, 3600, 1095, mint, Weight::Bold},
    {0, 4680, 1095, pink, Weight::Bold},
    {1, 720, 975, mint, Weight::Bold},
    {1, 1680, 975, pink, Weight::Bold},
    {1, 2640, 975, mint, Weight::Bold},
    {1, 3600, 1095, pink, Weight::Bold},
    {1, 4680, 1215, mint, Weight::Bold},
}};

constexpr int seventhStory = 6; // index of c6mangia

const WindowVariant &variantOf(const QString &windowName)
{
    const auto found
        = std::find_if(std::begin(variants), std::end(variants), [&](const WindowVariant &variant) {
              return windowName == QStringView(variant.windowName);
          });
    Q_ASSERT(found != std::end(variants));
    return *found;
}

} // namespace

toolkit::Layout collectionWindowLayout(const catalogue::StoryCollection &collection)
{
    const WindowVariant &variant = variantOf(collection.windowName);
    auto at = [&variant](int left, int top, int width, int height) {
        return QRect(left + variant.shift, top, width, height);
    };
    const bool hidden = false;
    const bool shown = true;
    const bool announced = true;
    const QString window; // the control stands in the window itself
    const QString picker = u"Frame1"_s;
    using L = Look;

    // In reading order: the row of buttons at the top, the model and the
    // typing box with the story buttons, the column on the right, the bottom
    // row; the letter picker last, since it lies above the others.
    // clang-format off
    std::vector<ControlDesign> controls{
        {u"vocalino"_s, Kind::Button, u"togli tutte le vocali"_s, at(0, 0, 2415, 495), L{12, Weight::Bold}, hidden},
        {u"senzavocali"_s, Kind::Button, u"togli 1 vocale su 3 "_s, at(2520, 0, 2415, 495), L{13.5}, hidden},
        {u"cmdDueLettere"_s, Kind::Button, u"togli 2 lettere"_s, at(5040, 0, 2055, 495), L{13.5, Weight::Bold}, hidden},
        {u"cambio"_s, Kind::Button, u"Ricomincio"_s, at(7200, 0, 1815, 495), L{13.5, Weight::Bold, QColor(255, 224, 192)}, hidden},
        {u"esco"_s, Kind::Button, u"Esco"_s, at(9120, 0, 1815, 495), L{13.5, Weight::Bold, QColor(192, 192, 255)}, shown},
        {u"ricopio"_s, Kind::Label, u"           R i c o p i a  i l   t e s t o  n e l l a  c a s e l l a  g i a l l a"_s,
         at(120, 495, 8295, 375), L{12, Weight::Bold, mint, QColor(0, 0, 255)}, hidden, u"Ricopia il testo nella casella gialla"_s},
        {u"txtTesto"_s, Kind::TextBox, QString(), variant.modelBox, L{13.5}, hidden, u"Testo da copiare"_s},
        {u"storia2"_s, Kind::TextBox, u" "_s, at(120, 4200, 8295, 2895), L{13.5, Weight::Regular, QColor(255, 255, 128)}, hidden, u"Scrivi qui"_s},
        // How to type the characters without a key: right above the typing box and as wide.
        {u"keyHint"_s, Kind::Label, QString(), at(120, 3840, 8295, 360), L{12, Weight::Regular, keylessColour}, hidden},
        // The dictation: the voice's trouble where "Ricopia..." stands, the
        // correction where the model was.
        {u"avvisoVoce"_s, Kind::Label, QString(), at(120, 495, 8295, 445), L{12, Weight::Bold, QColor(255, 192, 192), std::nullopt, false, true}, hidden, {}, window, announced},
        {u"correzioneDettato"_s, Kind::Panel, QString(), variant.modelBox, L{13.5, Weight::Regular, QColor(255, 255, 255)}, hidden},
    };
    // clang-format on
    for (std::size_t index = 0; index < storyButtonPlaces.size(); ++index) {
        const StoryButtonPlace &place = storyButtonPlaces[index];
        const int left
            = place.column == 0 ? variant.leftStoryColumn : columnLeft[1] + variant.shift;
        const double points = index == seventhStory ? variant.seventhStoryPoints : 13.5;
        // A collection read from a folder may have fewer than ten stories:
        // the buttons of the missing ones never show.
        const int storyNumber = int(index) + 1;
        controls.push_back({catalogue::storyButtonNames()[index], Kind::Button,
                            collection.stories[index].buttonCaption,
                            QRect(left, place.top, columnWidth[place.column], place.height),
                            L{points, place.weight, place.background},
                            collection.hasStory(storyNumber)});
    }
    if (variant.folderHelp) {
        // Where the story buttons would be: what to put in the folder, and a
        // button that opens it.
        // clang-format off
        controls.push_back({u"lbcartella"_s, Kind::Label, QString(), QRect(100, 720, 8295, 3735), L{13.5, Weight::Regular, QColor(255, 255, 192)}, hidden});
        controls.push_back({u"cmdcartella"_s, Kind::Button, u"Apri la cartella delle storie"_s, QRect(100, 4680, 4215, 735), L{13.5, Weight::Bold, mint}, hidden});
        // Under the story buttons: that some files of the folder were left out.
        controls.push_back({u"lbmancano"_s, Kind::Label, QString(), QRect(100, 6000, 6635, 495), L{12, Weight::Regular, QColor(255, 255, 192)}, hidden});
        // clang-format on
    }
    // clang-format off
    const std::vector<ControlDesign> rightColumnAndBottom{
        {u"stampare"_s, Kind::Button, u"Stampa le storie in minuscolo"_s, at(8520, 600, 3135, 615), L{12, Weight::Bold, QColor(192, 255, 255)}, shown},
        {u"stampmaius"_s, Kind::Button, u"Stampa le storie in maiuscolo"_s, at(8520, 1200, 3135, 615), L{12, Weight::Bold, QColor(192, 192, 0)}, shown},
        {u"lbtolte"_s, Kind::Label, u"Mancano la lettera"_s, at(8520, 600, 2400, 1000), L{13.5, Weight::Regular, QColor(128, 255, 128)}, hidden},
        {u"giustolab"_s, Kind::Label, u"              giusto"_s, at(8520, 1800, 3135, 495), L{13.5, Weight::Regular, QColor(255, 255, 255)}, hidden, {}, window, announced},
        {u"erroreParolalab"_s, Kind::Label, u"               errore"_s, at(8520, 2280, 3135, 615), L{13.5, Weight::Regular, QColor(255, 128, 128)}, hidden, {}, window, announced},
        {u"errorinumero"_s, Kind::Label, u"Errori n. ->"_s, at(8520, 2880, 2655, 855), L{13.5}, hidden},
        {u"erroricopia"_s, Kind::Button, u" vuoi vedere i tuoi errori?"_s, at(8640, 2880, 2535, 615), L{12}, hidden},
        {u"TxtNomeFile"_s, Kind::LineEdit, u" "_s, at(6720, 3600, 4335, 495), L{12, Weight::Bold}, hidden, u"Percorso del file"_s},
        {u"lunghezzaTesto"_s, Kind::Label, u" "_s, at(8880, 4200, 2535, 2655), L{12, Weight::Bold, std::nullopt, QColor(64, 64, 64)}, shown},
        {u"CmdstampaUNA"_s, Kind::Button, u"STAMPA LA TUA STORIA completa e senza vocali"_s, at(8520, 4560, 2655, 975), L{12, Weight::Bold}, hidden},
        {u"CmdFile"_s, Kind::Button, u"Crea un file di testo  con la storia   completa e senza vocali"_s, at(8520, 5880, 2655, 1215), L{12}, hidden},
        {u"cmdFileStampa"_s, Kind::Button, u"Puoi modificare il percorso e il nome del file, clicca per salvare"_s, at(8520, 5880, 2655, 1455), L{13.5}, hidden},
        {u"altrotesto"_s, Kind::Button, u"Copio un altro pezzo"_s, at(600, 7200, 3255, 615), L{12, Weight::Regular, QColor(255, 192, 128)}, hidden},
        {u"ora"_s, Kind::Label, u"  "_s, at(4320, 7200, 3015, 615), L{12}, shown},
        {u"dettato"_s, Kind::Button, u"Dettato"_s, at(8520, 7200, 3135, 615), L{13.5, Weight::Bold, QColor(192, 224, 255)}, hidden},
        // While the voice dictates, in the column the copy's labels leave free.
        {u"ripeti"_s, Kind::Button, u"Ripeti (F5)"_s, at(8520, 600, 3135, 615), L{13.5, Weight::Bold, mint}, hidden},
        {u"avanti"_s, Kind::Button, u"Avanti (F6)"_s, at(8520, 1320, 3135, 615), L{13.5, Weight::Bold, mint}, hidden},
        {u"indietro"_s, Kind::Button, u"Indietro (F4)"_s, at(8520, 2040, 3135, 615), L{13.5, Weight::Bold, mint}, hidden},
        {u"lento"_s, Kind::RadioButton, u"lento"_s, at(8520, 2760, 1455, 495), L{13.5}, hidden},
        {u"normale"_s, Kind::RadioButton, u"normale"_s, at(10080, 2760, 1575, 495), L{13.5}, hidden},
        {u"avantiDaSolo"_s, Kind::CheckBox, u"avanti da solo"_s, at(8520, 3360, 3135, 495), L{13.5}, hidden},
        {u"hoFinito"_s, Kind::Button, u"Ho finito"_s, at(8520, 4200, 3135, 735), L{13.5, Weight::Bold, QColor(255, 224, 192)}, hidden},
        {u"stampaDettato"_s, Kind::Button, u"Stampa"_s, at(8520, 4200, 3135, 735), L{13.5, Weight::Bold, QColor(192, 255, 255)}, hidden},
        {picker, Kind::GroupFrame, QString::fromUtf16(variant.pickerCaption), at(480, 2280, 6975, 4455), L{}, hidden, u"Scegli due lettere"_s},
    };
    // clang-format on
    controls.insert(controls.end(), rightColumnAndBottom.begin(), rightColumnAndBottom.end());

    // Inside the picker: A to H in the first column, I to P in the second...
    // clang-format off
    for (int index = 0; index < letterCount; ++index) {
        const int column = index / 8;
        const int row = index % 8;
        controls.push_back({u"cmdb(%1)"_s.arg(index), Kind::Button, QString(QChar(u'A' + index)),
                            QRect(240 + 720 * column, 240 + 360 * row, 735, 375), L{12, Weight::Bold}, shown, {}, picker});
    }
    controls.push_back({u"Label1"_s, Kind::Label, u"IL TESTO SARA'  SENZA DUE LETTERE A SCELTA"_s, QRect(240, 3360, 6015, 855), L{13.5, Weight::Bold}, shown, {}, picker});
    controls.push_back({u"Label2"_s, Kind::Label, u"SCEGLI LA PRIMA   LETTERA DA TOGLIERE"_s, QRect(4320, 600, 2295, 1935), L{13.5, Weight::Bold, pink}, shown, {}, picker});
    // clang-format on
    return {std::move(controls)};
}

} // namespace exercise
