#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tazu::ixo2 {

// Pieces of work numbered in the order they are added, done by up to a
// fixed number of threads of its own while the adding thread goes on, and
// collected in that same order: finish(i) waits for piece i, or does it on
// the calling thread when no thread has taken it yet. Without threads
// (maxThreads 0) every piece is done by finish. Destroying the queue drops
// the pieces nobody took and waits for those under way.
class OrderedWorkQueue {
public:
    explicit OrderedWorkQueue(std::size_t maxThreads);
    ~OrderedWorkQueue();
    OrderedWorkQueue(const OrderedWorkQueue&) = delete;
    OrderedWorkQueue& operator=(const OrderedWorkQueue&) = delete;

    // The new piece gets the number size() had before.
    void add(std::function<void()> work);
    std::size_t size() const;
    // Returns once piece i is done; an exception it threw is thrown here.
    // i must be below size().
    void finish(std::size_t i);

    // The threads worth starting for work on this machine beside the
    // calling thread: one fewer than its cores, at most limit.
    static std::size_t threadsForMachine(std::size_t limit);

private:
    enum class State { kWaiting, kRunning, kDone };
    struct Piece {
        std::function<void()> work;
        State state = State::kWaiting;
        std::exception_ptr failure;
    };

    void workerLoop();
    void run(Piece& piece, std::unique_lock<std::mutex>& lock);

    static constexpr std::size_t kWakeBatch = 8;

    const std::size_t maxThreads;
    std::size_t idleThreads = 0;
    std::size_t runningPieces = 0;
    mutable std::mutex mutex;
    std::condition_variable workAdded;
    std::condition_variable pieceDone;
    std::deque<Piece> pieces; // a deque keeps each piece in place as it grows
    std::size_t nextWaiting = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};

} // namespace tazu::ixo2
