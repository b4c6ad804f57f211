/*
 * Builds the pool-combination features on top of Zahlenmenge: pasted text and pool files are
 * parsed into a set, the set is expanded into "a,b" or "a,b,c" strings, and those strings are
 * written as CR LF lines. Each reader and writer filters numbers through istSpielnummer, so values
 * outside the game range never reach a list or file. Failures travel as Meldung values inside
 * Ergebnis rather than as exceptions.
 */
#include "pools/poolkombis.h"

#include "common/binomial.h"
#include "common/dateien.h"
#include "common/lesegrenzen.h"
#include "common/text.h"
#include "pools/reihentabelle.h"
#include "settings/datenordner.h"

#include <algorithm>

namespace remis {

namespace {

// Every ", " becomes "," (one pass from the left, as a replace-all does).
std::string ohneBlankNachKomma(std::string_view s) {
    // Only one blank directly after a comma is dropped: "1,  2" becomes "1, 2", and the remaining
    // blank is later turned into a comma by poolAusText, which then finds an empty part.
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        r.push_back(s[i]);
        if (s[i] == ',' && i + 1 < s.size() && s[i + 1] == ' ') ++i;
    }
    return r;
}

// A text from outside shown in a message: valid UTF-8, not longer than a line.
std::string zeigbar(std::string_view roh) {
    // The text is first made UTF-8 with alsUtf8, then cut with utf8Kuerzen to a limit of 20, so a
    // long pasted token stays a short quote.
    return utf8Kuerzen(alsUtf8(roh), 20);
}

} // namespace

std::string erwarteteKombinationen(int poolGroesse, int k) {
    // Example: a pool of 45 with k = 3 gives binomialKlein(45, 3) = 14190, formatted as "14.190".
    return tausenderU(binomialKlein(poolGroesse, k));
}

std::vector<std::string> kombinationenEntwickeln(Zahlenmenge pool, int k) {
    std::vector<std::string> liste;
    std::vector<std::string> a;
    // Numbers failing istSpielnummer are skipped, so m can be smaller than the pool's size; the
    // rest are taken in the set's iteration order.
    for (int z : pool)
        if (istSpielnummer(z)) a.push_back(std::to_string(z));
    const std::size_t m = a.size();
    // Any k other than 2 or 3 yields an empty list.
    if (k == 2) {
        // Reserves m·(m−1)/2 entries, e.g. 45 for m = 10; the guard keeps m − 1 from wrapping for
        // an empty pool, where the reserve is 0.
        liste.reserve(m * (m - (m > 0 ? 1 : 0)) / 2);
        for (std::size_t i = 0; i < m; ++i)
            for (std::size_t j = i + 1; j < m; ++j) liste.push_back(a[i] + "," + a[j]);
    } else if (k == 3) {
        for (std::size_t i = 0; i < m; ++i)
            for (std::size_t j = i + 1; j < m; ++j)
                for (std::size_t l = j + 1; l < m; ++l) liste.push_back(a[i] + "," + a[j] + "," + a[l]);
    }
    return liste;
}

Ergebnis<Zahlenmenge> poolAusText(std::string_view text, Zahlenmenge pool) {
    const std::string getrimmt = trimmen(text);
    if (getrimmt.empty()) return Meldung::fehler(mitAbbruch("Aus der Zwischenablage kann ich nichts lesen."));
    std::string s = ohneBlankNachKomma(getrimmt);
    // After the comma-blank pass, blanks, dots, semicolons and tabs all become commas, e.g. "3,
    // 7;12" → "3,7;12" → "3,7,12". A lone number such as "5" then has no comma and is refused.
    for (char c : {' ', '.', ';', '\t'}) std::replace(s.begin(), s.end(), c, ',');
    if (s.find(',') == std::string::npos)
        return Meldung::fehler(
            mitAbbruch("Der Inhalt der Zwischeablage hat für mich keine erkennbaren Trennzeichen."));
    // Only digits and commas may remain, so signs and letters are refused before any number is
    // parsed.
    if (!std::all_of(s.begin(), s.end(), [](char c) { return c == ',' || (c >= '0' && c <= '9'); }))
        return Meldung::fehler(mitAbbruch("In der Zwischeablage sind ungültige Zeichen."));
    Zahlenmenge gelesen;
    for (const std::string& teil : teilen(s, ',')) {
        const std::string t = trimmen(teil);
        // Two adjacent separators, e.g. "1,,2", give an empty part and refuse the whole text.
        if (t.empty())
            return Meldung::fehler(
                mitAbbruch("In der Zwischenablage steht zwischen zwei Trennzeichen keine Zahl."));
        const auto w = ganzzahl(t);
        // Only digit runs reach this point, so this branch covers digit runs that ganzzahl
        // refuses.
        if (!w) {
            std::string was = "\"";
            was.append(zeigbar(t)).append("\" ist keine gültige Zahl.");
            return Meldung::fehler(mitAbbruch(std::move(was)));
        }
        // Numbers outside the game range are dropped silently rather than refused; a number given
        // twice merges in the set.
        if (istSpielnummer(*w)) gelesen.einfuegen(*w);
    }
    // A full pool (kSpiele numbers) loses the pasted numbers; any smaller pool is replaced by
    // them. The pool parameter is a copy, so the caller's set changes only through the returned
    // value.
    if (pool.groesse() == kSpiele) return pool.ohne(gelesen);
    return gelesen;
}

std::filesystem::path poolDateiPfad(const Datenordner& ordner) {
    return ordner.optionen() / "Zahlen.kpool";
}

Meldung poolDateiSchreiben(const std::filesystem::path& pfad, Zahlenmenge pool) {
    std::error_code ec;
    // A failure to create the folder is ignored here; the Meldung from atomarSchreiben reports
    // whether the write itself fails.
    std::filesystem::create_directories(pfad.parent_path(), ec);
    std::string inhalt;
    for (int z : pool)
        if (istSpielnummer(z)) inhalt += std::to_string(z) + "\r\n";
    return atomarSchreiben(pfad, inhalt);
}

Ergebnis<Zahlenmenge> poolDateiLesen(const std::filesystem::path& pfad) {
    // The size limit is checked before reading, so an oversized file is refused without loading
    // it.
    if (Meldung m = groesseHoechstens(pfad, kMaxKleindatei)) return m;
    auto inhalt = dateiLesen(pfad);
    if (!inhalt) return inhalt.meldung();
    Zahlenmenge pool;
    int nr = 0;
    for (const std::string& roh : teilen(*inhalt, '\n')) {
        // nr counts every line, blank ones too, so the line number in the message matches the
        // file.
        ++nr;
        const std::string zeile = trimmen(roh);
        if (zeile.empty()) continue;
        const auto w = ganzzahl(zeile);
        // One bad line refuses the whole file with Abbruch::Endgueltig; numbers read before it are
        // not returned.
        if (!w || !istSpielnummer(*w))
            return Meldung::fehler(mitAbbruch("In der Datei " + alsUtf8(pfad.filename().string()) +
                                                  " steht in Zeile " + std::to_string(nr) + " \"" +
                                                  zeigbar(zeile) + "\", das ist keine Zahl von 1 bis 45.",
                                              Abbruch::Endgueltig));
        pool.einfuegen(*w);
    }
    return pool;
}

Meldung kombinationenSchreiben(const std::filesystem::path& pfad, const std::vector<std::string>& kombis) {
    std::string inhalt;
    for (const std::string& k : kombis) inhalt += k + "\r\n";
    // The lines are joined in UTF-8 and converted to Windows-1252 as a whole before the write.
    return atomarSchreiben(pfad, utf8ZuCp1252(inhalt));
}

} // namespace remis
