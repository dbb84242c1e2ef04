#include "collection_window.h"

#include "button.h"
#include "controls.h"
#include "text_box.h"

#include <QAbstractTextDocumentLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;
using toolkit::Look;
using toolkit::Weight;

namespace exercise {
namespace {

const QColor pink(255, 192, 192);
const QColor mint(192, 255, 192);

struct StoryButtonLayout {
    QRect place; // in twips, as in every window but Form2
    QColor background;
    Weight weight;
};

const std::array<StoryButtonLayout, 10> storyButtonLayouts{{
    {{100, 720, 2175, 1095}, pink, Weight::Bold},
    {{100, 1680, 2175, 975}, mint, Weight::Bold},
    {{100, 2640, 2175, 975}, pink, Weight::Regular},
    {{100, 3600, 2175, 1095}, mint, Weight::Bold},
    {{100, 4680, 2175, 1095}, pink, Weight::Bold},
    {{4320, 720, 2415, 975}, mint, Weight::Bold},
    {{4320, 1680, 2415, 975}, pink, Weight::Bold},
    {{4320, 2640, 2415, 975}, mint, Weight::Bold},
    {{4320, 3600, 2415, 1095}, pink, Weight::Bold},
    {{4320, 4680, 2415, 1215}, mint, Weight::Bold},
}};

constexpr int storyButtonsInLeftColumn = 5;
constexpr int letterCount = 26;

} // namespace

CollectionWindow::CollectionWindow(const catalogue::StoryCollection &collection,
                                   StoryWindow &storyWindow, PrintRoute printRoute, QWidget *parent)
    : QWidget(parent),
      collection(collection),
      record(storyWindow),
      printRoute(std::move(printRoute))
{
    setObjectName(collection.windowName);
    setWindowTitle(collection.windowCaption);
    createControls();
    createTypingHelp();
    createConnections();
    Form_Load();
    Timer1->start();
}

void CollectionWindow::createControls()
{
    const bool isPinocchio = collection.windowName == u"Form2";
    // The Pinocchio window stands 120 twips further right.
    const int shift = isPinocchio ? 120 : 0;
    auto at = [shift](int left, int top, int width, int height) {
        return QRect(left + shift, top, width, height);
    };
    using toolkit::makeButton;
    using toolkit::makeLabel;

    vocalino = makeButton(this, u"vocalino"_s, u"togli tutte le vocali"_s, at(0, 0, 2415, 495),
                          {12, Weight::Bold});
    senzavocali = makeButton(this, u"senzavocali"_s, u"togli 1 vocale su 3 "_s,
                             at(2520, 0, 2415, 495), {13.5});
    cmdDueLettere = makeButton(this, u"cmdDueLettere"_s, u"togli 2 lettere"_s,
                               at(5040, 0, 2055, 495), {13.5, Weight::Bold});
    cambio = makeButton(this, u"cambio"_s, u"Ricomincio"_s, at(7200, 0, 1815, 495),
                        {13.5, Weight::Bold, QColor(255, 224, 192)});
    esco = makeButton(this, u"esco"_s, u"Esco"_s, at(9120, 0, 1815, 495),
                      {13.5, Weight::Bold, QColor(192, 192, 255)});
    ricopio = makeLabel(
        this, u"ricopio"_s,
        u"           R i c o p i a  i l   t e s t o  n e l l a  c a s e l l a  g i a l l a"_s,
        at(120, 495, 8295, 375), {12, Weight::Bold, QColor(192, 255, 192), QColor(0, 0, 255)});
    txtTesto = toolkit::makeTextBox(
        this, u"txtTesto"_s, QString(),
        isPinocchio ? QRect(240, 940, 8295, 2895) : QRect(120, 940, 8400, 2895), {13.5});
    storia2 = toolkit::makeTextBox(this, u"storia2"_s, u" "_s, at(120, 4200, 8295, 2895),
                                   {13.5, Weight::Regular, QColor(255, 255, 128)});

    const bool smallerSeventhCaption
        = collection.windowName == u"brumandi" || collection.windowName == u"TESTIBAMBINI";
    for (int index = 0; index < 10; ++index) {
        const StoryButtonLayout &layout = storyButtonLayouts[index];
        QRect place = layout.place;
        if (index >= storyButtonsInLeftColumn)
            place.translate(shift, 0);
        else if (isPinocchio)
            place.moveLeft(120);
        const bool smaller = index == 6 && smallerSeventhCaption;
        storyButtons[index] = makeButton(this, collection.stories[index].buttonName,
                                         collection.stories[index].buttonCaption, place,
                                         {smaller ? 12 : 13.5, layout.weight, layout.background});
    }
    std::tie(Command1, c1parla, c2nome, c3grillo, c4pulcino, c5colombo, c6mangia, c7medicina,
             c8faine, c9bambino)
        = std::tuple_cat(storyButtons);

    stampare = makeButton(this, u"stampare"_s, u"Stampa le storie in minuscolo"_s,
                          at(8520, 600, 3135, 615), {12, Weight::Bold, QColor(192, 255, 255)});
    stampmaius = makeButton(this, u"stampmaius"_s, u"Stampa le storie in maiuscolo"_s,
                            at(8520, 1200, 3135, 615), {12, Weight::Bold, QColor(192, 192, 0)});
    lbtolte = makeLabel(this, u"lbtolte"_s, u"Mancano la lettera"_s, at(8520, 600, 2400, 1000),
                        {13.5, Weight::Regular, QColor(128, 255, 128)});
    giustolab
        = makeLabel(this, u"giustolab"_s, u"              giusto"_s, at(8520, 1800, 3135, 495),
                    {13.5, Weight::Regular, QColor(255, 255, 255)});
    erroreParolalab
        = makeLabel(this, u"erroreParolalab"_s, u"               errore"_s,
                    at(8520, 2280, 3135, 615), {13.5, Weight::Regular, QColor(255, 128, 128)});
    errorinumero
        = makeLabel(this, u"errorinumero"_s, u"Errori n. ->"_s, at(8520, 2880, 2655, 855), {13.5});
    erroricopia = makeButton(this, u"erroricopia"_s, u" vuoi vedere i tuoi errori?"_s,
                             at(8640, 2880, 2535, 615), {12});
    TxtNomeFile = toolkit::makeLineEdit(this, u"TxtNomeFile"_s, u" "_s, at(6720, 3600, 4335, 495),
                                        {12, Weight::Bold});
    lunghezzaTesto = makeLabel(this, u"lunghezzaTesto"_s, u" "_s, at(8880, 4200, 2535, 2655),
                               {12, Weight::Bold, std::nullopt, QColor(64, 64, 64)});
    CmdstampaUNA
        = makeButton(this, u"CmdstampaUNA"_s, u"STAMPA LA TUA STORIA completa e senza vocali"_s,
                     at(8520, 4560, 2655, 975), {12, Weight::Bold});
    CmdFile = makeButton(this, u"CmdFile"_s,
                         u"Crea un file di testo  con la storia   completa e senza vocali"_s,
                         at(8520, 5880, 2655, 1215), {12});
    cmdFileStampa
        = makeButton(this, u"cmdFileStampa"_s,
                     u"Puoi modificare il percorso e il nome del file, clicca per salvare"_s,
                     at(8520, 5880, 2655, 1455), {13.5});
    altrotesto = makeButton(this, u"altrotesto"_s, u"Copio un altro pezzo"_s,
                            at(600, 7200, 3255, 615), {12, Weight::Regular, QColor(255, 192, 128)});
    ora = makeLabel(this, u"ora"_s, u"  "_s, at(4320, 7200, 3015, 615), {12});

    // The letter picker lies above the model and the typing box.
    const bool pickerHasCaption = collection.windowName != u"voglio";
    Frame1 = toolkit::makeCaptionedFrame(this, u"Frame1"_s, at(480, 2280, 6975, 4455),
                                         pickerHasCaption ? std::optional(u" "_s) : std::nullopt);
    for (int index = 0; index < letterCount; ++index) {
        const int column = index / 8;
        const int row = index % 8;
        cmdb[index]
            = makeButton(Frame1, u"cmdb(%1)"_s.arg(index), QString(QChar(u'A' + index)),
                         QRect(240 + 720 * column, 240 + 360 * row, 735, 375), {12, Weight::Bold});
    }
    Label1 = makeLabel(Frame1, u"Label1"_s, u"IL TESTO SARA'  SENZA DUE LETTERE A SCELTA"_s,
                       QRect(240, 3360, 6015, 855), {13.5, Weight::Bold});
    Label2 = makeLabel(Frame1, u"Label2"_s, u"SCEGLI LA PRIMA   LETTERA DA TOGLIERE"_s,
                       QRect(4320, 600, 2295, 1935), {13.5, Weight::Bold, pink});

    for (QWidget *hiddenAtLoad : std::initializer_list<QWidget *>{
             vocalino, senzavocali, cmdDueLettere, cambio, ricopio, txtTesto, storia2, Frame1,
             lbtolte, giustolab, erroreParolalab, errorinumero, erroricopia, TxtNomeFile,
             CmdstampaUNA, CmdFile, cmdFileStampa, altrotesto})
        hiddenAtLoad->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(1000);
}

void CollectionWindow::createConnections()
{
    for (int index = 0; index < 10; ++index)
        connect(storyButtons[index], &QPushButton::clicked, this,
                [this, index] { storyButton_Click(index + 1); });
    for (int index = 0; index < letterCount; ++index)
        connect(cmdb[index], &QPushButton::clicked, this, [this, index] { cmdb_Click(index); });

    connect(vocalino, &QPushButton::clicked, this, &CollectionWindow::vocalino_Click);
    connect(senzavocali, &QPushButton::clicked, this, &CollectionWindow::senzavocali_Click);
    connect(cmdDueLettere, &QPushButton::clicked, this, &CollectionWindow::cmdDueLettere_Click);
    connect(cambio, &QPushButton::clicked, this, &CollectionWindow::cambio_Click);
    connect(esco, &QPushButton::clicked, this, &CollectionWindow::esco_Click);
    connect(altrotesto, &QPushButton::clicked, this, &CollectionWindow::altrotesto_Click);
    connect(erroricopia, &QPushButton::clicked, this, &CollectionWindow::erroricopia_Click);
    connect(stampare, &QPushButton::clicked, this, &CollectionWindow::stampare_Click);
    connect(stampmaius, &QPushButton::clicked, this, &CollectionWindow::stampmaius_Click);
    connect(CmdstampaUNA, &QPushButton::clicked, this, &CollectionWindow::CmdstampaUNA_Click);
    connect(CmdFile, &QPushButton::clicked, this, &CollectionWindow::CmdFile_Click);
    connect(cmdFileStampa, &QPushButton::clicked, this, &CollectionWindow::cmdFileStampa_Click);
    connect(txtTesto, &toolkit::TextBox::clicked, this, &CollectionWindow::txtTesto_Click);
    connect(storia2, &toolkit::TextBox::changed, this, &CollectionWindow::storia2_Change);
    storia2->setKeyPressHook([this](qint16 &code) { storia2_KeyPress(code); });
    connect(Timer1, &QTimer::timeout, this, &CollectionWindow::Timer1_Timer);
    // Formatting only: the marks change neither text, so they run no check.
    connect(txtTesto, &toolkit::TextBox::changed, this, &CollectionWindow::markKeylessCharacters);
    connect(storia2, &toolkit::TextBox::changed, this, &CollectionWindow::markNextCharacter);
    // A new width or font moves the characters under the mark.
    connect(txtTesto->document()->documentLayout(),
            &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &CollectionWindow::markNextCharacter);
}

} // namespace exercise
