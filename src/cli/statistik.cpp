// remisfuchs-cli statistik: the winning-number statistics of the statistics window over a
// history file, for the whole history or a period of records, as text tables or JSON.
#include "befehle.h"
#include "befehlszeile.h"
#include "json.h"

#include "common/datumzeit.h"
#include "pools/zaehlordnung.h"
#include "stats/statistik.h"

#include <iomanip>
#include <optional>
#include <sstream>

namespace remis::cli {

// "1-20,15-30,31-45" (bereiche.cpp).
std::optional<Zahlenbereiche> bereicheAusText(const std::string& s);

namespace {

// Writes the text and a newline on err and returns kFehlerEingabe, so a check can end the command
// with a single return.
int fehler(std::ostream& err, const std::string& text) {
    err << text << '\n';
    return kFehlerEingabe;
}

// Each record becomes an object with its 1-based number "nr", its date as text and its raw day
// value, the six ranks and "zz". Element 0 of gz is not emitted.
Json reihenJson(const Gewinnreihen& reihen) {
    Json a = Json::array();
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        const TRMZ& r = reihen[i];
        Json rang = Json::array();
        // Entries 1..6 of gz form "rang"; entry 7 is emitted separately as "zz".
        for (std::size_t k = 1; k <= 6; ++k) rang.push_back(r.gz[k]);
        a.push_back(Json{{"nr", i + 1},
                         {"datum", datumText(r.d)},
                         {"tag", r.d},
                         {"rang", rang},
                         {"zz", r.gz[7]},
                         {"aufsteigend", r.aufsteigend()}});
    }
    return a;
}

// Distribution, ranges, neighbours and distances come from g, the period's statistics. "kleinste"
// always comes from ganz, the whole history. von and bis are 1-based record numbers.
void jsonAusgeben(std::ostream& out, const Gewinnreihen& reihen, int von, int bis, const Gewinnstatistik& g,
                  const Gewinnstatistik& ganz, const Statistikbereiche& b) {
    Json bereiche = Json::array();
    // All five range slots are always emitted; a slot with an empty name gets a null "anzahl", so
    // the array keeps fixed positions.
    for (std::size_t i = 0; i < 5; ++i)
        bereiche.push_back(
            Json{{"name", b.namen[i]}, {"anzahl", b.namen[i].empty() ? Json(nullptr) : Json(g.bereiche[i])}});
    Json nachbarn = Json::object();
    for (std::size_t i = 0; i < kNachbarmuster.size(); ++i) nachbarn[kNachbarmuster[i]] = g.nachbarn[i];
    Json abstaende = Json::array();
    // Slot 0 is skipped; the array holds distances 1..kMaxAbstand in order.
    for (int d = 1; d <= kMaxAbstand; ++d) abstaende.push_back(g.abstaende[static_cast<std::size_t>(d)]);
    Json kleinste = Json::array();
    for (int z = 1; z <= kMaxKleinste; ++z) kleinste.push_back(ganz.kleinste[static_cast<std::size_t>(z)]);
    // With no records, von and bis become null and the period length 0. Otherwise the length is
    // bis - von + 1; for example, von 3 and bis 10 give 8.
    const bool leer = reihen.empty();
    ausgeben(out, Json{{"reihen", reihen.size()},
                       {"gewinnreihen", reihenJson(reihen)},
                       {"zeitraum",
                        {{"von", leer ? Json(nullptr) : Json(von)},
                         {"bis", leer ? Json(nullptr) : Json(bis)},
                         {"reihen", leer ? 0 : bis - von + 1}}},
                       {"verteilung", g.verteilung},
                       {"sortierung", zaehlReihenfolge(g.verteilung, NullAnzahl::Zuletzt)},
                       {"bereiche", bereiche},
                       {"nachbarn", nachbarn},
                       {"abstaende", abstaende},
                       {"kleinste", kleinste}});
}

// Prints the same figures as jsonAusgeben as text tables. von and bis are used as 1-based indices
// into reihen only when there are records.
void textAusgeben(std::ostream& out, const Gewinnreihen& reihen, int von, int bis, const Gewinnstatistik& g,
                  const Gewinnstatistik& ganz, const Statistikbereiche& b) {
    out << reihen.size() << " Gewinnreihen\n";
    // Under befehlStatistik's checks, von and bis lie in 1..n whenever records exist, so von - 1
    // and bis - 1 are valid indices.
    if (!reihen.empty())
        out << "Auswertungszeitraum: von " << datumText(reihen[static_cast<std::size_t>(von - 1)].d)
            << " bis " << datumText(reihen[static_cast<std::size_t>(bis - 1)].d)
            << ", Reihen: " << bis - von + 1 << '\n';
    out << "\nVerteilung der Gewinnzahlen\n";
    // A line break follows every number divisible by 9, so each line holds nine numbers: 1..9,
    // 10..18, and so on.
    for (int z = 1; z <= kSpiele; ++z)
        out << std::setw(2) << z << ": " << std::setw(5) << g.verteilung[static_cast<std::size_t>(z)]
            << (z % 9 == 0 ? "\n" : "   ");
    out << "Aufsteigend sortiert:";
    for (int z : zaehlReihenfolge(g.verteilung, NullAnzahl::Zuletzt)) out << ' ' << z;
    out << "\n\nGZ-Verteilung auf Zahlen-Bereiche\nBereich  ";
    for (int c = 0; c <= 6; ++c) out << std::setw(6) << c;
    out << '\n';
    for (std::size_t i = 0; i < 5; ++i) {
        // The name is left-aligned in nine columns, and std::right is restored for the counts. A
        // slot with an empty name prints only padding and no counts.
        out << std::left << std::setw(9) << b.namen[i] << std::right;
        if (!b.namen[i].empty())
            for (auto n : g.bereiche[i]) out << std::setw(6) << n;
        out << '\n';
    }
    out << "\nNachbarn\n";
    for (std::size_t i = 0; i < kNachbarmuster.size(); ++i)
        out << kNachbarmuster[i] << ": " << g.nachbarn[i] << '\n';
    out << "\nGewinnzahlen-Abstände\nAbstand  1.-2.  2.-3.  3.-4.  4.-5.  5.-6.\n";
    // One line per distance d, with five count columns that match the header pairs 1.-2. through
    // 5.-6.
    for (int d = 1; d <= kMaxAbstand; ++d) {
        out << std::setw(7) << d;
        for (auto n : g.abstaende[static_cast<std::size_t>(d)]) out << std::setw(7) << n;
        out << '\n';
    }
    out << "\nHäufigkeit einer Zahl als kleinste Gewinnzahl (ganze Historie)\n";
    // Ten numbers per line, always counted over the whole history, as the heading says.
    for (int z = 1; z <= kMaxKleinste; ++z)
        out << std::setw(2) << z << ": " << std::setw(5) << ganz.kleinste[static_cast<std::size_t>(z)]
            << (z % 10 == 0 ? "\n" : "   ");
}

} // namespace

// Parses the options, reads the optional ranges and then the history, and works out the period
// from --von and --bis. It then computes the statistics for the whole history and for the period
// and prints both. Every refusal goes to err with kFehlerEingabe.
int befehlStatistik(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile(
        "Gewinnzahlen-Statistik einer Gewinnreihen-Datei wie im Statistikfenster: Verteilung, "
        "Zahlenbereiche, Nachbarn, Abstände, kleinste Gewinnzahl.",
        "Aufruf: remisfuchs-cli statistik HISTORIE [--von N] [--bis N] [--bereiche VON-BIS,...] "
        "[--json]");
    zeile.aufrufNachFehler();
    std::string datei, bereicheText;
    int von = 0, bis = 0;
    bool json = false;
    CLI::App& app = zeile.app();
    app.add_option("HISTORIE", datei, "die Gewinnreihen-Datei (gesamt.rmz)")->required();
    // The option pointers are kept because count() tells whether --von or --bis was given; the
    // default value 0 alone could not show that.
    const CLI::Option* mitVon = app.add_option("--von", von, "erste Gewinnreihe des Zeitraums (Vorgabe 1)");
    const CLI::Option* mitBis =
        app.add_option("--bis", bis, "letzte Gewinnreihe des Zeitraums (Vorgabe die letzte)");
    const CLI::Option* mitBereichen =
        app.add_option("--bereiche", bereicheText, "die Zahlenbereiche (Vorgabe 1-9,...,37-45)")
            ->type_name("VON-BIS,...");
    app.add_flag("--json", json, "als JSON ausgeben");
    if (const auto status = zeile.parsen(args, out, err)) return *status;

    // The standard ranges apply unless --bereiche is given. A text that does not parse and ranges
    // that pruefen rejects are both refused.
    Zahlenbereiche zb = Zahlenbereiche::standard();
    if (mitBereichen->count() > 0) {
        const auto gelesen = bereicheAusText(bereicheText);
        if (!gelesen)
            return fehler(err,
                          "Die Bereiche sind als VON-BIS,... mit höchstens zweistelligen Grenzen anzugeben.");
        if (const Meldung m = gelesen->pruefen()) return fehler(err, m.text);
        zb = *gelesen;
    }
    std::error_code ec;
    // Checked before reading, so a missing file gets its own message. The error_code overload
    // reports failure without throwing.
    if (!std::filesystem::is_regular_file(datei, ec))
        return fehler(err, "Die Datei " + datei + " gibt es nicht.");
    const auto h = historieLesen(datei);
    if (!h) return fehler(err, h.meldung().text);
    // A history that was read but flagged as incomplete is refused with its own message.
    if (h->unvollstaendig) return fehler(err, h->unvollstaendig.text);
    const Gewinnreihen& reihen = h->reihen;
    const int n = static_cast<int>(reihen.size());
    // Defaults: von is 1 and bis is n, so an empty file leaves bis at 0.
    if (mitVon->count() == 0) von = 1;
    if (mitBis->count() == 0) bis = n;
    // An explicit period on an empty file is an error. Without --von or --bis, an empty file still
    // prints zero records.
    if ((mitVon->count() > 0 || mitBis->count() > 0) && n == 0)
        return fehler(err, "Die Datei " + datei + " enthält keine Gewinnreihe.");
    // Both bounds must lie in 1..n; for example, with n 100, --bis 101 is refused.
    for (const int nr : {von, bis})
        if (n > 0 && (nr < 1 || nr > n))
            return fehler(err, "Eine Gewinnreihe " + std::to_string(nr) +
                                   " gibt es nicht: Die Datei enthält " + std::to_string(n) +
                                   " Gewinnreihen.");
    // zeitraumReihen decides whether the pair is acceptable; if it is not, zeitraumFehler supplies
    // the message.
    if (n > 0 && !zeitraumReihen(von, bis)) return fehler(err, zeitraumFehler().text);

    const Statistikbereiche b = Statistikbereiche::aus(zb);
    // The whole-history statistics are always computed, because "kleinste" uses them. With an
    // empty history there is no period to cut, so g reuses them.
    const Gewinnstatistik ganz = gewinnstatistik(reihen, b);
    const Gewinnstatistik g =
        n == 0
            ? ganz
            : gewinnstatistik(std::span<const TRMZ>(reihen).subspan(static_cast<std::size_t>(von - 1),
                                                                    static_cast<std::size_t>(bis - von + 1)),
                              b);
    if (json)
        jsonAusgeben(out, reihen, von, bis, g, ganz, b);
    else
        textAusgeben(out, reihen, von, bis, g, ganz, b);
    return 0;
}

} // namespace remis::cli
