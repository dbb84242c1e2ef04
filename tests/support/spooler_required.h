// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: whether a missing print spooler fails a printing test
// instead of skipping it: in CI, or with LETTRIVE_REQUIRE_SPOOLER=1.
#pragma once

#include <QtGlobal>

namespace testsupport {

inline bool spoolerRequired()
{
    return qEnvironmentVariableIsSet("CI") || qgetenv("LETTRIVE_REQUIRE_SPOOLER") == "1";
}

} // namespace testsupport
