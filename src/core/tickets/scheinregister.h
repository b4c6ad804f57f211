// The loaded tickets and their result grids: the state that a ticket tab shows. One grid
// per normal ticket and one per system-ticket field, numbered 1, 2, ... in the order of
// creation. The registry observes the match day, so one score change evaluates every grid
// exactly once. A table model reads a grid row by row through Raster::zeile.
#pragma once

#include "common/fortschritt.h"
#include "matchday/spieltag.h"
#include "tickets/auswertung.h"
#include "tickets/scheindatei.h"
#include "tickets/tippdaten.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace remis {

// One displayed row of a result grid.
struct Rasterzeile {
    int nr = 0;          // row number, loading order from 1
    Reihenzahlen zahlen; // column order as read (Zelle() maps empty cells to 0)
    int klasse = 0;      // 1..6, 0 = none
    const char* text() const { return klassenText(klasse); }
    char schluessel() const { return klassenschluessel(klasse); }
};

class Raster {
public:
    Raster(int nummer, int feld, std::string system, Tippdaten daten);

    int nummer() const { return m_nummer; }
    int feld() const { return m_feld; }                    // 0 for a normal ticket
    const std::string& system() const { return m_system; } // "" for a normal ticket
    const Tippdaten& daten() const { return m_daten; }
    const Rasterergebnis& ergebnis() const { return m_ergebnis; }

    std::size_t zeilen() const { return m_daten.Tipps.size(); }
    // Row i of the grid in its current order (0-based, header not counted).
    Rasterzeile zeile(std::size_t i) const;

    bool nachKlasseSortiert() const { return m_sortiert; }
    // Stable sort by class key ("1" first, "7" last); equal keys keep loading order. No row is
    // moved: zeile(i) finds the i-th row of the sorted order through per-block class counts.
    void nachKlasseSortieren();
    // Back to the row order of the file.
    void reihenfolge();

    // Evaluates the grid; keeps it sorted by class when it was.
    void Auswerten(const Auswertungslage& lage);
    // Number of evaluations so far: a view repaints when it changed.
    std::uint64_t stand() const { return m_stand; }

private:
    void sortieren();

    int m_nummer;
    int m_feld;
    std::string m_system;
    Tippdaten m_daten;
    Rasterergebnis m_ergebnis;
    // Sorted by class: the i-th row of the sorted order is found without an index per row.
    // Key k = class 1..6 as 0..5, no class as 6.
    static constexpr std::size_t kBlock = 64; // rows per block
    std::size_t sortierteZeile(std::size_t i) const;

    bool m_sortiert = false;
    std::array<std::uint32_t, 8> m_start{};               // first sorted position of each key
    std::vector<std::array<std::uint32_t, 7>> m_vorBlock; // rows of each key before each block
    std::uint64_t m_stand = 0;
};

struct GeladenerSchein {
    std::filesystem::path pfad;
    Scheinart art = Scheinart::Normal;
    std::vector<TSySSchein> felder; // system ticket only
    std::vector<Raster*> raster;    // its grids in field order
    // Tab caption: file name without folder and extension.
    std::string titel() const { return pfad.stem().string(); }
};

// A ticket file read and expanded into the working data of its grids, not yet in a registry:
// what a load on a worker thread hands to the UI thread, which takes it in with `aufnehmen`.
struct Scheinvorlage {
    struct Feld {
        int feld = 0;       // 0 for a normal ticket
        std::string system; // "" for a normal ticket
        Tippdaten daten;
    };
    std::filesystem::path pfad;
    Scheinart art = Scheinart::Normal;
    std::vector<TSySSchein> felder; // system ticket only
    std::vector<Feld> raster;       // one per grid, in field order
};

// Reads a ticket file and builds its rows (a system ticket's fields expanded by their systems).
// Touches no registry, so it may run on any thread. Reports rows done of all rows as stage
// `stufe` (once before the work begins); stopped through `f`, it returns the message
// "Das Laden wurde abgebrochen.", which the caller need not show.
Ergebnis<Scheinvorlage> scheinVorbereiten(const std::filesystem::path& pfad, const Fortschritt& f = {},
                                          int stufe = 1);

class Scheinregister final : public SpieltagBeobachter {
public:
    Scheinregister() = default;
    Scheinregister(const Scheinregister&) = delete;
    Scheinregister& operator=(const Scheinregister&) = delete;

    // Loads a ticket file into a new tab with its grids; a German message refuses it (no tab then).
    // The grids are evaluated by the next evaluation run of the match day.
    Meldung laden(const std::filesystem::path& pfad);
    // Takes a prepared ticket in as a new tab; its grids get the next numbers.
    void aufnehmen(Scheinvorlage vorlage);

    const std::vector<std::unique_ptr<GeladenerSchein>>& scheine() const { return m_scheine; }
    std::size_t rasterAnzahl() const { return m_raster.size(); }
    // All grids in the order of creation.
    const std::vector<std::unique_ptr<Raster>>& alleRaster() const { return m_raster; }
    Raster* rasterNr(int nummer);

    // Removes tab i with its grids; the grid numbers of the others stay.
    void schliessen(std::size_t tab);
    // Removes every tab; numbering starts again at 1.
    void alleSchliessen();

    // The grid of the tab shown last, -1 when none.
    int aktivesRaster() const { return m_aktiv; }
    void setzeAktivesRaster(int nummer) { m_aktiv = nummer; }

    void Auswerten(const Spieltag& tag) override;
    void Auswerten(const Auswertungslage& lage);

private:
    std::vector<std::unique_ptr<GeladenerSchein>> m_scheine;
    std::vector<std::unique_ptr<Raster>> m_raster;
    int m_naechsteNummer = 1;
    int m_aktiv = -1;
};

} // namespace remis
