// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/faulty_share.h"

#include "tests/support/file_contents.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

const QString python = u"/usr/bin/python3"_s; // Debian's, with Debian's fusepy

} // namespace

// Puts the file system back in normal mode first, so any request it holds is let go before the
// mount is taken away and the server is waited for.
FaultyShare::~FaultyShare()
{
    setMode(u"normal"_s);
    if (mounted)
        QProcess::execute(u"umount"_s, {u"-l"_s, mountPoint()});
    // The script gets thirty seconds to end on its own after the unmount, and is killed only after
    // that.
    if (server.state() != QProcess::NotRunning && !server.waitForFinished(30000)) {
        server.kill();
        server.waitForFinished();
    }
}

// Each prerequisite is checked in turn and the first one missing is returned as the reason, before
// anything is started.
QString FaultyShare::mount(const QString &mode)
{
    if (!QFileInfo::exists(u"/dev/fuse"_s))
        return u"/dev/fuse is missing"_s;
    if (QProcess::execute(python, {u"-c"_s, u"import fusepy"_s}) != 0)
        return u"Debian's python3-fusepy is not installed"_s;
    if (!backingFolder.isValid() || !mountFolder.isValid() || !control.isValid())
        return u"no room for the folders"_s;
    // The mode is written before the script starts, so it applies from the first request the file
    // system serves.
    setMode(mode);
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(python,
                 {QStringLiteral(FAULTY_SHARE_SCRIPT), backing(), mountPoint(), modeFile()});
    // Not a timed check: a FUSE mount that takes longer is not there.
    while (!said("ready") && server.waitForReadyRead(30000)) { }
    // Asked again because the loop also ends when no output comes for thirty seconds.
    mounted = said("ready");
    if (!mounted)
        return u"the FUSE file system did not start: "_s
            + QString::fromLocal8Bit(output + server.readAllStandardError());
    return {};
}

void FaultyShare::setMode(const QString &mode) const
{
    writeFile(modeFile(), mode.toUtf8() + '\n');
}

bool FaultyShare::said(const QByteArray &word)
{
    // Output builds up across calls, so a word said before the latest call is still found.
    output += server.readAllStandardOutput();
    // Only a word followed by a newline counts, so a line the script has not finished writing does
    // not match yet.
    return output.contains(word + '\n');
}

} // namespace testsupport
