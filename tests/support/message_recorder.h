// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: the program's notices and yes/no questions written down
// instead of shown, while the object lives; whatever answered them before
// (the real boxes, or an outer recorder) answers again when it ends, so a
// failed test never leaves the next one without them.
#pragma once

#include "toolkit/message_box.h"

#include <QString>
#include <QStringList>

namespace testsupport {

class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();

    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    QStringList messages;
    QStringList questions;
    // What every question is answered.
    bool answer = true;

private:
    toolkit::MessageResponder earlierMessageResponder;
    toolkit::QuestionResponder earlierQuestionResponder;
};

} // namespace testsupport
