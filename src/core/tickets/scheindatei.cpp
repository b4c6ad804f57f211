/*
 * Reads and writes the two ticket formats: normal tickets as plain 6-byte rows, and system tickets
 * as 46-byte records made of a system byte followed by its numbers. The readers cap the file size,
 * read the whole file and hand the bytes to the decoders, which take complete records only.
 * feldVollstaendig is the one field check: the system decoder refuses a field that fails it, and
 * the system writer skips such a field. zellenZuReihen turns edited table text into rows for
 * normalscheinSchreiben, which writes the file atomically.
 */
#include "tickets/scheindatei.h"

#include "common/dateien.h"
#include "common/lesegrenzen.h"
#include "common/text.h"
#include "systems/scheinsysteme.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace remis {

namespace {

std::string klein(std::string s) {
    // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values,
    // which is undefined.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool gueltigeZahl(int z) {
    return istSpielnummer(z);
}

// k distinct numbers 1..45 for a known slip system.
bool feldVollstaendig(const TSySSchein& f) {
    const int k = scheinWahlzahlen(f.Sys);
    // An unknown system has k == 0 and is refused; a known one needs exactly k numbers.
    if (k == 0 || f.WZ.size() != static_cast<std::size_t>(k)) return false;
    Zahlenmenge m;
    for (std::uint8_t z : f.WZ) {
        // enthaelt catches a repeated number, so a field such as 3, 3, … is incomplete.
        if (!gueltigeZahl(z) || m.enthaelt(z)) return false;
        m.einfuegen(z);
    }
    return true;
}

Meldung nichtLesbar(const std::filesystem::path& pfad) {
    return Meldung::fehler(mitAbbruch("Die Datei " + pfad.filename().string() + " kann nicht gelesen werden.",
                                      Abbruch::Endgueltig));
}

} // namespace

Scheinart scheinartVon(const std::filesystem::path& pfad) {
    // Lowercasing makes ".N45" a normal ticket too.
    const std::string ext = klein(pfad.extension().string());
    if (ext == ".n45") return Scheinart::Normal;
    if (ext == ".s45") return Scheinart::System;
    return Scheinart::Unbekannt;
}

int scheinWahlzahlen(int sys) {
    // A system outside 1..kScheinSysteme yields 0 without a call to scheinSystem.
    return sys >= 1 && sys <= kScheinSysteme ? scheinSystem(sys).wahlzahlen : 0;
}

std::vector<Zahlenmenge> FeldReihen(const TSySSchein& feld) {
    Zahlenmenge gekreuzt;
    for (std::uint8_t z : feld.WZ) gekreuzt.einfuegen(z);
    return scheinSystemReihen(feld.Sys, gekreuzt);
}

Meldung keineDatenMeldung(const std::string& dateiname) {
    return Meldung::fehler(
        mitAbbruch("Die Datei " + dateiname + " enthält keine Daten.", Abbruch::Endgueltig));
}

Ergebnis<std::vector<TNormalSchein>> normalscheinAusBytes(std::string_view bytes,
                                                          const std::string& dateiname) {
    // Integer division drops a trailing partial record: 13 bytes give 2 rows, and fewer than 6
    // bytes give 0 rows and the message.
    const std::size_t n = bytes.size() / kNormalSatz;
    if (n == 0) return keineDatenMeldung(dateiname);
    std::vector<TNormalSchein> reihen(n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t p = 0; p < 6; ++p)
            reihen[i].WZ[p] = static_cast<std::uint8_t>(bytes[i * kNormalSatz + p]);
    return reihen;
}

Ergebnis<std::vector<TSySSchein>> systemscheinAusBytes(std::string_view bytes, const std::string& dateiname) {
    const std::size_t n = bytes.size() / kSystemSatz;
    if (n == 0) return keineDatenMeldung(dateiname);
    // The record count is checked before any field is decoded, so 7 × 46 = 322 bytes are refused.
    if (n > kMaxFelder)
        return Meldung::fehler(
            mitAbbruch("Die Datei " + dateiname + " enthält mehr als sechs Felder.", Abbruch::Endgueltig));
    std::vector<TSySSchein> felder;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view s = bytes.substr(i * kSystemSatz, kSystemSatz);
        TSySSchein f;
        f.Sys = static_cast<std::uint8_t>(s[0]);
        const int k = scheinWahlzahlen(f.Sys);
        // Only byte 0 and the next k bytes of the 46 are read; the bytes after them are ignored.
        for (int p = 0; p < k; ++p)
            f.WZ.push_back(static_cast<std::uint8_t>(s[1 + static_cast<std::size_t>(p)]));
        // The first bad field rejects the whole file; fields are counted from 1 in the message.
        if (!feldVollstaendig(f))
            return Meldung::fehler(mitAbbruch("Feld " + std::to_string(i + 1) + " der Datei " + dateiname +
                                                  " enthält kein gültiges System.",
                                              Abbruch::Endgueltig));
        felder.push_back(std::move(f));
    }
    return felder;
}

Ergebnis<std::vector<TNormalSchein>> normalscheinLesen(const std::filesystem::path& pfad) {
    // The size cap is checked before anything is read; the two formats use different caps.
    if (Meldung m = groesseHoechstens(pfad, kMaxScheindatei)) return m;
    const auto b = dateiLesen(pfad);
    if (!b) return nichtLesbar(pfad);
    return normalscheinAusBytes(*b, pfad.filename().string());
}

Ergebnis<std::vector<TSySSchein>> systemscheinLesen(const std::filesystem::path& pfad) {
    if (Meldung m = groesseHoechstens(pfad, kMaxKleindatei)) return m;
    const auto b = dateiLesen(pfad);
    if (!b) return nichtLesbar(pfad);
    return systemscheinAusBytes(*b, pfad.filename().string());
}

Ergebnis<std::vector<TNormalSchein>> zellenZuReihen(const std::vector<std::array<std::string, 6>>& zellen) {
    std::vector<TNormalSchein> neu(zellen.size());
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        for (std::size_t p = 0; p < 6; ++p) {
            const std::string t = trimmen(zellen[i][p]);
            int v = -1;
            const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), v);
            // Cells are trimmed, so " 7 " gives 7; an empty cell and "4.5" (which stops at '.')
            // are refused, and the message quotes the untrimmed text.
            if (t.empty() || fehler != std::errc{} || ende != t.data() + t.size() || v < 0 || v > kSpiele)
                return Meldung::fehler("\"" + zellen[i][p] + "\" in Reihe " + std::to_string(i + 1) +
                                       " ist keine gültige Zahl." + kAbsatz + "Es wurde nichts gespeichert.");
            neu[i].WZ[p] = static_cast<std::uint8_t>(v);
        }
    }
    // Either every cell is valid or no rows come back.
    return neu;
}

Meldung normalscheinSchreiben(const std::filesystem::path& pfad, const std::vector<TNormalSchein>& reihen) {
    if (reihen.empty())
        return Meldung::fehler(mitAbbruch("Die Tabelle ist leer. Es gibt nichts zu speichern."));
    std::string b;
    // Exactly six bytes per row.
    b.reserve(reihen.size() * kNormalSatz);
    for (const auto& r : reihen)
        for (std::uint8_t z : r.WZ) b.push_back(static_cast<char>(z));
    return atomarSchreiben(pfad, b);
}

Meldung systemscheinSchreiben(const std::filesystem::path& pfad, const std::vector<TSySSchein>& felder) {
    std::string b;
    std::size_t anzahl = 0;
    for (const auto& f : felder) {
        // Incomplete fields are skipped and so is any field after the sixth complete one: with 8
        // complete fields, only the first 6 are written.
        if (!feldVollstaendig(f) || anzahl == kMaxFelder) continue;
        // The record is zero-filled, so the bytes after the numbers are written as 0.
        std::string satz(kSystemSatz, '\0');
        satz[0] = static_cast<char>(f.Sys);
        std::vector<std::uint8_t> zahlen = f.WZ;
        // A sorted copy leaves the caller's field unchanged; numbers go out ascending while the
        // fields keep their order.
        std::sort(zahlen.begin(), zahlen.end());
        for (std::size_t p = 0; p < zahlen.size(); ++p) satz[1 + p] = static_cast<char>(zahlen[p]);
        b += satz;
        ++anzahl;
    }
    // No call to atomarSchreiben is made here, so the file is left as it was.
    if (anzahl == 0)
        return Meldung::fehler("Kein Feld enthält vollständige Angaben." + std::string(kAbsatz) +
                               "Der Speichervorgang wird abgebrochen.");
    return atomarSchreiben(pfad, b);
}

} // namespace remis
