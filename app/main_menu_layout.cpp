// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_menu_layout.h"

#include "catalogue/collections.h"
#include "catalogue/teacher_stories.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using toolkit::Kind;
using toolkit::Weight;

namespace app {

namespace {

// The panel covers the whole design, menu and credits: a class of sixty
// needs all the room there is.
const QRect choicePanelPlace{120, 120, 11175, 7935};
constexpr int choiceMargin = 120;
constexpr int choiceTop = 960; // below the question
constexpr int choiceGap = 60;
// In the bottom right corner of the design, above the panels.
const QRect teacherButtonPlace{9360, 7620, 1935, 375};
const QString folderNotice
    = u"La cartella della classe non si raggiunge: i risultati aspettano su questo computer."_s;

// Few names stand in two columns of large buttons; a full class of sixty
// in six columns of ten rows.
int choiceColumns(qsizetype count)
{
    if (count <= 8)
        return 2;
    if (count <= 18)
        return 3;
    if (count <= 32)
        return 4;
    if (count <= 50)
        return 5;
    return 6;
}

void addPupilChoice(std::vector<toolkit::ControlDesign> &controls, const QStringList &pupils)
{
    using L = toolkit::Look;
    const QString panel = u"chiSei"_s;
    controls.push_back({.name = panel,
                        .kind = Kind::Panel,
                        .caption = QString(),
                        .place = choicePanelPlace,
                        .look = L{12, Weight::Regular, QColor(255, 224, 192)},
                        .shownAtLoad = false,
                        .accessibleName = u"Chi sei?"_s});
    controls.push_back({.name = u"lbChiSei"_s,
                        .kind = Kind::Label,
                        .caption = u"Chi sei?"_s,
                        .place = {240, 120, 6000, 735},
                        .look = L{24, Weight::Bold},
                        .shownAtLoad = true,
                        .accessibleName = QString(),
                        .container = panel});

    const int columns = choiceColumns(pupils.size());
    const int rows = int((pupils.size() + columns - 1) / columns);
    const int cellWidth = (choicePanelPlace.width() - 2 * choiceMargin) / columns;
    // The names stop above the teacher's button.
    const int roomHeight
        = teacherButtonPlace.top() - choiceGap - choicePanelPlace.top() - choiceTop;
    const int cellHeight = std::min(1095, roomHeight / std::max(rows, 1));
    // Two lines of most names fit the button, sixty names at 10 points; the
    // letters of a longer name shrink until it shows whole.
    const double points = cellHeight >= 1000 ? 18 : cellHeight >= 800 ? 13.5 : 10;
    for (qsizetype index = 0; index < pupils.size(); ++index) {
        const int column = int(index % columns);
        const int row = int(index / columns);
        const QRect place{choiceMargin + column * cellWidth, choiceTop + row * cellHeight,
                          cellWidth - choiceGap, cellHeight - choiceGap};
        controls.push_back({.name = pupilButtonName(index),
                            .kind = Kind::Button,
                            .caption = pupils[index],
                            .place = place,
                            .look = L{.points = points,
                                      .weight = Weight::Bold,
                                      .background = QColor(255, 255, 192),
                                      .shrinkToFit = true},
                            .shownAtLoad = true,
                            .accessibleName = QString(),
                            .container = panel});
    }
}

// Where each collection's button stands on the menu, by its window's name.
struct CollectionButtonDesign {
    QStringView windowName;
    QRect place;
    toolkit::Look look;
};

const CollectionButtonDesign collectionButtonDesigns[] = {
    {catalogue::pinocchioWindow,
     {840, 2880, 2295, 735},
     {13.5, Weight::Regular, QColor(255, 192, 128)}},
    {catalogue::childrenWindow,
     {840, 3600, 2295, 735},
     {13.5, Weight::Regular, QColor(255, 255, 192)}},
    {catalogue::tigerWindow,
     {840, 4320, 2295, 735},
     {13.5, Weight::Regular, QColor(255, 224, 192)}},
    {catalogue::wishWindow, {3960, 2880, 2295, 735}, {13.5, Weight::Bold, QColor(255, 255, 192)}},
    {catalogue::teacherWindow,
     {3960, 3600, 2295, 735},
     {13.5, Weight::Regular, QColor(192, 255, 192)}},
};

// One button per collection, the teacher's last, in reading order: down the
// first column, then the next (the Tab key follows this order).
std::vector<toolkit::ControlDesign> collectionButtons(const QStringList &builtIn)
{
    std::vector<toolkit::ControlDesign> buttons;
    auto add = [&buttons](const QString &windowName, const catalogue::MenuButton &button) {
        const auto design = std::ranges::find(collectionButtonDesigns, QStringView(windowName),
                                              &CollectionButtonDesign::windowName);
        Q_ASSERT_X(design != std::end(collectionButtonDesigns), "collectionButtons",
                   "a collection without its place on the menu");
        buttons.push_back(
            {button.name, Kind::Button, button.caption, design->place, design->look, true});
    };
    for (const QString &windowName : builtIn)
        add(windowName, catalogue::menuButton(windowName));
    add(catalogue::teacherCollection().windowName, catalogue::teacherCollection().menuButton);
    std::ranges::stable_sort(buttons, {}, [](const toolkit::ControlDesign &button) {
        return std::pair(button.place.left(), button.place.top());
    });
    return buttons;
}

} // namespace

QString pupilButtonName(qsizetype index)
{
    return u"alunno%1"_s.arg(index + 1);
}

toolkit::Layout mainMenuLayout(const QStringList &pupils, bool folderUnreachable,
                               const QStringList &builtIn)
{
    const bool shown = true;
    const QString panel = u"Frame1"_s;
    using L = toolkit::Look;
    // The menu buttons come before the introduction panel, which lies above
    // them until "Avanti".
    // clang-format off
    toolkit::Layout layout{{
        {u"creditTitle"_s, Kind::Label, u"LETTRIVE - leggere e scrivere"_s, {600, 360, 4215, 375}, L{12, Weight::Regular, std::nullopt, Qt::white}, shown},
        {u"creditNote"_s, Kind::Label, u"Un programma per imparare a copiare e a ricostruire i testi"_s, {5160, 360, 6375, 735}, L{12, Weight::Bold, QColor(255, 255, 192)}, shown},
        {u"esco"_s, Kind::Button, u"Esco"_s, {7680, 2880, 2295, 615}, L{13.5, Weight::Bold, QColor(192, 192, 255)}, shown},
        {panel, Kind::Panel, QString(), {120, 1200, 11175, 6855}, L{12, Weight::Regular, QColor(255, 192, 192)}, shown, u"Presentazione"_s},
        {u"lbscopo"_s, Kind::Label, u"  IMPARARE L'USO DELLA                  TASTIERA                         -  RICOPIARE  TESTI               -  RICOSTRUIRE TESTI "_s,
         {480, 1080, 3735, 2055}, L{13.5, Weight::Regular, std::nullopt, std::nullopt, true}, shown,
         u"IMPARARE L'USO DELLA TASTIERA - RICOPIARE TESTI - RICOSTRUIRE TESTI"_s, panel},
        {u"Command4"_s, Kind::Button, u"Avanti"_s, {4560, 4080, 2655, 1095}, L{18, Weight::Regular, QColor(128, 255, 128)}, shown, {}, panel},
    }};
    // clang-format on
    const std::vector<toolkit::ControlDesign> buttons = collectionButtons(builtIn);
    layout.controls.insert(layout.controls.begin() + 2, buttons.begin(), buttons.end());
    if (!pupils.isEmpty()) {
        // After "Esco": who is copying, and the way to another name.
        auto esco = std::find_if(layout.controls.begin(), layout.controls.end(),
                                 [](const auto &control) { return control.name == u"esco"_s; });
        // clang-format off
        layout.controls.insert(std::next(esco), {
            {u"lbAlunno"_s, Kind::Label, QString(), {840, 1920, 6000, 615}, L{.points = 18, .weight = Weight::Bold, .text = Qt::white, .shrinkToFit = true}, false},
            {u"cmdCambiaNome"_s, Kind::Button, u"Cambia nome"_s, {7680, 3600, 2295, 615}, L{13.5, Weight::Regular, QColor(255, 224, 192)}, false},
        });
        // clang-format on
        addPupilChoice(layout.controls, pupils);
    }
    if (folderUnreachable) {
        // Small, for the teacher, beside the teacher's button and above
        // both panels, like it.
        layout.controls.push_back({u"lbCartellaClasse"_s,
                                   Kind::Label,
                                   folderNotice,
                                   {240, 7620, 9000, 375},
                                   L{10, Weight::Regular, std::nullopt, Qt::white},
                                   shown});
    }
    if (!pupils.isEmpty() || folderUnreachable) {
        // Last, so it lies above both panels: the teacher reaches the results
        // without choosing a child's name.
        layout.controls.push_back({u"cmdInsegnante"_s, Kind::Button, u"Per l'insegnante"_s,
                                   teacherButtonPlace,
                                   L{10, Weight::Regular, QColor(224, 224, 255)}, shown});
    }
    return layout;
}

} // namespace app
