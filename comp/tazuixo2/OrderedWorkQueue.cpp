#include "tazuixo2/OrderedWorkQueue.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tazu::ixo2 {

OrderedWorkQueue::OrderedWorkQueue(std::size_t maxThreads) : maxThreads(maxThreads) {}

OrderedWorkQueue::~OrderedWorkQueue() {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    workAdded.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

std::size_t OrderedWorkQueue::threadsForMachine(std::size_t limit) {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores <= 1 ? 0 : std::min<std::size_t>(cores - 1, limit);
}

void OrderedWorkQueue::add(std::function<void()> work) {
    bool wake = false;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        pieces.push_back(Piece{std::move(work), State::kWaiting, nullptr});
        // Threads are started as work comes, so that a little work costs
        // few of them.
        if (threads.size() < maxThreads) {
            try {
                threads.emplace_back(&OrderedWorkQueue::workerLoop, this);
            } catch (const std::system_error&) {
                // No thread to be had: the work is done by finish instead.
            }
        }
        // Waking a thread for every small piece costs the adding thread more
        // than the piece: while some thread is at work, the others are woken
        // once a few pieces wait (finish wakes them for the rest); with all
        // at rest, the piece would only wait, so one is woken for it.
        wake = idleThreads > 0 && (runningPieces == 0 || pieces.size() - nextWaiting >= kWakeBatch);
    }
    if (wake)
        workAdded.notify_all();
}

std::size_t OrderedWorkQueue::size() const {
    const std::lock_guard<std::mutex> lock(mutex);
    return pieces.size();
}

void OrderedWorkQueue::run(Piece& piece, std::unique_lock<std::mutex>& lock) {
    piece.state = State::kRunning;
    ++runningPieces;
    std::function<void()> work = std::move(piece.work);
    lock.unlock();
    std::exception_ptr failure;
    try {
        work();
    } catch (...) {
        failure = std::current_exception();
    }
    work = nullptr; // what the work holds goes before it counts as done
    lock.lock();
    piece.failure = failure;
    piece.state = State::kDone;
    --runningPieces;
    pieceDone.notify_all();
}

void OrderedWorkQueue::workerLoop() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        while (nextWaiting < pieces.size() && pieces[nextWaiting].state != State::kWaiting)
            ++nextWaiting;
        if (stopping)
            return;
        if (nextWaiting == pieces.size()) {
            ++idleThreads;
            workAdded.wait(lock);
            --idleThreads;
            continue;
        }
        run(pieces[nextWaiting], lock);
    }
}

void OrderedWorkQueue::finish(std::size_t i) {
    std::unique_lock<std::mutex> lock(mutex);
    if (i >= pieces.size())
        throw std::out_of_range("OrderedWorkQueue::finish: no such piece of work");
    Piece& piece = pieces[i];
    if (idleThreads > 0 && pieces.size() > nextWaiting)
        workAdded.notify_all();
    if (piece.state == State::kWaiting)
        run(piece, lock);
    pieceDone.wait(lock, [&] { return piece.state == State::kDone; });
    if (piece.failure)
        std::rethrow_exception(piece.failure);
}

} // namespace tazu::ixo2
