// The modal message box with its single OK button. Every message of the
// program goes through showMessage, so tests can answer it.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace toolkit {

// Shows the text under the program's title and returns when OK is pressed.
// Meanwhile the windows are redrawn and timers run, but no input reaches them.
void showMessage(QWidget *parent, const QString &text);

// While set, showMessage hands its text to the responder instead of opening
// the box, as if OK had been pressed at once. Pass nullptr to restore the box.
using MessageResponder = std::function<void(const QString &text)>;
void setMessageResponder(MessageResponder responder);

} // namespace toolkit
