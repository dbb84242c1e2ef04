// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/message_recorder.h"

namespace testsupport {

// Each setter returns the responder it replaces; those are kept so the destructor can put them
// back, and the lambdas write into this object's lists.
MessageRecorder::MessageRecorder()
    : earlierMessageResponder(
        toolkit::setMessageResponder([this](const QString &text) { messages << text; })),
      earlierQuestionResponder(toolkit::setQuestionResponder([this](const QString &question) {
          questions << question;
          return answer;
      }))
{
}

// The earlier responders are restored before the object dies, because the installed lambdas refer
// to this object.
MessageRecorder::~MessageRecorder()
{
    toolkit::setMessageResponder(std::move(earlierMessageResponder));
    toolkit::setQuestionResponder(std::move(earlierQuestionResponder));
}

} // namespace testsupport
