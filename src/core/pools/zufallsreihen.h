// The random row generator: the player's four number lists (bank numbers, match exclusions,
// favourites, top favourites) with the rules of the generator's number buttons, and the weighted
// generation of distinct rows with the optional favourite control.
//
// A generation draws every number through one `Zufallsquelle`, seeded once by the caller (the
// clock in the window, --saat on the command line, a fixed seed in tests). New rows are looked up
// in a hash set of row masks; an attempt that can no longer form a new distinct row ends as
// failed instead of drawing forever.
#pragma once

#include "common/meldung.h"
#include "common/seams.h"
#include "common/zahlenmenge.h"
#include "pools/filter.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace remis {

inline constexpr int kMaxBankZufall = 5;         // more leaves chance no room
inline constexpr int kMaxBankUndAusschluss = 37; // at least eight numbers stay drawable
inline constexpr int kKontrolleAbReihen = 24;    // the favourite control needs this many rows
inline constexpr std::int64_t kMaxVersuche = 100001;
inline constexpr const char* kZufallAnzahlStandard = "12";

// The lists a number button belongs to: tag = list * 100 + number.
enum class Zufallsliste { Bank = 1, Ausschluss = 2, Favorit = 3 };
enum class Zufallsrolle { Keine, Bank, Ausschluss, Favorit, TopFavorit };

// The four lists of the generator; a number belongs to at most one of them.
struct Zufallsauswahl {
    Zahlenmenge bank, ausschluss, favoriten, topFavoriten;

    Zufallsrolle rolle(int zahl) const;
    bool operator==(const Zufallsauswahl&) const = default;
};

// A click on number button `tag` (101..145 bank, 201..245 exclusion, 301..345 favourite):
// toggles the number in that list (a favourite becomes a top favourite, a top favourite none).
// Refused with the generator's messages when a sixth bank number or a 38th bank number or
// exclusion is asked for, and when the number already belongs to another list (the window
// hides those buttons; a saved selection or the command line can still ask).
Meldung lotAuswerten(Zufallsauswahl& a, int tag);

// Clears one list the way its clear button does: every member's button clicked again.
void listeLeeren(Zufallsauswahl& a, Zufallsliste liste);
void topFavoritenLeeren(Zufallsauswahl& a);

// ---- the saved selection (section "Zufall") ----

// Members ascending, joined by ",": "3,7,20"; empty for an empty set.
std::string listenText(Zahlenmenge m);

// A number list as typed or stored: whole numbers 1..45 and ranges "a-b", separated by ",",
// blanks ignored; "" is the empty list. nullopt for anything else.
std::optional<std::vector<int>> zahlenlisteLesen(const std::string& text);

// The stored texts of a selection.
struct GespeicherteAuswahl {
    std::string anzahl, bank, ausschluesse, favoriten, favoritenII;
};

// "Auswahl öffnen" on stored texts, which may have been edited by hand: the row count is kept
// when it is one to four digits (else "12"), the lists are applied through `lotAuswerten` in the
// order bank, exclusions, favourites, top favourites (two clicks each) on empty lists. Entries
// that are no number 1..45, repeat a number already placed, or are refused by the button rules
// are left out; `meldungen` holds each distinct refusal once and one note naming what was left
// out.
struct AuswahlGeladen {
    std::string anzahl;
    Zufallsauswahl auswahl;
    std::vector<Meldung> meldungen;
};
AuswahlGeladen auswahlLaden(const GespeicherteAuswahl& gespeichert);
GespeicherteAuswahl auswahlSpeichern(const std::string& anzahl, const Zufallsauswahl& a);

// Lists given as a whole (command line): applied like `auswahlLaden`, but the first entry the
// window would refuse refuses everything, as does a number given twice.
Ergebnis<Zufallsauswahl> auswahlAusListen(const std::vector<int>& bank, const std::vector<int>& ausschluesse,
                                          const std::vector<int>& favoriten,
                                          const std::vector<int>& topFavoriten);

// ---- generation ----

// The row count field as the generation reads it: empty gives 12; refused when it is no whole
// number, or 0 ("Bitte geben Sie eine Anzahl größer Null ein.").
Ergebnis<int> zufallsAnzahl(const std::string& feld);

// The cap of an ordinary number's count under the control: 12 * anzahl / d rounded half to even
// (d = 1 when 0).
int zufallsKappe(std::int64_t anzahl, int d);

// The pot in the generator's order: numbers 1..45 ascending; an ordinary number has one entry,
// a favourite two, a top favourite three, bank numbers and exclusions none.
std::vector<std::uint8_t> topfBauen(const Zufallsauswahl& a);

// True when C(45 - bank - exclusions, 6 - bank) rows exist for `anzahl`.
bool genugReihenMoeglich(const Zufallsauswahl& a, std::int64_t anzahl);
Meldung zuWenigeReihen(std::int64_t anzahl);

// One attempt: `anzahl` distinct rows from the pot, the bank numbers in every row. With `kappe`
// an ordinary number that already occurs kappe - 1 times is refused and its last pot entry
// removed. `vollstaendig` is false when the pot could not form enough distinct rows (or the
// draw budget, a safety net, ran out). `reihen` in generation order.
struct Zufallsversuch {
    std::vector<Zahlenmenge> reihen;
    std::array<std::int64_t, kSpiele + 1> nrCount{}; // index 1..45
    bool vollstaendig = false;
    bool gestoppt = false;
};
Zufallsversuch zufallsVersuch(const Zufallsauswahl& a, std::int64_t anzahl, std::optional<int> kappe,
                              Zufallsquelle& zufall, const Fortschritt& f = {}, std::int64_t versuch = 1);

// The result check of the control: every top favourite above every favourite and every free
// number, every favourite above every free number (counts from nrCount).
bool kontrolleBestanden(const Zufallsauswahl& a, const std::array<std::int64_t, kSpiele + 1>& nrCount);

// "Viel Glück!" on a copy of the lists.
struct Zufallsauftrag {
    Zufallsauswahl auswahl;
    std::int64_t anzahl = 12;
    bool kontrolle = false; // cbKontrolle
};
enum class Kontrollstand { Keiner, Kontrolliert, Unkontrolliert };
struct Zufallsergebnis {
    std::vector<Zahlenmenge> reihen;                 // generation order
    std::array<std::int64_t, kSpiele + 1> nrCount{}; // index 1..45
    std::int64_t versuche = 0;
    std::optional<int> kappe;                        // applied to ordinary numbers while drawing
    Kontrollstand kontrolle = Kontrollstand::Keiner; // Keiner: LKontrolle stays hidden
    Meldung hinweis;                                 // the information after 100,001 attempts (not a refusal)
    bool gestoppt = false;                           // stopped: nothing to show, the table stays
};
// Refused (table unchanged) when too few rows are possible, or when the last attempt could
// not form `anzahl` distinct rows.
Ergebnis<Zufallsergebnis> zufallsreihenErzeugen(const Zufallsauftrag& auftrag, Zufallsquelle& zufall,
                                                const Fortschritt& f = {});

// Rows in generation order into a row table: row k holds k and its six numbers ascending.
class Reihentabelle;
void zufallsreihenInTabelle(const std::vector<Zahlenmenge>& reihen, Reihentabelle& t);

} // namespace remis
