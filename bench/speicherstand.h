// The process's own memory figures for the memory benchmarks: the resident set and its peak
// (from /proc/self/status), and a reset of the peak to the present resident set. A peak figure
// tells the truth only in a benchmark executable of its own.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

namespace remis::speicherstand {

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM").
inline double statusBytes(const std::string& feld) {
    std::ifstream f("/proc/self/status");
    std::string zeile;
    while (std::getline(f, zeile))
        if (zeile.rfind(feld + ":", 0) == 0) return std::atof(zeile.c_str() + feld.size() + 1) * 1024.0;
    return 0;
}

// Resets the peak to the present resident set.
inline void spitzeZuruecksetzen() {
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
}

} // namespace remis::speicherstand
