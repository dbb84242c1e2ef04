// SPDX-License-Identifier: GPL-3.0-or-later
// The modal message box, with its single OK button, with details that scroll,
// or with a Yes/No question.
// Every message and question of the program goes through here, so tests can
// answer them.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

namespace toolkit {

// The message text's size at zoom factor 1: large enough for a child to read.
constexpr double messagePoints = 18;

// Shows the text under the program's title and returns when OK is pressed.
// Meanwhile the windows are redrawn and timers run, but no input reaches them.
// The text grows with the zoom of the parent's window, on one line where it
// is short enough and the screen has room for it, else broken between words. The box opens where it
// leaves the visible ones of `keepUncovered` in sight, when there is room,
// else over the middle of the parent's window; it keeps that place while the
// window manager still places and sizes the window.
void showMessage(QWidget *parent, const QString &text, QList<const QWidget *> keepUncovered = {});

// Shows a short summary above details that may be long, such as a list, and
// returns when OK is pressed. The details are read-only text in a part that
// scrolls, so the box fits the parent's screen at any length, with OK in
// sight and focused. A responder gets the summary, an empty line and the
// details as one text.
void showDetailedMessage(QWidget *parent, const QString &summary, const QString &details);

// Where a box of that size goes so as not to cover `keepUncovered`, all in
// screen coordinates: centred above it, else below, else beside it, within
// `area`; the centre of `area` when there is no such room.
QPoint placeClearOf(QSize box, const QRect &keepUncovered, const QRect &area);

// While set, showMessage hands its text to the responder instead of opening
// the box, as if OK had been pressed at once. Pass nullptr to restore the box.
// Returns the responder it replaces.
using MessageResponder = std::function<void(const QString &text)>;
MessageResponder setMessageResponder(MessageResponder responder);

// Asks the question, as showMessage shows a text, with the buttons "Sì" and
// "No"; true when "Sì" is chosen. "No" is the default and Esc answers it, so
// a key pressed by mistake changes nothing; the letters S and N answer as
// the buttons do. The answer with the focus wears the windows' focus ring.
bool askYesNo(QWidget *parent, const QString &question);

// While set, askYesNo hands its question to the responder and returns its
// answer instead of opening the box. Pass nullptr to restore the box.
// Returns the responder it replaces.
using QuestionResponder = std::function<bool(const QString &question)>;
QuestionResponder setQuestionResponder(QuestionResponder responder);

} // namespace toolkit
