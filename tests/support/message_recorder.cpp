// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/message_recorder.h"

#include "toolkit/message_box.h"

namespace testsupport {

MessageRecorder::MessageRecorder()
{
    toolkit::setMessageResponder([this](const QString &text) { messages << text; });
    toolkit::setQuestionResponder([this](const QString &question) {
        questions << question;
        return answer;
    });
}

MessageRecorder::~MessageRecorder()
{
    toolkit::setMessageResponder(nullptr);
    toolkit::setQuestionResponder(nullptr);
}

} // namespace testsupport
