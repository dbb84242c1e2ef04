// SPDX-License-Identifier: GPL-3.0-or-later
// callWithin: a call that the window waits for only a short, fixed time.
//
// The work runs on a thread of its own. If it finishes in time its result is
// returned; otherwise the caller goes on with nothing, and the work runs on
// to its end, where it hands its result to `late` on its own thread. Whatever
// the work and `late` use must therefore be owned by them (captured by value
// or shared pointer).
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace output {

template <typename Result>
std::optional<Result> callWithin(std::chrono::milliseconds timeout, std::function<Result()> work,
                                 std::function<void(Result)> late = {})
{
    struct Shared {
        std::mutex mutex;
        std::condition_variable finished;
        std::optional<Result> result;
        bool givenUp = false;
    };
    const auto shared = std::make_shared<Shared>();
    std::thread([shared, work = std::move(work), late = std::move(late)] {
        Result result = work();
        std::unique_lock lock(shared->mutex);
        if (!shared->givenUp) {
            shared->result = std::move(result);
            shared->finished.notify_one();
            return;
        }
        lock.unlock();
        if (late)
            late(std::move(result));
    }).detach();

    std::unique_lock lock(shared->mutex);
    if (!shared->finished.wait_for(lock, timeout, [&] { return shared->result.has_value(); })) {
        shared->givenUp = true;
        return std::nullopt;
    }
    return std::move(shared->result);
}

} // namespace output
