// The number pool kit: one decision per match (bank number, favourite, exclusion or none) with
// the match's tendency counts, the seven category sets with their counters, the card clicks, the
// four tendency rules and their undo, the ".sptd" / "Spieltendenzen.rm45" files (45 records of
// six bytes) and what the kit hands to the random generator and the system selection.
#pragma once

#include "common/meldung.h"
#include "common/zahlenmenge.h"
#include "matchday/spielplan.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace remis {

// One match's record, in file order: Bank, Out, Fav (1 = set), then the tendency counts for a
// draw ("0"), a home win ("1") and an away win ("2").
struct Einschaetzung {
    std::uint8_t Bank = 0;
    std::uint8_t Out = 0;
    std::uint8_t Fav = 0;
    std::uint8_t Tipps0 = 0;
    std::uint8_t Tipps1 = 0;
    std::uint8_t Tipps2 = 0;
    bool operator==(const Einschaetzung&) const = default;
};

inline constexpr std::size_t kEinschaetzungSatz = 6;
inline constexpr std::size_t kEinschaetzungenBytes = kEinschaetzungSatz * kSpiele; // 270
inline constexpr const char* kSpieltendenzenDatei = "Spieltendenzen.rm45";

// Index 1..45 = match number; index 0 unused.
using Einschaetzungen = std::array<Einschaetzung, kSpiele + 1>;

// The 270 bytes of the file.
std::string einschaetzungenBytes(const Einschaetzungen& e);
// Reads the first 45 records (bytes beyond them are ignored). A file shorter than 270 bytes is
// refused as a whole. A record with more than one of Bank, Fav and Out set keeps one of them,
// in that order of precedence, so a match never stands in two categories.
Ergebnis<Einschaetzungen> einschaetzungenAusBytes(std::string_view bytes, const std::string& dateiname);
Ergebnis<Einschaetzungen> einschaetzungenLesen(const std::filesystem::path& pfad);
Meldung einschaetzungenSchreiben(const std::filesystem::path& pfad, const Einschaetzungen& e);

// The tendency text of a fixture list ("4 - 4 - 2"): blanks around it removed, exactly two "-",
// and after removing every blank and "-" exactly three characters, each one digit.
struct Tendenz {
    int t1 = 0, t0 = 0, t2 = 0;
    bool operator==(const Tendenz&) const = default;
};
enum class TendenzForm { Gelesen, KeineForm, KeineZiffer };
struct Tendenzlesung {
    TendenzForm form = TendenzForm::KeineForm;
    Tendenz tendenz;
};
Tendenzlesung tendenzLesen(std::string_view text);

// Where a match's decision comes from.
enum class Herkunft { Keine, Bank, FavManuell, FavRegel1, FavRegel2, OutManuell, OutRegel1, OutRegel2 };
// The four tendency rules.
enum class Regel { Fav1, Fav2, Out1, Out2 };
// The three kinds of decision (every origin of the kind).
enum class Entscheidungsart { Bank, Fav, Out };

// The counters of the window: PBZEin, PFav1, PFav2, PFav, POut1, POut2, POut.
struct Baukastenzaehler {
    int PBZEin = 0, PFav1 = 0, PFav2 = 0, PFav = 0, POut1 = 0, POut2 = 0, POut = 0;
    bool operator==(const Baukastenzaehler&) const = default;
};

// What "Zufalls- gestützt" clicks in the generator, each in ascending match order.
struct Zufallsuebergabe {
    std::vector<int> bank, fav, out;
};
// What "Tipps per System" gives the system selection.
struct Systemuebergabe {
    Zahlenmenge wahl, bank, ausgeschlossen;
};

class Baukasten {
public:
    const Einschaetzungen& einschaetzungen() const { return m_e; }
    Herkunft herkunft(int n) const { return m_herkunft[static_cast<std::size_t>(n)]; }
    // The matches of one origin (BankZahlen, FavManuell, FavRegel1, ...).
    Zahlenmenge menge(Herkunft h) const;
    Baukastenzaehler zaehler() const;

    // Card clicks. Bank: a bank number loses its decision, any other match becomes one. Fav /
    // Out: a match of any favourite (exclusion) set loses its decision, any other match becomes
    // a manual favourite (exclusion). A new decision replaces the match's old one.
    void klickBank(int n);
    void klickFav(int n);
    void klickOut(int n);

    // The checked favourite rules, "1 gleich 2" before "0 größer 3"; they also take matches
    // that an exclusion rule excluded. The checked exclusion rules, "0 kleiner 3" before
    // "1 oder 2  > 4", take matches without a decision only.
    void favRegelnAnwenden(bool regel1, bool regel2);
    void outRegelnAnwenden(bool regel1, bool regel2);
    // Every match of the rule's set loses its decision.
    void regelLoeschen(Regel r);
    // Every match of the kind (all origins) loses its decision.
    void artLoeschen(Entscheidungsart a);
    // Favourites, exclusions and bank numbers, in this order.
    void alleLoeschen();

    // A decision file's records replace all: every decision counts as manual.
    void einlesen(const Einschaetzungen& e);
    // The tendency texts of a fixture list: matches whose text has the form take its counts,
    // the others keep theirs. Returns the matches whose text had a non-digit in one of the
    // three places.
    std::vector<int> tendenzenUebernehmen(const Spielplan& plan);

    Zufallsuebergabe zufallsuebergabe() const;
    // Five or more bank numbers: the information message, nothing handed over.
    Ergebnis<Systemuebergabe> systemuebergabe() const;

private:
    void setzen(int n, Herkunft h);
    void regelAnwenden(Regel r);

    Einschaetzungen m_e{};
    std::array<Herkunft, kSpiele + 1> m_herkunft{};
};

// The message naming the matches whose tendency could not be read (empty list: none).
Meldung tendenzMeldung(const std::vector<int>& spiele);

} // namespace remis
