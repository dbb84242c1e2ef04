// SPDX-License-Identifier: GPL-3.0-or-later
// Asks for a code, such as the teacher's, in a modal box over its window:
// the question, a line that shows dots for what is typed, "OK" and
// "Annulla". Tests answer it as they answer the message boxes.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace toolkit {

// What was typed when OK or Enter is pressed; nothing when "Annulla", Esc
// or closing the box ends it.
std::optional<QString> askCode(QWidget *parent, const QString &question);

// While set, askCode hands its question to the responder and returns its
// answer instead of opening the box. Pass nullptr to restore the box.
// Returns the responder it replaces.
using CodeResponder = std::function<std::optional<QString>(const QString &question)>;
CodeResponder setCodeResponder(CodeResponder responder);

} // namespace toolkit
