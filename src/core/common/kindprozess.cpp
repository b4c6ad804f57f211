/*
 * Runs a program in a forked child whose standard output goes into a pipe. The child has core
 * dumps off, a CPU limit one second above the wall-clock limit and, outside AddressSanitizer
 * builds, an address-space limit. The parent reads the pipe under poll until the output ends, the
 * deadline passes or the output limit is reached. It then waits for the child, killing it first
 * when reading was cut short. A killed run comes back with its output cleared; a normal one maps
 * the wait status to a Kindende, and a pipe or fork failure returns the default NichtGestartet.
 */
#include "common/kindprozess.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// Set when either GCC's macro or Clang's feature test reports an AddressSanitizer build; it only
// switches off the address-space limit in the child.
#define REMIS_MIT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define REMIS_MIT_ASAN 1
#endif
#endif

namespace remis {

namespace {

using Uhr = std::chrono::steady_clock;

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void imKindStarten(int schreibEnde, const char* programm, char* const* argv,
                                const Kindgrenzen& g) {
    // The pipe was made with O_CLOEXEC, so the original pipe descriptors close at execv while this
    // dup2 copy stays open as standard output. Exit status 127 on failure is what the parent reads
    // as not started when no output came.
    if (::dup2(schreibEnde, STDOUT_FILENO) < 0) ::_exit(127);
    // When /dev/null cannot be opened, standard input and standard error stay as inherited.
    const int leer = ::open("/dev/null", O_RDWR);
    if (leer >= 0) {
        ::dup2(leer, STDIN_FILENO);
        ::dup2(leer, STDERR_FILENO);
    }
    const rlimit keinKern{0, 0};
    ::setrlimit(RLIMIT_CORE, &keinKern);
    // CPU seconds are the wall-clock limit rounded up plus one, e.g. 10000 ms gives 11 s. CPU time
    // cannot outrun wall time, so for a busy child the parent's deadline comes first.
    const auto sekunden = static_cast<rlim_t>(std::chrono::ceil<std::chrono::seconds>(g.zeit).count() + 1);
    const rlimit cpu{sekunden, sekunden};
    ::setrlimit(RLIMIT_CPU, &cpu);
#ifndef REMIS_MIT_ASAN
    // An AddressSanitizer build reserves terabytes of address space for its shadow memory and
    // could not start under this limit; the wall-clock limit still holds there.
    const rlimit speicher{static_cast<rlim_t>(g.speicher), static_cast<rlim_t>(g.speicher)};
    ::setrlimit(RLIMIT_AS, &speicher);
#endif
    ::execv(programm, argv);
    ::_exit(127);
}

// SIGKILL cannot be caught or ignored, so the blocking waitpid that follows returns.
void beenden(pid_t kind) {
    ::kill(kind, SIGKILL);
}

} // namespace

// The argument strings and pointers are all built before fork, so the child only needs
// async-signal-safe calls.
Kindergebnis kindprozessAusfuehren(const std::filesystem::path& programm,
                                   const std::vector<std::string>& argumente, const Kindgrenzen& grenzen) {
    Kindergebnis e;
    const std::string prog = programm.string();
    std::vector<std::string> alle{prog};
    alle.insert(alle.end(), argumente.begin(), argumente.end());
    // The pointers point into `alle`, which stays unchanged until execv, so they stay valid; the
    // null pointer pushed last ends the list as execv needs.
    std::vector<char*> argv;
    for (std::string& a : alle) argv.push_back(a.data());
    argv.push_back(nullptr);

    int rohr[2];
    // A pipe failure returns the default result: NichtGestartet with status 0.
    if (::pipe2(rohr, O_CLOEXEC) != 0) return e;
    const pid_t kind = ::fork();
    if (kind < 0) {
        ::close(rohr[0]);
        ::close(rohr[1]);
        return e;
    }
    // The child never returns from this call, so only the parent runs the code below.
    if (kind == 0) imKindStarten(rohr[1], prog.c_str(), argv.data(), grenzen);
    ::close(rohr[1]);

    // One deadline covers both the reading and the waiting that follows.
    const Uhr::time_point frist = Uhr::now() + grenzen.zeit;
    bool abgebrochen = false;
    char puffer[65536];
    for (;;) {
        // Remaining time in whole milliseconds; less than one millisecond counts as expired.
        const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(frist - Uhr::now()).count();
        if (rest <= 0) {
            e.ende = Kindende::Zeitueberschreitung;
            abgebrochen = true;
            break;
        }
        pollfd p{rohr[0], POLLIN, 0};
        // Waits at most the remaining time; a timeout or EINTR goes back to the deadline check at
        // the top.
        const int r = ::poll(&p, 1, static_cast<int>(rest));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) continue; // time is checked above
        // Reads up to 64 KiB at a time; 0 means every writer closed the pipe.
        const ssize_t n = ::read(rohr[0], puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break; // end of output (or a broken pipe)
        // The check runs before appending, so `ausgabe` never grows past the limit. For example,
        // with a limit of 100 bytes, 90 held and 20 read, the run ends as AusgabeZuGross.
        if (e.ausgabe.size() + static_cast<std::size_t>(n) > grenzen.ausgabe) {
            e.ende = Kindende::AusgabeZuGross;
            abgebrochen = true;
            break;
        }
        e.ausgabe.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(rohr[0]);

    // The child may still run after closing its output: wait within the same limit.
    int status = 0;
    for (;;) {
        // The kill is repeated when waitpid is interrupted; once a kill is sent, waitpid blocks.
        if (abgebrochen) beenden(kind);
        // Without an abort the wait polls every 5 ms, so a child that closed its output but keeps
        // running is still killed at the deadline.
        const pid_t w = ::waitpid(kind, &status, abgebrochen ? 0 : WNOHANG);
        if (w == kind) break;
        // On a wait error other than EINTR the result is returned as it stands.
        if (w < 0 && errno != EINTR) return e;
        if (w == 0 && Uhr::now() >= frist) {
            e.ende = Kindende::Zeitueberschreitung;
            abgebrochen = true;
            continue;
        }
        if (w == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The partial output of a killed child is dropped, so callers only get the output of a run
    // that ended by itself.
    if (abgebrochen) {
        e.ausgabe.clear();
        return e;
    }
    if (WIFEXITED(status)) {
        e.status = WEXITSTATUS(status);
        e.ende = e.status == 0 ? Kindende::Fertig : Kindende::Fehlerstatus;
        // The child exits with 127 before writing anything when execv fails, so 127 with no output
        // reads as not started.
        if (e.status == 127 && e.ausgabe.empty()) e.ende = Kindende::NichtGestartet;
    } else if (WIFSIGNALED(status)) {
        e.status = WTERMSIG(status);
        e.ende = Kindende::Signal;
    }
    return e;
}

} // namespace remis
