// SPDX-License-Identifier: GPL-3.0-or-later
// Test support (POSIX): a PulseAudio server of the test's own, started with
// no configuration but a null sink "voice" (16-bit mono at 22050 Hz, the
// voice's own format, so that nothing is converted) and a socket in a
// temporary folder, made the one that everything in the process talks to
// (PULSE_SERVER, and PULSE_COOKIE for its cookie). The machine's own sound
// and the home's settings are never touched.
//
// What reaches the sink is recorded from its monitor with parec. Needs the
// pulseaudio and pulseaudio-utils packages: unavailableReason() says when
// they are missing.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <vector>

namespace testsupport {

class PulseServer {
public:
    ~PulseServer();

    // Why no server can be started here; empty when one can.
    static QString unavailableReason();

    // False, with *error saying why, when it does not come up.
    bool start(QString *error);

    qint64 processId() const { return server.processId(); }

    // Starts recording what the sink plays; false, with *error, when no
    // sound comes from the monitor.
    bool startRecording(QString *error);
    // What was recorded since, as the sink's samples.
    std::vector<qint16> stopRecording();

private:
    QTemporaryDir root;
    QProcess server;
    QProcess recorder;
    QString address;
};

} // namespace testsupport
