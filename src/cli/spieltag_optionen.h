// The match-day options shared by "spieltag" and "auswerten": read and checked first (so that
// bad input writes nothing), then applied in command-line order through the same operations the
// window uses.
#pragma once

#include "befehle.h"
#include "befehlszeile.h"
#include "common/seams.h"
#include "matchday/spieltag.h"

#include <optional>
#include <string>
#include <vector>

namespace remis::cli {

struct SpieltagOption {
    enum class Art { Tor, Zu, Offen, AlleZu, Direkt } art = Art::Tor;
    int n = 0, heim = 0, gast = 0;
    std::vector<int> zahlen;
    int zusatzzahl = 0;
};

struct SpieltagAufruf {
    std::vector<std::string> dateien; // arguments that are not options, in order
    std::vector<SpieltagOption> optionen;
    std::optional<double> jetzt;
    bool json = false;
};

// "JJJJ-MM-TTTHH:MM" as a day count; nullopt for anything else.
std::optional<double> zeitpunktLesen(const std::string& s);
// The option --jetzt ("now" for every rule that looks at the clock), checked as it is read.
void JetztAnmelden(Befehlszeile& zeile, std::optional<double>& jetzt);

// Registers the files (positional arguments named `dateien`) and the options on `zeile`. Each
// option is checked as it is read (a bad value: Eingabefehler with the German message) and
// lands in `aufruf.optionen` in command-line order.
void SpieltagOptionenAnmelden(Befehlszeile& zeile, SpieltagAufruf& aufruf, const std::string& dateien,
                              const std::string& dateienHilfe);
// Applies the options in order; "" or the message of the first refused one.
std::string SpieltagOptionenAnwenden(const SpieltagAufruf& aufruf, Spieltag& tag);

// The clock for a run: the fixed time of --jetzt, else the system time.
class Laufuhr final : public Uhr {
public:
    explicit Laufuhr(std::optional<double> fest) : m_fest(fest) {}
    double jetzt() const override { return m_fest ? *m_fest : m_system.jetzt(); }

private:
    std::optional<double> m_fest;
    SystemUhr m_system;
};

// Reads the fixture list as it is (a legacy file is converted in memory, not rewritten).
std::string SpielplanLaden(const std::string& pfad, Spieltag& tag);
// Reads the fixture list of the call (its first file), then applies the options in order;
// "" or the first message.
std::string SpieltagVorbereiten(const SpieltagAufruf& aufruf, Spieltag& tag);

} // namespace remis::cli
