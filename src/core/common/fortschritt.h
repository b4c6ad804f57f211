// Progress and stop of a long run that may go on a thread of its own: the run reports its stage
// and its position within the stage through `melden`, and ends early once `stop` is set.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

namespace remis {

struct Fortschritt {
    std::function<void(int stufe, std::int64_t pos, std::int64_t gesamt)> melden;
    const std::atomic<bool>* stop = nullptr;
    bool gestoppt() const { return stop && stop->load(std::memory_order_relaxed); }
    void operator()(int stufe, std::int64_t pos, std::int64_t gesamt) const {
        if (melden) melden(stufe, pos, gesamt);
    }
};

} // namespace remis
