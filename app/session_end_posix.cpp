// SPDX-License-Identifier: GPL-3.0-or-later
// A signal handler may do almost nothing: it writes one byte to a socket,
// and the socket's notifier, on the window thread, ends the program.

#include "app/session_end.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace app {

namespace {

constexpr std::array endingSignals{SIGTERM, SIGINT, SIGHUP};
// The handler's end of the socket pair; -1 while no SessionEnd lives.
volatile std::sig_atomic_t signalSocket = -1;

extern "C" void noteEndingSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    if (signalSocket >= 0) [[maybe_unused]]
        const auto written = ::write(signalSocket, &byte, 1);
    errno = savedErrno;
}

} // namespace

struct SessionEnd::Platform {
    std::array<int, 2> sockets{-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    std::array<struct sigaction, endingSignals.size()> previous{};
};

SessionEnd::SessionEnd() : platform(std::make_unique<Platform>())
{
    qApp->installEventFilter(this);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, platform->sockets.data()) != 0)
        return;
    signalSocket = platform->sockets[0];
    platform->notifier
        = std::make_unique<QSocketNotifier>(platform->sockets[1], QSocketNotifier::Read);
    connect(platform->notifier.get(), &QSocketNotifier::activated, this, [this] {
        char byte;
        [[maybe_unused]] const auto drained = ::read(platform->sockets[1], &byte, 1);
        QCoreApplication::exit(0);
    });
    struct sigaction action { };
    action.sa_handler = noteEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t index = 0; index < endingSignals.size(); ++index)
        ::sigaction(endingSignals[index], &action, &platform->previous[index]);
}

SessionEnd::~SessionEnd()
{
    if (platform->sockets[0] < 0)
        return;
    for (std::size_t index = 0; index < endingSignals.size(); ++index)
        ::sigaction(endingSignals[index], &platform->previous[index], nullptr);
    signalSocket = -1;
    platform->notifier.reset();
    ::close(platform->sockets[0]);
    ::close(platform->sockets[1]);
}

} // namespace app
