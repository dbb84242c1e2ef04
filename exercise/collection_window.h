// SPDX-License-Identifier: GPL-3.0-or-later
// CollectionWindow: the one window design in which every story collection is
// worked. It is built from a StoryCollection and works on a StoryWindow
// record that its owner keeps, so the record outlives the window's widgets.
//
// Glossary of the window's own procedures (Italian names, as the controls):
//   partenza / partenza2   first and second half of starting a story
//   ricomincio             back to the story menu ("Ricomincio",
//                          "Copio un altro pezzo")
//   storia2_Change         the copy check, run at every change of the
//                          typing box `storia2`
//   giusto / erroreParola  what a matching / mismatching change shows
//   vocalino, senzavocali  mask all vowels / one vowel in three in the model
//   cmdDueLettere, cmdb    the letter picker; toglidueLettere masks the two
//                          letters picked
//   STORIASENZAvocali,
//   STORIAunaSENZAqualcheVOCALE  masked forms of `outputText` for the outputs
//                          (exercise/core/story_forms.h)
//   parolestampa, stampaUnaStoria  the single-story printout
//   stampare / stampmaius, fustampa  the collection printout, as stored or
//                          in capitals
//   CmdFile, cmdFileStampa, salva, paroleFile  the story text file
//   Timer1_Timer           the clock `ora`, once a second
//   dettato_Click          the dictation: the voice reads the story and the
//                          child writes it without a model
//   ripeti, avanti, indietro  the step read again / the next / the one before
//   hoFinito_Click         the dictation's end: the box locks, the correction
//                          shows
//
// Glossary of the window's controls (Italian names, as the design has them):
//   Command1, c1parla ... c9bambino  the ten story buttons, story 1 first
//   ricopio                "Ricopia il testo nella casella gialla"
//   txtTesto               the model box, the story to copy, locked
//   storia2                the yellow typing box
//   lunghezzaTesto         the counter of characters; "F I N E " at the end
//   giustolab / erroreParolalab  "giusto" / "errore" after each change
//   ora, Timer1            the clock's caption and its one-second timer
//   cambio                 "Ricomincio": back to the story menu
//   esco                   "Esco": closes the window
//   vocalino / senzavocali the model without vowels / one vowel in three
//   cmdDueLettere          opens the letter picker Frame1: cmdb(0) to
//                          cmdb(25) are A to Z, Label1 its title, Label2
//                          the prompt
//   lbtolte                which letters are missing, and how often
//   altrotesto             "Copio un altro pezzo", once finished
//   erroricopia, errorinumero  the button that shows the errors, and the
//                          count it shows
//   CmdstampaUNA           prints the finished story
//   CmdFile, TxtNomeFile, cmdFileStampa  the text file: its button, the
//                          path box and the save button
//   stampare / stampmaius  prints the whole collection, as written / in
//                          capitals
//   keyHint                how to type the next character that takes more
//                          than one key; in a dictation, every such character
//                          of the story, the same from start to end
//   dettato                "Dettato": the story dictated instead of copied
//   ripeti, avanti, indietro  "Ripeti (F5)", "Avanti (F6)", "Indietro (F4)"
//   lento / normale        the voice's speed
//   avantiDaSolo           "avanti da solo": the next phrase once the child has
//                          typed about this one and stopped for two seconds
//   hoFinito               "Ho finito"
//   avvisoVoce             the one line shown when the voice cannot speak
//   correzioneDettato      holds the correction (`correzione`) in the model's
//                          place
//   stampaDettato          "Stampa": prints the correction
//
// Whatever would throw away a story's unfinished typing ("Ricomincio",
// "Copio un altro pezzo", the masking buttons, closing the window) first asks
// the child, through
// confirmLeavingUnfinishedStory, which emits unfinishedStoryLeft when the
// child agrees.
//
// For a class, the window tells its owner of every exercise that ends
// (collection_window_results.cpp): finished, when the box locks at
// "F I N E "; left unfinished, when typed text is left behind by
// "Ricomincio", "Copio un altro pezzo", a masking button or the window's
// closing ("Esco", the title bar, the end of the program).
//
// Screen states, and what each shows (a dash: as the step before left it):
//
//   control                        story menu    story start    finished     back (ricomincio)
//                                  (at load)     (partenza,     (storia2_    from either
//                                                partenza2)     Change)
//   the ten story buttons          shown         hidden         -            shown (those the
//                                                                            collection has)
//   stampare, stampmaius           shown         hidden         -            shown
//   esco                           shown         -              -            -
//   ora                            shown         -, clock at 0  -            -
//   ricopio                        hidden        shown          -            hidden
//   txtTesto                       hidden        shown, locked  -            hidden, emptied
//   storia2                        hidden        emptied, shown locked       hidden, text kept
//                                                unlocked,
//                                                focused
//   lunghezzaTesto                 shown, " "    the counter    "F I N E "   hidden
//                                                (if storia2
//                                                had text)
//   cambio, vocalino, senzavocali,
//   cmdDueLettere                  hidden        shown          -            hidden
//   Frame1, lbtolte                hidden        -              -            hidden
//   giustolab                      hidden        -              shown        hidden
//   erroreParolalab                hidden        -              hidden       hidden
//   errorinumero                   hidden        hidden, empty  -            hidden, empty
//   erroricopia, altrotesto,
//   CmdstampaUNA, CmdFile          hidden        -              shown        hidden
//   TxtNomeFile                    hidden        -              shown,       hidden,
//                                                               fileName     fileName
//   cmdFileStampa                  hidden        -              -            hidden
//   dettato                        hidden        shown          -            hidden
//   keyHint                        while the model has a character that takes more keys
//
// The dictation, from "Dettato" in the exercise or finished state (after the
// question, when unfinished copying would be lost), until "Ricomincio" or
// "Esco":
//
//   control                        dictating                    corrected ("Ho finito")
//   vocalino, senzavocali,
//   cmdDueLettere, dettato,
//   ricopio, lunghezzaTesto,
//   and the finished state's
//   labels and buttons             hidden                       hidden
//   cambio, esco, ora              shown, clock at 0            shown
//   txtTesto                       "Ascolta e scrivi nella      hidden
//                                  casella gialla"
//   storia2                        emptied, unlocked, focused   locked
//   ripeti, avanti, indietro,
//   lento, normale, avantiDaSolo,
//   hoFinito                       shown                        hidden
//   avvisoVoce                     while the voice cannot speak hidden
//   correzioneDettato,
//   stampaDettato                  hidden                       shown
//
// While dictating nothing is checked: storia2's changes count nothing and
// show no label, and the model box has no next-character mark.
//
// Within a state: every change of storia2 hides giustolab and erroreParolalab
// and shows one of them again as it matches or not; erroricopia gives way to
// errorinumero; printing the story hides CmdstampaUNA; CmdFile shows
// cmdFileStampa in its place and the file's saving hides it with TxtNomeFile;
// cmdDueLettere shows Frame1 and the second letter hides it with the finished
// state's output buttons; the masking buttons show lbtolte (two letters) or
// hide it (vowels) and open storia2 again, emptied.
//
// Beyond those, the window helps with the typing: the model box marks the
// next character to copy and the characters that take more than one key (or
// Shift with it) on the keyboard in use, and the label `keyHint` says how to
// type the nearest of the latter still to come. The copy check calls them at
// its end, the mark first, so both see its verdict (collaborators are called,
// not connected, so their order is the one written there).
#pragma once

#include "exercise/core/copy_check.h"
#include "exercise/core/dictation_correction.h"
#include "exercise/core/dictation_phrases.h"
#include "exercise/core/letter_picker.h"
#include "exercise/core/story_window.h"

#include "catalogue/story.h"
#include "classroom/exercise_result.h"
#include "output/print_job.h"
#include "toolkit/designed_window.h"

#include <array>
#include <chrono>
#include <functional>
#include <span>

class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

namespace toolkit {
class Button;
class Label;
class TextBox;
struct KeyAction;
} // namespace toolkit

namespace exercise {

class DictationCorrectionView;
class DictationVoice;
class NextCharacterMark;

// How long the dictation waits: between the two readings of a phrase (and
// after the whole story, before the first phrase), and for the child to stop
// typing before "avanti da solo" moves on.
struct DictationPace {
    std::chrono::milliseconds betweenReadings{2500};
    std::chrono::milliseconds typingStill{2000};
};

class CollectionWindow : public toolkit::DesignedWindow {
    Q_OBJECT

public:
    using PrintRoute = output::PrintRoute;

    CollectionWindow(const catalogue::StoryCollection &collection, StoryWindow &storyWindow,
                     PrintRoute printRoute = output::printDocument, QWidget *parent = nullptr);
    // An exercise under way ends unfinished with the window.
    ~CollectionWindow() override;

    // Receives a row for each exercise that ends; the computer and the
    // child are left for the receiver to fill in.
    using ExerciseReport = std::function<void(const classroom::ExerciseResult &result)>;
    void reportExercisesTo(ExerciseReport report);

    // The voice that reads the dictation; the window takes it. Without one,
    // the first dictation makes the program's own (voice/speaker.h).
    void useVoice(DictationVoice *voice);
    void setDictationPace(DictationPace pace) { this->pace = pace; }
    // The child working at the window, whose name the dictation's printout
    // carries; none without a class.
    void setPupil(const QString &name) { pupil = name; }

    // Event procedures, public so that the clock can be driven without waiting.
    void Timer1_Timer();

signals:
    // The child chose to leave a story whose typing was not finished, by
    // "Ricomincio", "Copio un altro pezzo", a masking button, or closing the
    // window; what was typed is about to be thrown away.
    void unfinishedStoryLeft();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void findControls();
    void createConnections();
    void createTypingHelp();

    // Story menu and exercise (collection_window_states.cpp)
    void Form_Load();
    void storyButton_Click(int storyNumber);
    void partenza();
    void partenza2();
    void ricomincio();
    std::span<toolkit::Button *const> storiesOneToThree() const;
    std::span<toolkit::Button *const> storiesFourToTen() const;
    void showStoryButtons(std::span<toolkit::Button *const> buttons) const;
    void cambio_Click();
    void altrotesto_Click();
    void esco_Click();
    void txtTesto_Click();

    // Leaving a story (collection_window_leaving.cpp)
    bool hasUnfinishedTyping() const;
    // True when the story may be left: nothing unfinished is typed, or the
    // child agreed to throw it away (then unfinishedStoryLeft is emitted).
    // The exercise under way is then told as left, so every way out records
    // its row here.
    bool confirmLeavingUnfinishedStory();

    // Copy checking (collection_window_check.cpp)
    toolkit::KeyAction storia2_KeyPress(QChar KeyAscii);
    void storia2_Change();
    void giusto();
    void erroreParola(const CopyOutcome &outcome);
    void finishExercise();
    void erroricopia_Click();

    // Model masking (collection_window_masking.cpp)
    void vocalino_Click();
    void senzavocali_Click();
    void showVowelMasking(int period);
    void cmdDueLettere_Click();
    void cmdb_Click(int index);
    void toglidueLettere();

    // The dictation (collection_window_dictation.cpp)
    enum class Dictation { None, Dictating, Corrected };
    void createDictation();
    void dettato_Click();
    void startDictation();
    void goToStep(int step);
    void readStep(int readings);
    QStringList stepUtterances() const;
    void voiceFinished();
    void voiceFailed(const QString &message);
    void readingPauseEnded();
    void ripeti_Click();
    void avanti_Click();
    void indietro_Click();
    void hoFinito_Click();
    void stampaDettato_Click();
    void dictationTyped();
    void typingStillFor2Seconds();
    bool stepTypedAndStill() const;
    void stopDictation();
    void hideDictationControls();

    // Results for the class (collection_window_results.cpp)
    void exerciseBegins(const QString &exercise);
    void exerciseLeft();
    void exerciseEnds(bool finished);

    // Help with the typing (collection_window_typing_help.cpp)
    void markKeylessCharacters();
    void showKeyHint();
    void markNextCharacter();

    // Printouts and the text file (collection_window_output.cpp)
    void CmdstampaUNA_Click();
    void parolestampa();
    bool stampaUnaStoria();
    void stampare_Click();
    void stampmaius_Click();
    void fustampa();
    void focusNextFinishingStep();
    void CmdFile_Click();
    void cmdFileStampa_Click();
    bool salva();
    void paroleFile();
    bool produceDocument(const QString &documentName,
                         const std::function<void(output::Printer &)> &draw);

    // The window's own copy: a collection read from a folder stays as it was
    // loaded while the window is open.
    const catalogue::StoryCollection collection;
    StoryWindow &record; // kept by the main menu for the whole run; outlives this window
    PrintRoute printRoute;
    ExerciseReport report;
    QString pupil;
    QString exerciseName; // of the exercise under way, as its row names it
    bool exerciseUnderWay = false; // begun, and not yet told

    toolkit::Button *vocalino = nullptr;
    toolkit::Button *senzavocali = nullptr;
    toolkit::Button *cmdDueLettere = nullptr;
    toolkit::Button *cambio = nullptr;
    toolkit::Button *esco = nullptr;
    QLabel *ricopio = nullptr;
    toolkit::TextBox *txtTesto = nullptr;
    toolkit::TextBox *storia2 = nullptr;
    // Command1, c1parla, c2nome ... c9bambino: story 1 first.
    std::array<toolkit::Button *, catalogue::storiesPerCollection> storyButtons{};
    QGroupBox *Frame1 = nullptr;
    std::array<toolkit::Button *, letterCount> cmdb{};
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    toolkit::Button *stampare = nullptr;
    toolkit::Button *stampmaius = nullptr;
    QLabel *lbtolte = nullptr;
    QLabel *giustolab = nullptr;
    QLabel *erroreParolalab = nullptr;
    QLabel *errorinumero = nullptr;
    toolkit::Button *erroricopia = nullptr;
    QLineEdit *TxtNomeFile = nullptr;
    toolkit::Label *lunghezzaTesto = nullptr;
    toolkit::Button *CmdstampaUNA = nullptr;
    toolkit::Button *CmdFile = nullptr;
    toolkit::Button *cmdFileStampa = nullptr;
    toolkit::Button *altrotesto = nullptr;
    QLabel *ora = nullptr;
    QTimer *Timer1 = nullptr;
    QLabel *keyHint = nullptr;
    bool lastChangeWrong = false; // the copy check's verdict on the last change of the typing box
    QList<qsizetype> helpedPositions; // of the model box's characters that take help
    NextCharacterMark *nextCharacterMark = nullptr; // over the model box's next character to copy

    toolkit::Button *dettato = nullptr;
    toolkit::Button *ripeti = nullptr;
    toolkit::Button *avanti = nullptr;
    toolkit::Button *indietro = nullptr;
    toolkit::Button *hoFinito = nullptr;
    toolkit::Button *stampaDettato = nullptr;
    QCheckBox *avantiDaSolo = nullptr;
    QRadioButton *lento = nullptr;
    QRadioButton *normale = nullptr;
    toolkit::Label *avvisoVoce = nullptr; // its letters made smaller until the line fits
    QWidget *correzioneDettato = nullptr; // holds correzione, in the model's place
    DictationCorrectionView *correzione = nullptr;
    Dictation dictation = Dictation::None;
    QList<DictationPhrase> phrases;
    // -1: the whole story, first; a phrase; phrases.size(): the whole story again.
    int dictationStep = 0;
    int readingsLeft = 0; // of the step, after the one under way
    bool stepHeard = false; // every reading of the step is over
    qsizetype typedAtStepStart = 0;
    bool typingStill = false; // since "avanti da solo"'s wait ran out
    DictationCorrection correction; // once "Ho finito"
    DictationPace pace;
    DictationVoice *dictationVoice = nullptr;
    QTimer *readingPause = nullptr;
    QTimer *typingStillTimer = nullptr;
};

} // namespace exercise
