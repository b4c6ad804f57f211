/*
 * Converts the slip layout to and from a fixed binary record of little-endian int32. Ten header
 * words sit at 0, 18 × 45 box positions start at 40 (360 bytes per field, 8 per box), and the four
 * additional games start at 6520 (40 + 18 × 360), ending at 6584. Reading starts from a copy of
 * `vorher`, so whatever the record lacks keeps its earlier value; the index fields are then
 * range-checked. formatOeffnen also rewrites an older file in the new layout.
 */
#include "printing/scheinformat.h"

#include "common/dateien.h"

namespace remis {

namespace {

void schreibe(std::string& s, std::size_t offset, std::int32_t wert) {
    // Going through unsigned makes the shifts well defined for negative values: -1 is written as
    // FF FF FF FF. The caller must keep offset + 4 within the string.
    const auto u = static_cast<std::uint32_t>(wert);
    for (int i = 0; i < 4; ++i)
        s[offset + static_cast<std::size_t>(i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

std::int32_t lies(std::string_view s, std::size_t offset) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[offset + static_cast<std::size_t>(i)]))
             << (8 * i);
    return static_cast<std::int32_t>(u);
}

// Box positions of fields 1..felder from `offset` on.
void positionenLesen(std::string_view s, std::size_t offset, int felder, Scheinformat& f) {
    // Reads only the first `felder` fields; the rest keep the positions from `vorher`.
    for (int feld = 0; feld < felder; ++feld)
        for (int n = 0; n < kKaestchen; ++n) {
            const std::size_t o =
                offset + static_cast<std::size_t>(feld) * 360 + static_cast<std::size_t>(n) * 8;
            f.positionen[static_cast<std::size_t>(feld)][static_cast<std::size_t>(n)] = {lies(s, o),
                                                                                         lies(s, o + 4)};
        }
}

void zusatzLesen(std::string_view s, std::size_t offset, Scheinformat& f) {
    // Each game takes 16 bytes: ja x, ja y, nein x, nein y.
    for (std::size_t g = 0; g < 4; ++g)
        for (std::size_t i = 0; i < 4; ++i) f.zusatz[g][i] = lies(s, offset + g * 16 + i * 4);
}

std::string dateiname(const std::string& name) {
    return name.empty() ? std::string("Die Schein-Format-Datei") : "Die Schein-Format-Datei \"" + name + "\"";
}

} // namespace

std::string formatBytes(const Scheinformat& f) {
    // The buffer is allocated at full size first, so every offset written below lies inside it;
    // reserved gaps stay zero.
    std::string s(kFormatGroesse, '\0');
    const std::array<std::int32_t, 10> kopf{f.anordnung, f.feldreihen, f.proreihe,   f.reserviert, f.b,
                                            f.c,         f.korrekturH, f.korrekturV, f.nrX,        f.nrY};
    for (std::size_t i = 0; i < kopf.size(); ++i) schreibe(s, i * 4, kopf[i]);
    for (std::size_t feld = 0; feld < kFelderHoechstens; ++feld)
        for (std::size_t n = 0; n < kKaestchen; ++n) {
            const std::size_t o = 40 + feld * 360 + n * 8;
            schreibe(s, o, f.positionen[feld][n].x);
            schreibe(s, o + 4, f.positionen[feld][n].y);
        }
    for (std::size_t g = 0; g < 4; ++g)
        for (std::size_t i = 0; i < 4; ++i) schreibe(s, 6520 + g * 16 + i * 4, f.zusatz[g][i]);
    return s;
}

Ergebnis<GelesenesFormat> formatAusBytes(std::string_view s, const Scheinformat& vorher,
                                         const std::string& name) {
    GelesenesFormat g{vorher, false};
    Scheinformat& f = g.format;
    // Sizes below 5000 are treated as the older record, and bytes after 4416 are ignored. Sizes
    // from 5000 to 6583 are rejected, while longer files are read and their extra bytes ignored.
    if (s.size() < kAltformatGrenze) {
        if (s.size() < kAltformatGroesse)
            return Meldung::fehler(dateiname(name) + " ist zu kurz (" + std::to_string(s.size()) +
                                   " Bytes): ein Schein-Format hat 6584 Bytes, ein altes 4416 Bytes.");
        // The older header has no fields-per-row index or reserved word, so b sits at 8 instead of
        // 16. Its twelve fields end at 32 + 12 × 360 = 4352, where the games begin.
        g.alt = true;
        f.anordnung = lies(s, 0);
        f.feldreihen = lies(s, 4);
        f.b = lies(s, 8);
        f.c = lies(s, 12);
        f.korrekturH = lies(s, 16);
        f.korrekturV = lies(s, 20);
        f.nrX = lies(s, 24);
        f.nrY = lies(s, 28);
        positionenLesen(s, 32, 12, f);
        zusatzLesen(s, 4352, f);
    } else {
        if (s.size() < kFormatGroesse)
            return Meldung::fehler(dateiname(name) + " ist unvollständig (" + std::to_string(s.size()) +
                                   " Bytes): ein Schein-Format hat 6584 Bytes.");
        f.anordnung = lies(s, 0);
        f.feldreihen = lies(s, 4);
        f.proreihe = lies(s, 8);
        f.reserviert = lies(s, 12);
        f.b = lies(s, 16);
        f.c = lies(s, 20);
        f.korrekturH = lies(s, 24);
        f.korrekturV = lies(s, 28);
        f.nrX = lies(s, 32);
        f.nrY = lies(s, 36);
        positionenLesen(s, 40, kFelderHoechstens, f);
        zusatzLesen(s, 6520, f);
    }
    // The three ranges match the sizes of kAnordnungen (3), kFeldReihen (3) and kFelderProReihe
    // (7). They are checked before feldReihen() below uses an index.
    if (f.anordnung < 0 || f.anordnung > 2)
        return Meldung::fehler(dateiname(name) + " nennt eine unbekannte Kästchen-Anordnung (" +
                               std::to_string(f.anordnung) + ").");
    if (f.feldreihen < 0 || f.feldreihen > 2)
        return Meldung::fehler(dateiname(name) +
                               " nennt eine unbekannte Anzahl der Reihen mit Tippfeldern (" +
                               std::to_string(f.feldreihen) + ").");
    if (f.proreihe < 0 || f.proreihe > 6)
        return Meldung::fehler(dateiname(name) + " nennt eine unbekannte Anzahl der Tippfelder pro Reihe (" +
                               std::to_string(f.proreihe) + ").");
    // Six rows of fields hold two fields each (at most 12 fields).
    if (f.feldReihen() == 6) f.proreihe = 0;
    return g;
}

Ergebnis<GelesenesFormat> formatLesen(const std::filesystem::path& pfad, const Scheinformat& vorher) {
    const std::string name = pfad.filename().string();
    // Refuses files larger than 16 records (105344 bytes) before reading the whole file into
    // memory.
    if (Meldung m = groesseHoechstens(pfad, kFormatGroesse * 16)) return m;
    auto bytes = dateiLesen(pfad);
    if (!bytes) return bytes.meldung();
    return formatAusBytes(*bytes, vorher, name);
}

Ergebnis<Scheinformat> formatOeffnen(const std::filesystem::path& pfad, const Scheinformat& vorher) {
    auto g = formatLesen(pfad, vorher);
    if (!g) return g.meldung();
    // If rewriting the older file fails, its message is returned instead of the read format.
    if (g->alt)
        if (Meldung m = formatSchreiben(pfad, g->format)) return m;
    return g->format;
}

Meldung formatSchreiben(const std::filesystem::path& pfad, const Scheinformat& f) {
    return atomarSchreiben(pfad, formatBytes(f));
}

} // namespace remis
