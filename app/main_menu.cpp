#include "main_menu.h"

#include "button.h"
#include "collection_window.h"
#include "collections.h"
#include "controls.h"
#include "twips.h"

#include <QFrame>
#include <QLabel>
#include <QScreen>

using namespace Qt::StringLiterals;
using toolkit::Weight;

namespace app {

MainMenu::Collection::Collection(const QString &windowName)
    : slot([this, windowName] {
          return new exercise::CollectionWindow(catalogue::collection(windowName), record);
      })
{
}

MainMenu::MainMenu(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"LETTRIVE DA LEGGERE E DA SCRIVERE"_s);
    toolkit::setBackground(this, QColor(0, 0, 192));
    // Restored from maximised, the menu stands centred with room for its panel.
    resize(toolkit::twipsRect(0, 0, 11535, 8400).size());
    move(screen()->availableGeometry().center() - rect().center());
    for (const QString &windowName : catalogue::windowNames())
        collections.emplace(windowName, std::make_unique<Collection>(windowName));
    createControls();
    createConnections();
}

QWidget *MainMenu::collectionWindow(const QString &windowName) const
{
    return collections.at(windowName)->slot.loadedWindow();
}

void MainMenu::createControls()
{
    using toolkit::makeButton;
    using toolkit::makeLabel;

    creditTitle
        = makeLabel(this, u"creditTitle"_s, u"LETTRIVE - leggere e scrivere"_s,
                    QRect(600, 360, 4215, 375), {12, Weight::Regular, std::nullopt, Qt::white});
    creditNote = makeLabel(this, u"creditNote"_s,
                           u"Un programma per imparare a copiare e a ricostruire i testi"_s,
                           QRect(5160, 360, 6375, 735), {12, Weight::Bold, QColor(255, 255, 192)});

    // The menu buttons are made first, so that the introduction panel lies above them.
    cmdPinocchio = makeButton(this, u"cmdPinocchio"_s, u"PINOCCHIO"_s, QRect(840, 2880, 2295, 735),
                              {13.5, Weight::Regular, QColor(255, 192, 128)});
    Command2 = makeButton(this, u"Command2"_s, u"STORIE DEI BAMBINI"_s, QRect(840, 3600, 2295, 735),
                          {13.5, Weight::Regular, QColor(255, 255, 192)});
    Command1 = makeButton(this, u"Command1"_s, u"BRUMANDI"_s, QRect(840, 4320, 2295, 735),
                          {13.5, Weight::Regular, QColor(255, 224, 192)});
    Command3 = makeButton(this, u"Command3"_s, u"L'ERBA VOGLIO"_s, QRect(3960, 2880, 2295, 735),
                          {13.5, Weight::Bold, QColor(255, 255, 192)});
    esco = makeButton(this, u"esco"_s, u"Esco"_s, QRect(7680, 2880, 2295, 615),
                      {13.5, Weight::Bold, QColor(192, 192, 255)});

    Frame1 = toolkit::makeFrame(this, u"Frame1"_s, QRect(120, 1200, 11175, 6855),
                                QColor(255, 192, 192));
    lbscopo = makeLabel(
        Frame1, u"lbscopo"_s,
        u"  IMPARARE L'USO DELLA                  TASTIERA                         -  RICOPIARE  TESTI               -  RICOSTRUIRE TESTI "_s,
        QRect(480, 1080, 3735, 2055), {13.5});
    lbscopo->setAutoFillBackground(true);
    lbscopo->setBackgroundRole(QPalette::Button);
    Command4 = makeButton(Frame1, u"Command4"_s, u"Avanti"_s, QRect(4560, 4080, 2655, 1095),
                          {18, Weight::Regular, QColor(128, 255, 128)});
    Command4->setFocus();
}

void MainMenu::createConnections()
{
    connect(Command4, &QPushButton::clicked, this, &MainMenu::Command4_Click);
    connect(cmdPinocchio, &QPushButton::clicked, this, [this] { showCollection(u"Form2"_s); });
    connect(Command2, &QPushButton::clicked, this, [this] { showCollection(u"TESTIBAMBINI"_s); });
    connect(Command1, &QPushButton::clicked, this, [this] { showCollection(u"brumandi"_s); });
    connect(Command3, &QPushButton::clicked, this, [this] { showCollection(u"voglio"_s); });
    connect(esco, &QPushButton::clicked, this, &toolkit::endProgram);
}

void MainMenu::Command4_Click()
{
    Frame1->hide();
}

void MainMenu::showCollection(const QString &windowName)
{
    collections.at(windowName)->slot.show();
}

} // namespace app
