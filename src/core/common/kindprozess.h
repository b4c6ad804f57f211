// Runs a helper program as a child process with a time and a memory limit and collects its
// standard output. Readers that hand a file to a third-party parser use it, so that a crash,
// a hang or runaway memory of that parser ends the child, never the program.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace remis {

struct Kindgrenzen {
    std::chrono::milliseconds zeit{10000};          // wall-clock time until the child is killed
    std::size_t speicher = std::size_t{1024} << 20; // address space of the child (bytes)
    std::size_t ausgabe = std::size_t{64} << 20;    // standard output beyond this kills the child
};

enum class Kindende {
    Fertig,              // exit status 0
    Fehlerstatus,        // another exit status (`status`)
    Signal,              // ended by a signal (`status` = signal number), e.g. a crash
    Zeitueberschreitung, // killed after `Kindgrenzen::zeit`
    AusgabeZuGross,      // killed after writing more than `Kindgrenzen::ausgabe`
    NichtGestartet,      // the program could not be started
};

struct Kindergebnis {
    Kindende ende = Kindende::NichtGestartet;
    int status = 0;
    std::string ausgabe; // standard output (standard error is discarded)
};

// Starts `programm` with `argumente` (without the program name), standard input from
// /dev/null, no core dump, and waits for it within the limits.
Kindergebnis kindprozessAusfuehren(const std::filesystem::path& programm,
                                   const std::vector<std::string>& argumente,
                                   const Kindgrenzen& grenzen = {});

} // namespace remis
