/*
 * Holds the typed texts of the slip-format editor and turns them into a Scheinformat. Each field
 * table holds, for every box row, the row's first number and its x/y. automatischAusfuellen fills
 * missing x and y using the C value. positionenBerechnen spreads each row's x across the row using
 * the B value and writes the result into the detail table. zumSpeichern parses the header,
 * additional-game and detail cells into a copy of the previous format. Fill and clear share one
 * undo snapshot of the tables. anzeigen does the reverse, loading a saved format into the texts
 * and marking it as already extracted.
 */
#include "printing/formateingabe.h"

#include "common/text.h"

#include <charconv>

namespace remis {

namespace {

std::string nummer(int r) {
    return std::to_string(r);
}

// A Schritt's first member is a message and its second a confirmation question. These helpers fill
// only the message.
Schritt meldung(std::string text) {
    return {Meldung::information(std::move(text)), {}};
}
Schritt fehler(std::string text) {
    return {Meldung::fehler(std::move(text)), {}};
}

// A value written as -1 when empty.
std::string alsText(std::int32_t wert) {
    // -1 is the stored marker for an empty cell, so it shows as an empty text again.
    return wert == -1 ? std::string() : std::to_string(wert);
}

} // namespace

std::optional<int> zahlAusEingabe(const std::string& text) {
    // The 10-character limit and the digit loop reject blanks, "+", and anything that is not an
    // optional "-" followed by digits. "2147483647" passes, while "9999999999" fails the range
    // check and "-2147483648" (11 characters) fails the length check.
    if (text.empty() || text.size() > 10) return std::nullopt;
    const std::size_t start = text[0] == '-' ? 1 : 0;
    if (start == text.size()) return std::nullopt;
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    long long wert = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (ec != std::errc() || p != text.data() + text.size() || wert < INT32_MIN || wert > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(wert);
}

// Every field table's number column starts as 1..9, and the B, C, slip-number and first two
// additional-game positions get preset texts.
Formateingabe::Formateingabe() {
    for (auto& t : tabellen)
        for (int r = 1; r <= 9; ++r) t.zahl(r) = nummer(r);
    b = "296";
    c = "160";
    nrX = "700";
    nrY = "130";
    zusatz[0] = {"192", "1995", "230", "1995"};
    zusatz[1] = {"302", "1995", "340", "1995"};
}

// Clears only the preset values. The number column keeps its 1..9.
Formateingabe Formateingabe::leer() {
    Formateingabe e;
    e.b.clear();
    e.c.clear();
    e.nrX.clear();
    e.nrY.clear();
    e.zusatz = {};
    return e;
}

void Formateingabe::anordnungSetzen(int index) {
    m_anordnung = index;
    const Anordnung& a = kaestchen();
    for (auto& t : tabellen) {
        // Rows 6..9 are cleared first so that a layout with fewer box rows leaves no stale numbers
        // there. Rows 1..reihen then get each row's first number.
        for (int r = 6; r <= 9; ++r) t.zahl(r).clear();
        for (int r = 1; r <= a.reihen; ++r) t.zahl(r) = nummer(a.ersteZahl(r));
    }
}

void Formateingabe::feldreihenSetzen(int index) {
    m_feldreihen = index;
    // With six rows of fields, m_proreihe is forced to 0, and proreiheSetzen then ignores every
    // change.
    if (feldReihen() == 6) m_proreihe = 0;
}

void Formateingabe::proreiheSetzen(int index) {
    if (feldReihen() != 6) m_proreihe = index;
}

Schritt Formateingabe::automatischAusfuellen(bool sicher) {
    const Anordnung& a = kaestchen();
    const std::string letzte = nummer(a.ersteDerLetztenReihe());
    if (c.empty())
        return meldung(
            mitAbbruch("Bitte geben Sie als C-Wert den vertikalen Abstand zwischen den Kästchen für "
                       "die Zahl 1 und die Zahl " +
                       letzte + " an."));
    const auto cWert = zahlAusEingabe(c);
    if (!cWert) return fehler("Der C-Wert \"" + c + "\" ist keine Zahl.");
    // An implausibly small C (below 25 per box row) stops without any change and returns the
    // question in the second member. The caller repeats the call with sicher = true to go ahead.
    if (*cWert < a.reihen * 25 && !sicher)
        return {
            {},
            "Der C-Wert, den Sie für den vertikalen Abstand zwischen den Kästchen für Zahl 1 und die Zahl " +
                letzte + " angegeben haben, ist zu 99 % falsch." + kAbsatz + "Sind Sie sicher, dass " + c +
                " der korrekte Wert ist?."};
    // The step between box rows is C spread over the reihen - 1 gaps, rounded half to even. For
    // example, 9 box rows with C = 480 give 480 / 8 = 60.
    const auto schritt = static_cast<int>(rundenHalbGerade(static_cast<double>(*cWert) / (a.reihen - 1)));

    // Start Y of every row of fields: box row 1 of its first field.
    const int proReihe = felderProReihe();
    std::array<int, 6> y0{};
    // Each row of fields needs the y of box row 1 of its first field (field t * proReihe + 1).
    // That y is the start value for the whole row of fields.
    for (int t = 0; t < feldReihen(); ++t) {
        const int feld = t * proReihe + 1;
        const std::string& y = tabellen[static_cast<std::size_t>(feld - 1)].y(1);
        if (y.empty())
            return meldung(
                mitAbbruch(t == 0 ? std::string("Für das automatische Ausfüllen benötige ich im ersten "
                                                "Tippfeld für die Zahl 1 die y-Koordinate.")
                                  : "Für das automatische Ausfüllen benötige ich im Tippfeld " +
                                        nummer(feld) + " für die Zahl 1 die y-Koordinate.",
                           Abbruch::Endgueltig));
        const auto wert = zahlAusEingabe(y);
        if (!wert)
            return fehler("Im Feld " + nummer(feld) + " ist der Y-Wert der Kästchenreihe 1 keine Zahl.");
        y0[static_cast<std::size_t>(t)] = *wert;
    }

    // The undo snapshot is taken only after every check has passed, so a refusal leaves both the
    // tables and the previous snapshot untouched.
    m_undo = tabellen;
    m_undoText = "Ausfüllen rückgängig";
    // With a single row of fields, each field copies its own row-1 x into empty rows only. Typed
    // values are kept.
    if (feldReihen() == 1) {
        for (int f = 1; f <= felder(); ++f) {
            Feldtabelle& t = tabellen[static_cast<std::size_t>(f - 1)];
            if (t.x(1).empty()) continue;
            for (int r = 2; r <= a.reihen; ++r)
                if (t.x(r).empty()) t.x(r) = t.x(1);
        }
    } else {
        for (int t = 0; t < feldReihen(); ++t) {
            if (tabellen[static_cast<std::size_t>(t)].x(1).empty()) continue;
            // With several rows of fields, field m of row t takes the row-1 x of field m in the
            // first row of fields for all of its box rows, overwriting what is there.
            for (int m = 1; m <= proReihe; ++m) {
                const std::string x = tabellen[static_cast<std::size_t>(m - 1)].x(1);
                Feldtabelle& ziel = tabellen[static_cast<std::size_t>(t * proReihe + m - 1)];
                for (int r = 1; r <= a.reihen; ++r) ziel.x(r) = x;
            }
        }
    }
    for (int t = 0; t < feldReihen(); ++t)
        for (int m = 1; m <= proReihe; ++m) {
            Feldtabelle& ziel = tabellen[static_cast<std::size_t>(t * proReihe + m - 1)];
            // Only empty y cells are filled. With y0 = 500 and step 60, box row 3 gets 500 + 2 *
            // 60 = 620.
            for (int r = 1; r <= a.reihen; ++r)
                if (ziel.y(r).empty())
                    ziel.y(r) = nummer(y0[static_cast<std::size_t>(t)] + (r - 1) * schritt);
        }
    m_extrahierenAn = true;
    return {};
}

Schritt Formateingabe::positionenBerechnen(bool sicher) {
    const Anordnung& a = kaestchen();
    const std::string letzte = nummer(a.letzteDerErstenReihe());
    if (b.empty())
        return meldung(
            mitAbbruch("Bitte geben Sie als B-Wert den horizontalen Abstand zwischen den Kästchen für "
                       "Zahl1 1 und die Zahl " +
                       letzte + " an."));
    const auto bWert = zahlAusEingabe(b);
    if (!bWert) return fehler("Der B-Wert \"" + b + "\" ist keine Zahl.");
    // Works the same way as the C check: an implausibly small B returns a question unless sicher
    // is set.
    if (*bWert < a.proReihe * 25 && !sicher)
        return {{},
                "Der B-Wert, den Sie für den horizontalen Abstand zwischen den Kästchen für Zahl1 1 und die "
                "Zahl " +
                    letzte + " angegeben haben, ist zu 99 % falsch." + kAbsatz + "Sind Sie sicher, dass " +
                    b + " der korrekte Wert ist?."};
    // The step between boxes in a row is B over proReihe - 1 gaps. For example, B = 300 with 7
    // boxes per row gives 50.
    const auto schritt = static_cast<int>(rundenHalbGerade(static_cast<double>(*bWert) / (a.proReihe - 1)));

    // The work is done on a copy, so any refusal inside the loop leaves detail and m_gueltig
    // unchanged.
    Detailtabelle neu = detail;
    for (int f = 1; f <= felder(); ++f) {
        const Feldtabelle& t = tabellen[static_cast<std::size_t>(f - 1)];
        for (int r = 1; r <= a.reihen; ++r) {
            const auto x0 = zahlAusEingabe(t.x(r));
            const auto y = zahlAusEingabe(t.y(r));
            // The message names the coordinate that failed. It is Y when x parsed and X otherwise,
            // and it says whether that cell was empty or not a number.
            if (!x0 || !y)
                return fehler("Im Feld " + nummer(f) + " ist der " + (x0 ? "Y" : "X") +
                              "-Wert der Kästchenreihe " + nummer(r) +
                              (((x0 ? t.y(r) : t.x(r)).empty()) ? " leer." : " keine Zahl."));
            for (int i = 0; i < a.proReihe; ++i) {
                // Box i of box row r is number (r - 1) * proReihe + i + 1. With 7 per row, row 2
                // box 3 is 11 at x0 + 3 * 50. The break leaves the last row short once kKaestchen
                // is reached.
                const int n = (r - 1) * a.proReihe + i + 1;
                if (n > kKaestchen) break;
                auto& zelle = neu[static_cast<std::size_t>(f - 1)][static_cast<std::size_t>(n - 1)];
                zelle[0] = nummer(*x0 + i * schritt);
                zelle[1] = nummer(*y);
            }
        }
    }
    detail = std::move(neu);
    m_gueltig = true;
    return {};
}

Schritt Formateingabe::extrahieren(bool sicher) {
    Schritt s = positionenBerechnen(sicher);
    // Marks the format as extracted only on success, which lets zumSpeichern skip the
    // recomputation.
    if (s.fertig()) m_extrahiert = true;
    return s;
}

void Formateingabe::alleFelderLoeschen() {
    m_undo = tabellen;
    m_undoText = "Löschen rückgängig";
    for (auto& t : tabellen)
        for (int r = 1; r <= 9; ++r) {
            t.x(r).clear();
            t.y(r).clear();
        }
    m_extrahierenAn = false;
}

void Formateingabe::rueckgaengig() {
    // There is a single level of undo: the snapshot is dropped after use, so a second call does
    // nothing.
    if (!m_undo) return;
    tabellen = *m_undo;
    m_undo.reset();
}

void Formateingabe::detailLeeren() {
    detail = {};
    m_gueltig = false;
    m_extrahiert = false;
}

Formateingabe::Speichern Formateingabe::zumSpeichern(const Scheinformat& vorher, bool sicher) {
    if (!m_extrahiert) {
        // Without a prior extraction, the positions are computed now. A message or question from
        // that step is passed on and nothing is saved.
        Schritt s = positionenBerechnen(sicher);
        if (!s.fertig()) return {std::move(s), std::nullopt};
    }
    if (!m_gueltig)
        return {fehler("Es gibt noch keine Kästchen-Positionen: bitte zuerst \"A-Werte extrahieren\"."),
                std::nullopt};

    // Starts from the previous format, so any field beyond felder() keeps its old positions.
    Scheinformat f = vorher;
    f.anordnung = m_anordnung;
    f.feldreihen = m_feldreihen;
    f.proreihe = m_proreihe;
    // Every cell is read before the record is built.
    const auto wert = [](const std::string& text, int leer, const std::string& name) -> Ergebnis<int> {
        if (text.empty()) return leer;
        if (const auto z = zahlAusEingabe(text)) return *z;
        return Meldung::fehler(name + " \"" + text + "\" ist keine Zahl.");
    };
    // Empty header cells fall back to B 78, C 480, corrections 0, and slip-number position -1, the
    // empty marker that alsText turns back into "".
    const std::array<std::pair<std::int32_t*, Ergebnis<int>>, 6> kopf{{
        {&f.b, wert(b, 78, "Der B-Wert")},
        {&f.c, wert(c, 480, "Der C-Wert")},
        {&f.korrekturH, wert(korrekturH, 0, "Die horizontale Ausdruck-Korrektur")},
        {&f.korrekturV, wert(korrekturV, 0, "Die vertikale Ausdruck-Korrektur")},
        {&f.nrX, wert(nrX, -1, "Die x-Position der Tippschein-Nummer")},
        {&f.nrY, wert(nrY, -1, "Die y-Position der Tippschein-Nummer")},
    }};
    for (std::size_t i = 0; i < kopf.size(); ++i) {
        // The first bad value refuses. f is local, so no partly built format is returned.
        if (!kopf[i].second) return {{kopf[i].second.meldung(), {}}, std::nullopt};
        *kopf[i].first = *kopf[i].second;
    }
    static constexpr std::array<const char*, 4> kZelle{"ja x", "ja y", "nein x", "nein y"};
    for (std::size_t g = 0; g < 4; ++g)
        for (std::size_t i = 0; i < 4; ++i) {
            auto z =
                wert(zusatz[g][i], -1, std::string("Die Position ") + kZelle[i] + " von " + kZusatzspiele[g]);
            if (!z) return {{z.meldung(), {}}, std::nullopt};
            f.zusatz[g][i] = *z;
        }
    // Every detail cell of every field in use must be a number, because an empty cell refuses the
    // save. The message names x or y, the number and the field.
    for (int feld = 1; feld <= felder(); ++feld)
        for (int n = 1; n <= kKaestchen; ++n)
            for (std::size_t k = 0; k < 2; ++k) {
                const std::string& text =
                    detail[static_cast<std::size_t>(feld - 1)][static_cast<std::size_t>(n - 1)][k];
                const auto z = zahlAusEingabe(text);
                if (!z)
                    return {fehler("In den A-Werten ist die " + std::string(k == 0 ? "x" : "y") +
                                   "-Koordinate der Zahl " + nummer(n) + " im Feld " + nummer(feld) +
                                   (text.empty() ? " leer." : " keine Zahl.")),
                            std::nullopt};
                auto& p = f.positionen[static_cast<std::size_t>(feld - 1)][static_cast<std::size_t>(n - 1)];
                (k == 0 ? p.x : p.y) = *z;
            }
    return {{}, f};
}

void Formateingabe::anzeigen(const Scheinformat& f) {
    // anordnungSetzen runs first to rewrite the number column. Field rows and fields per row are
    // then set directly, bypassing the rule of feldreihenSetzen.
    anordnungSetzen(f.anordnung);
    m_feldreihen = f.feldreihen;
    m_proreihe = f.proreihe;
    b = std::to_string(f.b);
    c = std::to_string(f.c);
    korrekturH = std::to_string(f.korrekturH);
    korrekturV = std::to_string(f.korrekturV);
    nrX = alsText(f.nrX);
    nrY = alsText(f.nrY);
    for (std::size_t g = 0; g < 4; ++g)
        for (std::size_t i = 0; i < 4; ++i) zusatz[g][i] = alsText(f.zusatz[g][i]);
    detail = {};
    const Anordnung& a = kaestchen();
    // All kFelderHoechstens fields are loaded into the detail table, but each field table gets
    // only the position of the first number of each box row.
    for (std::size_t feld = 0; feld < kFelderHoechstens; ++feld) {
        for (std::size_t n = 0; n < kKaestchen; ++n) {
            detail[feld][n][0] = std::to_string(f.positionen[feld][n].x);
            detail[feld][n][1] = std::to_string(f.positionen[feld][n].y);
        }
        for (int r = 1; r <= a.reihen; ++r) {
            const Position& p = f.positionen[feld][static_cast<std::size_t>(a.ersteZahl(r) - 1)];
            tabellen[feld].x(r) = std::to_string(p.x);
            tabellen[feld].y(r) = std::to_string(p.y);
        }
    }
    // All three flags are set, so a save right after loading uses the detail table as loaded
    // without recomputing.
    m_gueltig = m_extrahiert = m_extrahierenAn = true;
}

} // namespace remis
