// SPDX-License-Identifier: GPL-3.0-or-later
// resultWithin: work that may hang on a share (a file of the class folder
// read while the server does not answer), run on a thread of its own. The
// caller waits at most `limit` and gets nothing when the work is not done
// by then; the thread ends whenever the work does, and its result is
// dropped.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace classroom {

template <typename Work>
auto resultWithin(std::chrono::milliseconds limit, Work work) -> std::optional<decltype(work())>
{
    using Result = decltype(work());
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<Result> result;
    };
    auto shared = std::make_shared<Shared>();
    std::thread([shared, work = std::move(work)]() mutable {
        Result result = work();
        std::lock_guard lock(shared->mutex);
        shared->result = std::move(result);
        shared->done.notify_all();
    }).detach();
    std::unique_lock lock(shared->mutex);
    shared->done.wait_for(lock, limit, [&shared] { return shared->result.has_value(); });
    return shared->result;
}

} // namespace classroom
