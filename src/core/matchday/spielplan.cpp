/*
 * Converts match-day records to and from the bytes of the fixture-list file, the legacy per-match
 * file and the score snapshot, and reads and writes those files. A record has a fixed layout at
 * the offsets below. Reading takes the last complete record and refuses dates and kick-offs
 * outside the program's range. File size decides between the two formats, and opening a legacy
 * file also rewrites it in the new format after copying the original aside.
 */
#include "matchday/spielplan.h"

#include "common/binaer.h"
#include "common/dateien.h"
#include "common/datumzeit.h"
#include "common/lesegrenzen.h"
#include "common/text.h"

#include <bit>
#include <cstring>
#include <system_error>

namespace remis {

namespace {

// The sections follow each other without gaps: 8 + 45 * 8 = 368, 368 + 45 * 62 = 3158, 3158 + 45 *
// 11 = 3653 and 3653 + 45 * 2 = 3743. The 45 closed flags end at 3788, so the last four bytes of a
// 3792-byte record stay zero.
constexpr std::size_t kOffAnpfiff = 8;
constexpr std::size_t kOffNamen = 368;
constexpr std::size_t kOffTendenz = 3158;
constexpr std::size_t kOffTore = 3653;
constexpr std::size_t kOffZu = 3743;
// A slot holds one length byte and at most 30 text bytes; the home and away slots of a match lie
// side by side, 62 bytes per match.
constexpr std::size_t kNamenSlot = 31;
constexpr std::size_t kTendenzSlot = 11;

// Length-prefixed Windows-1252 string in a slot of `slot` bytes; a length beyond the slot
// is cut to the slot.
std::string leseText(std::string_view b, std::size_t off, std::size_t slot) {
    // The length byte is read unsigned, so a damaged length such as 200 in a 31-byte slot is cut
    // to 30.
    std::size_t n = static_cast<std::uint8_t>(b[off]);
    if (n > slot - 1) n = slot - 1;
    return cp1252ZuUtf8(b.substr(off + 1, n));
}

void schreibeText(std::string& b, std::size_t off, std::size_t slot, const std::string& utf8) {
    std::string roh = utf8ZuCp1252(utf8);
    // The cut counts Windows-1252 bytes, one per character, so a 40-character name keeps its first
    // 30 characters whatever its UTF-8 length.
    if (roh.size() > slot - 1) roh.resize(slot - 1);
    b[off] = static_cast<char>(roh.size());
    std::memcpy(b.data() + off + 1, roh.data(), roh.size());
}

Meldung keineDaten(const std::string& dateiname) {
    return Meldung::fehler(
        mitAbbruch("Die Datei " + dateiname + " enthält keine Spielplan-Daten.", Abbruch::Endgueltig));
}

} // namespace

Ergebnis<Spielplan> spielplanAusBytes(std::string_view bytes, const std::string& dateiname) {
    const std::size_t saetze = bytes.size() / kSpielplanSatz;
    if (saetze == 0) return keineDaten(dateiname);
    // Example: 7600 bytes hold two records. The second, starting at byte 3792, is decoded, and the
    // 16 trailing bytes are ignored.
    const std::string_view b = bytes.substr((saetze - 1) * kSpielplanSatz, kSpielplanSatz);
    Spielplan p;
    p.Datum = leseDouble(b, 0);
    for (int n = 1; n <= kSpiele; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        p.Anpfiff[n] = leseDouble(b, kOffAnpfiff + 8 * i);
        p.Heim[n] = leseText(b, kOffNamen + 62 * i, kNamenSlot);
        p.Gast[n] = leseText(b, kOffNamen + 62 * i + 31, kNamenSlot);
        p.Tendenz[n] = leseText(b, kOffTendenz + kTendenzSlot * i, kTendenzSlot);
        p.Tore[n].heim = static_cast<std::int8_t>(b[kOffTore + 2 * i]);
        p.Tore[n].gast = static_cast<std::int8_t>(b[kOffTore + 2 * i + 1]);
        // Any nonzero byte counts as closed.
        p.Zu[n] = b[kOffZu + i] != 0;
    }
    // Dates far outside any real match day (random bytes, a damaged file) are refused. Date 0 is
    // "no date yet" (a converted legacy file read before any plan carries it); kick-off 0 is a
    // postponed match, 1.0 one without kick-off information.
    if (p.Datum != 0.0 && !imProgrammbereich(p.Datum))
        return Meldung::fehler(mitAbbruch(
            "Die Datei " + dateiname + " enthält kein gültiges Datum (erlaubt sind die Jahre 1900 bis 2200).",
            Abbruch::Endgueltig));
    for (int n = 1; n <= kSpiele; ++n) {
        const double a = p.Anpfiff[n];
        // The markers 0.0 (postponed) and 1.0 (no kick-off information) skip the range check.
        if (a != kAnpfiffVerlegt && a != kAnpfiffUnbekannt && !imProgrammbereich(a))
            return Meldung::fehler(
                mitAbbruch("Die Datei " + dateiname + " enthält für Spiel " + std::to_string(n) +
                               " keinen gültigen Anstoß (erlaubt sind die Jahre 1900 bis 2200).",
                           Abbruch::Endgueltig));
    }
    return p;
}

std::string spielplanBytes(const Spielplan& p) {
    // Starting from an all-zero string leaves padding and unused slot bytes zero, so equal records
    // give equal bytes.
    std::string b(kSpielplanSatz, '\0');
    schreibeDouble(b, 0, p.Datum);
    for (int n = 1; n <= kSpiele; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        schreibeDouble(b, kOffAnpfiff + 8 * i, p.Anpfiff[n]);
        schreibeText(b, kOffNamen + 62 * i, kNamenSlot, p.Heim[n]);
        schreibeText(b, kOffNamen + 62 * i + 31, kNamenSlot, p.Gast[n]);
        schreibeText(b, kOffTendenz + kTendenzSlot * i, kTendenzSlot, p.Tendenz[n]);
        b[kOffTore + 2 * i] = static_cast<char>(p.Tore[n].heim);
        b[kOffTore + 2 * i + 1] = static_cast<char>(p.Tore[n].gast);
        b[kOffZu + i] = p.Zu[n] ? 1 : 0;
    }
    return b;
}

bool istAltdatei(std::uintmax_t groesse) {
    // A full legacy file of 45 records has 45 * 73 = 3285 bytes, which is below the limit. Any
    // file holding one complete 3792-byte record lies above it.
    return groesse < kAltGrenze;
}

Ergebnis<Spielplan> altSpielplanAusBytes(std::string_view bytes, const Spielplan& basis,
                                         const std::string& dateiname) {
    std::size_t saetze = bytes.size() / kAltSatz;
    if (saetze == 0) return keineDaten(dateiname);
    // Files up to 3499 bytes can hold 47 legacy records, and the ones past the 45th are dropped.
    // With 150 bytes, matches 1 and 2 get texts and matches 3 to 45 stay empty.
    if (saetze > static_cast<std::size_t>(kSpiele)) saetze = kSpiele;
    Spielplan p;
    p.Datum = basis.Datum;
    for (int n = 1; n <= kSpiele; ++n) {
        // Every match gets the no-information kick-off, the 10:10 no-score marker and an open
        // state, whether or not it has a record.
        p.Anpfiff[n] = kAnpfiffUnbekannt;
        p.Tore[n] = {kKeinTor, kKeinTor};
        p.Zu[n] = false;
        const auto i = static_cast<std::size_t>(n - 1);
        if (i >= saetze) continue;
        const std::string_view s = bytes.substr(i * kAltSatz, kAltSatz);
        // A legacy record is an 11-byte tendency slot at 0, the home slot at 11 and the away slot
        // at 42, ending at 73.
        p.Tendenz[n] = leseText(s, 0, kTendenzSlot);
        p.Heim[n] = leseText(s, 11, kNamenSlot);
        p.Gast[n] = leseText(s, 42, kNamenSlot);
    }
    return p;
}

namespace {

Meldung nichtLesbar(const std::filesystem::path& pfad) {
    return Meldung::fehler(mitAbbruch("Die Datei " + pfad.filename().string() + " kann nicht gelesen werden.",
                                      Abbruch::Endgueltig));
}

} // namespace

Ergebnis<Spielplan> spielplanLesen(const std::filesystem::path& pfad, const Spielplan& basis) {
    // The size limit is checked before the file is read into memory. This path never writes.
    if (Meldung m = groesseHoechstens(pfad, kMaxKleindatei)) return m;
    const auto bytes = dateiLesen(pfad);
    if (!bytes) return nichtLesbar(pfad);
    const std::string name = pfad.filename().string();
    if (istAltdatei(bytes->size())) return altSpielplanAusBytes(*bytes, basis, name);
    return spielplanAusBytes(*bytes, name);
}

Ergebnis<Spielplan> spielplanOeffnen(const std::filesystem::path& pfad, const Spielplan& basis) {
    if (Meldung m = groesseHoechstens(pfad, kMaxKleindatei)) return m;
    const auto bytes = dateiLesen(pfad);
    if (!bytes) return nichtLesbar(pfad);
    const std::string name = pfad.filename().string();
    if (!istAltdatei(bytes->size())) return spielplanAusBytes(*bytes, name);
    Ergebnis<Spielplan> alt = altSpielplanAusBytes(*bytes, basis, name);
    if (!alt) return alt;
    // The old file may be the user's only copy: it stays beside the new one, and nothing is
    // converted when that copy cannot be written.
    if (Meldung m = atomarSchreiben(sicherungsPfad(pfad), *bytes)) return m;
    // The file is replaced by one new-format record only after the copy exists. The converted
    // record is then returned as it is.
    if (Meldung m = spielplanSchreiben(pfad, *alt)) return m;
    return alt;
}

std::filesystem::path sicherungsPfad(const std::filesystem::path& pfad) {
    // Example: for "tag.sp45" the candidates are "tag.sp45.bak", "tag.sp45.2.bak",
    // "tag.sp45.3.bak" and so on. When exists reports an error through ec it returns false, and
    // that candidate is used.
    std::filesystem::path kandidat = pfad;
    kandidat += ".bak";
    std::error_code ec;
    // An earlier copy of the same name is not overwritten.
    for (int i = 2; std::filesystem::exists(kandidat, ec); ++i) {
        kandidat = pfad;
        kandidat += ".";
        kandidat += std::to_string(i);
        kandidat += ".bak";
    }
    return kandidat;
}

Meldung spielplanSchreiben(const std::filesystem::path& pfad, const Spielplan& plan) {
    return atomarSchreiben(pfad, spielplanBytes(plan));
}

std::string spielstaendeBytes(const std::array<std::int16_t, kSpiele + 1>& rangWert) {
    std::string b(2 * kSpiele, '\0');
    for (int n = 1; n <= kSpiele; ++n) {
        // The cast keeps the two's-complement bits, low byte first: 243 becomes F3 00 and the
        // non-draw value -1 becomes FF FF. Index 0 is not written.
        const auto v = static_cast<std::uint16_t>(rangWert[n]);
        b[2 * (n - 1)] = static_cast<char>(v & 0xFF);
        b[2 * (n - 1) + 1] = static_cast<char>(v >> 8);
    }
    return b;
}

} // namespace remis
