/*
 * Converts the win-row history between TRMZ rows and its binary file. The file is made of fixed
 * records of kTRMZGroesse bytes, each holding a day number, the seven drawn numbers and the six
 * winning numbers as a packed set. Typed table cells can also be turned into rows. Reading checks
 * each record's set and reports a trailing partial record separately. Typed rows are checked in
 * full before anything is written, and writing replaces the file through atomarSchreiben.
 */
#include "stats/historie.h"

#include "common/binaer.h"
#include "common/dateien.h"
#include "common/datumzeit.h"
#include "common/lesegrenzen.h"
#include "common/text.h"
#include "pools/reihentabelle.h"
#include "pools/tippzahlmeldungen.h"

#include <system_error>

namespace remis {

namespace {

// Record layout: the double at offset 0 takes 8 bytes, so gz[1..7] occupy bytes 8 to 14 and the
// packed set starts at 15.
constexpr std::size_t kOffGz = 8;
constexpr std::size_t kOffM = 15;
// The numbers 1..45.
constexpr Zahlenmenge kAlleSpiele((std::uint64_t{1} << (kSpiele + 1)) - 2);

std::string dateiname(const std::filesystem::path& pfad) {
    return pfad.filename().string();
}

} // namespace

// Copies the set's members in its iteration order. With fewer than six, the remaining entries stay
// 0; members beyond six are cut off.
std::array<int, 6> TRMZ::aufsteigend() const {
    std::array<int, 6> s{};
    std::size_t i = 0;
    for (int z : m)
        if (i < 6) s[i++] = z;
    return s;
}

// The first round gets this day number wherever rows carry no date of their own; each later round
// adds 7.
double historieStartdatum() {
    return zuTageszahl(2018, 1, 6);
}

Ergebnis<Historie> historieAusBytes(std::string_view bytes, const std::string& name) {
    Historie h;
    // Only whole records are read: 50 bytes with 24-byte records give two rows and a remainder of
    // 2.
    const std::size_t anzahl = bytes.size() / kTRMZGroesse;
    h.reihen.reserve(anzahl);
    for (std::size_t n = 0; n < anzahl; ++n) {
        const std::string_view b = bytes.substr(n * kTRMZGroesse, kTRMZGroesse);
        TRMZ r;
        r.d = leseDouble(b, 0);
        for (std::size_t i = 0; i < 7; ++i) r.gz[i + 1] = static_cast<std::uint8_t>(b[kOffGz + i]);
        r.m = Zahlenmenge::ausBytes(reinterpret_cast<const std::uint8_t*>(b.data() + kOffM));
        // Only the set is checked here, and gz values are taken as stored. One bad record rejects
        // the whole file.
        if (r.m.groesse() != 6 || !r.m.teilmengeVon(kAlleSpiele))
            return Meldung::fehler(mitAbbruch(
                "Die Datei " + name + " ist keine gültige Gewinnreihen-Datei: " + "Die Gewinnreihe " +
                    std::to_string(n + 1) + " enthält nicht sechs Zahlen von 1 bis 45.",
                Abbruch::Endgueltig));
        h.reihen.push_back(r);
    }
    // A partial tail is not an error: the complete rows are kept, and the message is stored in
    // unvollstaendig.
    if (const std::size_t rest = bytes.size() % kTRMZGroesse)
        h.unvollstaendig = Meldung::fehler(
            "Die Datei " + name + " endet mit einer unvollständigen Gewinnreihe: Die letzten " +
            std::to_string(rest) + " Bytes ergeben keinen ganzen Datensatz (24 Bytes je Gewinnreihe)." +
            kAbsatz + "Es werden nur die " + std::to_string(anzahl) +
            " vollständigen Gewinnreihen verwendet.");
    return h;
}

Ergebnis<Historie> historieLesen(const std::filesystem::path& pfad) {
    std::error_code ec;
    // A missing file, or one whose existence cannot be checked, reads as an empty history.
    if (!std::filesystem::exists(pfad, ec)) return Historie{};
    if (Meldung m = groesseHoechstens(pfad, kMaxHistoriendatei)) return m;
    const auto bytes = dateiLesen(pfad);
    if (!bytes) return bytes.meldung();
    return historieAusBytes(*bytes, dateiname(pfad));
}

std::string historieBytes(const Gewinnreihen& reihen) {
    // The buffer is zero-filled, so any byte of a record that no field covers stays zero.
    std::string b(reihen.size() * kTRMZGroesse, '\0');
    for (std::size_t n = 0; n < reihen.size(); ++n) {
        const TRMZ& r = reihen[n];
        const std::size_t off = n * kTRMZGroesse;
        schreibeDouble(b, off, r.d);
        for (std::size_t i = 0; i < 7; ++i) b[off + kOffGz + i] = static_cast<char>(r.gz[i + 1]);
        const auto m = r.m.alsBytes();
        for (std::size_t i = 0; i < 6; ++i) b[off + kOffM + i] = static_cast<char>(m[i]);
    }
    return b;
}

Ergebnis<Gewinnreihen> historieAusZeilen(const std::vector<Gewinnzeile>& zeilen) {
    // Every check runs over all rows before the next one, as with typed rows elsewhere: first
    // every cell a whole number, then the ranges, then the repeats.
    std::vector<std::array<int, 8>> werte(zeilen.size());
    // Columns 1 to 7 hold the six numbers and the bonus number; column 0 is never read.
    for (std::size_t r = 0; r < zeilen.size(); ++r)
        for (std::size_t s = 1; s <= 7; ++s) {
            const auto w = ganzzahl(trimmen(zeilen[r][s]));
            if (!w)
                return Meldung::fehler(mitAbbruch("In Zeile " + std::to_string(r + 1) + ", Spalte " +
                                                  std::to_string(s) + " steht \"" + zeilen[r][s] +
                                                  "\", das ist keine ganze Zahl."));
            werte[r][s] = *w;
        }
    for (std::size_t r = 0; r < werte.size(); ++r) {
        for (std::size_t s = 1; s <= 6; ++s)
            if (!istSpielnummer(werte[r][s]))
                return tippzahlUngueltig(static_cast<int>(r) + 1, static_cast<int>(s), werte[r][s]);
        if (!istSpielnummer(werte[r][7]))
            return Meldung::fehler(mitAbbruch("In Zeile " + std::to_string(r + 1) +
                                              " ist die Zusatzzahl, die " + std::to_string(werte[r][7]) +
                                              ", keine gültige Zahl." + kAbsatz +
                                              "Die Zusatzzahl ist aus der Zahlenreihe 1 bis 45 zu wählen."));
    }
    // Compares each pair among a row's six numbers; for example, 17 in both columns 2 and 5
    // reports that row with columns 2 and 5.
    for (std::size_t r = 0; r < werte.size(); ++r)
        for (std::size_t a = 1; a <= 6; ++a)
            for (std::size_t b = a + 1; b <= 6; ++b)
                if (werte[r][a] == werte[r][b])
                    return tippzahlenGleich(static_cast<int>(r) + 1, static_cast<int>(a),
                                            static_cast<int>(b));
    for (std::size_t r = 0; r < werte.size(); ++r)
        for (std::size_t s = 1; s <= 6; ++s)
            if (werte[r][s] == werte[r][7])
                return Meldung::fehler(mitAbbruch("In Zeile " + std::to_string(r + 1) +
                                                  " ist die Zusatzzahl " + std::to_string(werte[r][7]) +
                                                  " zugleich eine Gewinnzahl."));

    // Dates are not taken from the table: row r gets the start day plus 7·r.
    Gewinnreihen reihen(zeilen.size());
    double datum = historieStartdatum();
    for (std::size_t r = 0; r < werte.size(); ++r, datum += 7) {
        TRMZ& t = reihen[r];
        t.d = datum;
        for (std::size_t s = 1; s <= 7; ++s) t.gz[s] = static_cast<std::uint8_t>(werte[r][s]);
        for (std::size_t s = 1; s <= 6; ++s) t.m.einfuegen(werte[r][s]);
    }
    return reihen;
}

Meldung historieSchreiben(const std::filesystem::path& pfad, const Gewinnreihen& reihen) {
    return atomarSchreiben(pfad, historieBytes(reihen));
}

// A row that fails the checks returns its message before the file is touched.
Meldung historieSpeichern(const std::filesystem::path& pfad, const std::vector<Gewinnzeile>& zeilen) {
    const auto reihen = historieAusZeilen(zeilen);
    if (!reihen) return reihen.meldung();
    return historieSchreiben(pfad, *reihen);
}

Gewinnzeile alsGewinnzeile(const TRMZ& r) {
    Gewinnzeile z;
    // Only the seven numbers become cells; the date and the set are dropped, and column 0 stays
    // empty.
    for (std::size_t s = 1; s <= 7; ++s) z[s] = std::to_string(r.gz[s]);
    return z;
}

} // namespace remis
