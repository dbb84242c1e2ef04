// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_menu_layout.h"

#include "catalogue/collections.h"
#include "catalogue/teacher_stories.h"

using namespace Qt::StringLiterals;
using toolkit::Kind;
using toolkit::Weight;

namespace app {

toolkit::Layout mainMenuLayout()
{
    const bool shown = true;
    const QString panel = u"Frame1"_s;
    using L = toolkit::Look;
    // A collection's button takes its name and caption from the catalogue.
    auto menuButton = [](const catalogue::MenuButton &button, QRect place, L look) {
        return toolkit::ControlDesign{button.name, Kind::Button, button.caption,
                                      place,       look,         shown};
    };
    // The menu buttons come before the introduction panel, which lies above
    // them until "Avanti".
    // clang-format off
    return {{
        {u"creditTitle"_s, Kind::Label, u"LETTRIVE - leggere e scrivere"_s, {600, 360, 4215, 375}, L{12, Weight::Regular, std::nullopt, Qt::white}, shown},
        {u"creditNote"_s, Kind::Label, u"Un programma per imparare a copiare e a ricostruire i testi"_s, {5160, 360, 6375, 735}, L{12, Weight::Bold, QColor(255, 255, 192)}, shown},
        menuButton(catalogue::menuButton(u"Form2"_s), {840, 2880, 2295, 735}, L{13.5, Weight::Regular, QColor(255, 192, 128)}),
        menuButton(catalogue::menuButton(u"TESTIBAMBINI"_s), {840, 3600, 2295, 735}, L{13.5, Weight::Regular, QColor(255, 255, 192)}),
        menuButton(catalogue::menuButton(u"brumandi"_s), {840, 4320, 2295, 735}, L{13.5, Weight::Regular, QColor(255, 224, 192)}),
        menuButton(catalogue::menuButton(u"voglio"_s), {3960, 2880, 2295, 735}, L{13.5, Weight::Bold, QColor(255, 255, 192)}),
        menuButton(catalogue::teacherCollection().menuButton, {3960, 3600, 2295, 735}, L{13.5, Weight::Regular, QColor(192, 255, 192)}),
        {u"esco"_s, Kind::Button, u"Esco"_s, {7680, 2880, 2295, 615}, L{13.5, Weight::Bold, QColor(192, 192, 255)}, shown},
        {panel, Kind::Panel, QString(), {120, 1200, 11175, 6855}, L{12, Weight::Regular, QColor(255, 192, 192)}, shown, u"Presentazione"_s},
        {u"lbscopo"_s, Kind::Label, u"  IMPARARE L'USO DELLA                  TASTIERA                         -  RICOPIARE  TESTI               -  RICOSTRUIRE TESTI "_s,
         {480, 1080, 3735, 2055}, L{13.5, Weight::Regular, std::nullopt, std::nullopt, true}, shown,
         u"IMPARARE L'USO DELLA TASTIERA - RICOPIARE TESTI - RICOSTRUIRE TESTI"_s, panel},
        {u"Command4"_s, Kind::Button, u"Avanti"_s, {4560, 4080, 2655, 1095}, L{18, Weight::Regular, QColor(128, 255, 128)}, shown, {}, panel},
    }};
    // clang-format on
}

} // namespace app
