// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/pulse_server.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

// The sink's format, the same one parec asks for below, so the recorded bytes are the sink's own
// samples.
const QString sampleSpec = u"format=s16le rate=22050 channels=1"_s;

bool takesConnections(const QString &socketPath)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    // The path must be shorter than sun_path, leaving room for the terminating zero the zeroed
    // address already holds.
    if (size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int probe = socket(AF_UNIX, SOCK_STREAM, 0);
    // A fresh socket per probe: success means the server is listening, and the connection is
    // closed at once.
    const bool connected
        = connect(probe, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

} // namespace

QString PulseServer::unavailableReason()
{
    // Both programs are looked up in PATH; either one missing gives the same reason.
    if (QStandardPaths::findExecutable(u"pulseaudio"_s).isEmpty()
        || QStandardPaths::findExecutable(u"parec"_s).isEmpty())
        return u"needs pulseaudio and parec: scripts/install-dependencies.sh installs them"_s;
    return {};
}

PulseServer::~PulseServer()
{
    // The recorder is stopped before the server it records from.
    for (QProcess *process : {&recorder, &server}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        // A stopped server must go on to hear that it has to end.
        ::kill(pid_t(process->processId()), SIGCONT);
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
        // The second wait lets a killed process end before the object goes.
        process->waitForFinished(5000);
    }
    // The variables are cleared so nothing later in this process tries to reach a server that is
    // gone.
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_COOKIE");
}

bool PulseServer::start(QString *error)
{
    if (!root.isValid()) {
        *error = u"no temporary folder"_s;
        return false;
    }
    const QString socket = root.filePath(u"native"_s);
    // The address is kept for parec, which is given it directly.
    address = u"unix:"_s + socket;

    // Its runtime folder, cookie and state in the temporary folder. As root
    // it only warns that it is meant for a user.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME and the runtime and state paths point into the temporary folder, so the server writes
    // nothing outside it.
    environment.insert(u"HOME"_s, root.path());
    environment.insert(u"XDG_RUNTIME_DIR"_s, root.path());
    environment.insert(u"PULSE_RUNTIME_PATH"_s, root.filePath(u"runtime"_s));
    environment.insert(u"PULSE_STATE_PATH"_s, root.filePath(u"state"_s));
    environment.remove(u"PULSE_SERVER"_s);
    environment.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
    server.setProcessEnvironment(environment);
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -n loads no default configuration, so only the two -L modules exist: the null sink and the
    // socket, which lets clients in without a cookie; an idle time of -1 keeps the server from
    // exiting while idle.
    server.start(u"pulseaudio"_s,
                 {u"-n"_s, u"--daemonize=no"_s, u"--system=no"_s, u"--exit-idle-time=-1"_s,
                  u"--use-pid-file=no"_s, u"--disable-shm=yes"_s, u"--log-target=stderr"_s,
                  u"--log-level=error"_s, u"-L"_s,
                  u"module-null-sink sink_name=voice "_s + sampleSpec, u"-L"_s,
                  u"module-native-protocol-unix auth-anonymous=1 socket="_s + socket});
    // Started only means the process is running, not that its socket is open, hence the polling
    // below.
    if (!server.waitForStarted(10000)) {
        *error = u"pulseaudio did not start: "_s + server.errorString();
        return false;
    }
    // Up when its socket takes a connection.
    const QDeadlineTimer deadline(10000);
    // Polls every 50 ms for up to ten seconds, and gives up at once if the server has exited.
    while (!deadline.hasExpired()) {
        if (takesConnections(socket)) {
            // The variables are set only once the socket answers, so clients started after this
            // reach this server.
            qputenv("PULSE_SERVER", address.toUtf8());
            // The server's cookie, so that no client writes one in the home.
            qputenv("PULSE_COOKIE", QFile::encodeName(root.filePath(u".config/pulse/cookie"_s)));
            return true;
        }
        if (server.state() == QProcess::NotRunning)
            break;
        QThread::msleep(50);
    }
    *error = u"pulseaudio did not open its socket"_s;
    return false;
}

bool PulseServer::startRecording(QString *error)
{
    // parec's format matches the sink's, so the output is raw 16-bit mono samples at 22050 Hz.
    recorder.start(u"parec"_s,
                   {u"--server="_s + address, u"--device=voice.monitor"_s, u"--raw"_s,
                    u"--format=s16le"_s, u"--rate=22050"_s, u"--channels=1"_s,
                    u"--latency-msec=20"_s});
    // The monitor gives silence while nothing plays: recording once it comes.
    if (!recorder.waitForStarted(10000) || !recorder.waitForReadyRead(10000)) {
        *error = u"parec records nothing: "_s + recorder.errorString();
        return false;
    }
    return true;
}

std::vector<qint16> PulseServer::stopRecording()
{
    recorder.terminate();
    recorder.waitForFinished(5000);
    // What parec wrote is read after it has ended, so everything it recorded is taken in one read.
    const QByteArray bytes = recorder.readAllStandardOutput();
    // Only whole samples are kept: 44101 bytes give 22050 samples, the odd byte dropped.
    std::vector<qint16> samples(size_t(bytes.size()) / sizeof(qint16));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(qint16));
    return samples;
}

} // namespace testsupport
