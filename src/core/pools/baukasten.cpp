/*
 * Keeps, for each match, three tip counts and at most one decision (bank, favourite or exclusion),
 * together with where that decision came from: a manual mark or one of four rules. The origin
 * array is what the kit reasons with, and setzen writes it while keeping the three flags of the
 * assessment in step. Assessments go to and from a fixed-size file, and tip counts are taken from
 * the fixture list's tendency texts. The decisions are handed on as lists for random tickets or as
 * sets for systems.
 */
#include "pools/baukasten.h"

#include "common/dateien.h"
#include "common/lesegrenzen.h"

namespace remis {

namespace {

constexpr std::size_t idx(int n) {
    return static_cast<std::size_t>(n);
}

// Each class covers the manual mark and both rule marks.
bool istFav(Herkunft h) {
    return h == Herkunft::FavManuell || h == Herkunft::FavRegel1 || h == Herkunft::FavRegel2;
}
bool istOut(Herkunft h) {
    return h == Herkunft::OutManuell || h == Herkunft::OutRegel1 || h == Herkunft::OutRegel2;
}

Herkunft regelHerkunft(Regel r) {
    switch (r) {
    case Regel::Fav1:
        return Herkunft::FavRegel1;
    case Regel::Fav2:
        return Herkunft::FavRegel2;
    case Regel::Out1:
        return Herkunft::OutRegel1;
    case Regel::Out2:
        return Herkunft::OutRegel2;
    }
    return Herkunft::Keine;
}

bool erfuellt(Regel r, const Einschaetzung& e) {
    // Example: tip counts 2, 4, 4 for 0, 1, 2 meet Fav1 (4 equals 4) and Out1 (2 below 3), but
    // neither Fav2 nor Out2.
    switch (r) {
    case Regel::Fav1: // "1 gleich 2"
        return e.Tipps1 == e.Tipps2;
    case Regel::Fav2: // "0 größer 3"
        return e.Tipps0 > 3;
    case Regel::Out1: // "0 kleiner 3"
        return e.Tipps0 < 3;
    case Regel::Out2: // "1 oder 2  > 4"
        return e.Tipps1 > 4 || e.Tipps2 > 4;
    }
    return false;
}

// Characters of a UTF-8 text (continuation bytes are not counted).
std::vector<std::string_view> zeichen(std::string_view s) {
    // A lead byte and the 10xxxxxx bytes after it form one piece. So "ä" is one two-byte piece,
    // while a digit stays a one-byte piece.
    std::vector<std::string_view> z;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t laenge = 1;
        while (i + laenge < s.size() && (static_cast<unsigned char>(s[i + laenge]) & 0xC0) == 0x80) ++laenge;
        z.push_back(s.substr(i, laenge));
        i += laenge;
    }
    return z;
}

} // namespace

// ---- files ----

std::string einschaetzungenBytes(const Einschaetzungen& e) {
    std::string b;
    b.reserve(kEinschaetzungenBytes);
    // Six bytes per match, starting with match 1, in the order bank, exclusion, favourite, then
    // the three tip counts. Index 0 is not written.
    for (int n = 1; n <= kSpiele; ++n) {
        const Einschaetzung& s = e[idx(n)];
        for (std::uint8_t v : {s.Bank, s.Out, s.Fav, s.Tipps0, s.Tipps1, s.Tipps2})
            b.push_back(static_cast<char>(v));
    }
    return b;
}

Ergebnis<Einschaetzungen> einschaetzungenAusBytes(std::string_view bytes, const std::string& dateiname) {
    // A shorter file is refused with its size in the message; a longer one is accepted.
    if (bytes.size() < kEinschaetzungenBytes)
        return Meldung::fehler(mitAbbruch("Die Datei " + dateiname +
                                              " enthält keine vollständigen Einschätzungen: Sie hat " +
                                              std::to_string(bytes.size()) + " Bytes, nötig sind " +
                                              std::to_string(kEinschaetzungenBytes) + " (45 Spiele).",
                                          Abbruch::Endgueltig));
    Einschaetzungen e{};
    for (int n = 1; n <= kSpiele; ++n) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + (n - 1) * kEinschaetzungSatz;
        Einschaetzung& s = e[idx(n)];
        // One decision per match: bank before favourite before exclusion.
        s.Bank = p[0] != 0 ? 1 : 0;
        s.Fav = !s.Bank && p[2] != 0 ? 1 : 0;
        s.Out = !s.Bank && !s.Fav && p[1] != 0 ? 1 : 0;
        s.Tipps0 = p[3];
        s.Tipps1 = p[4];
        s.Tipps2 = p[5];
    }
    return e;
}

Ergebnis<Einschaetzungen> einschaetzungenLesen(const std::filesystem::path& pfad) {
    if (Meldung m = groesseHoechstens(pfad, kMaxKleindatei)) return m;
    auto bytes = dateiLesen(pfad);
    // A read failure passes on the reader's own message.
    if (!bytes) return bytes.meldung();
    return einschaetzungenAusBytes(*bytes, pfad.filename().string());
}

Meldung einschaetzungenSchreiben(const std::filesystem::path& pfad, const Einschaetzungen& e) {
    return atomarSchreiben(pfad, einschaetzungenBytes(e));
}

// ---- tendency text ----

Tendenzlesung tendenzLesen(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    // Bytes up to the space, control characters included, were trimmed at both ends. Dashes are
    // counted, spaces dropped and all other characters kept, and a reading needs exactly two
    // dashes and three other characters wherever they stand. So "4 - 3 - 3" and "433--" both give
    // 4, 3, 3, "a-3-3" gives KeineZiffer, and "4-3" the default reading.
    int striche = 0;
    std::vector<std::string_view> rest;
    for (std::string_view z : zeichen(text)) {
        if (z == "-")
            ++striche;
        else if (z != " ")
            rest.push_back(z);
    }
    Tendenzlesung l;
    if (striche != 2 || rest.size() != 3) return l;
    int ziffer[3]{};
    for (std::size_t i = 0; i < 3; ++i) {
        // A multi-byte character such as "ä" also counts as no digit.
        if (rest[i].size() != 1 || rest[i][0] < '0' || rest[i][0] > '9') {
            l.form = TendenzForm::KeineZiffer;
            return l;
        }
        ziffer[i] = rest[i][0] - '0';
    }
    l.form = TendenzForm::Gelesen;
    l.tendenz = {ziffer[0], ziffer[1], ziffer[2]};
    return l;
}

Meldung tendenzMeldung(const std::vector<int>& spiele) {
    // An empty list gives the empty message. Matches 3 and 17 give "Die Tendenzen der Spiele 3, 17
    // sind nicht lesbar ...", and a single match gets the singular wording.
    if (spiele.empty()) return {};
    std::string liste;
    for (int n : spiele) liste += (liste.empty() ? "" : ", ") + std::to_string(n);
    const bool eins = spiele.size() == 1;
    return Meldung::fehler(std::string(eins ? "Die Tendenz von Spiel " : "Die Tendenzen der Spiele ") +
                           liste + (eins ? " ist" : " sind") +
                           " nicht lesbar: An einer der drei Stellen steht keine Ziffer." + kAbsatz +
                           (eins ? "Dieses Spiel behält seine" : "Diese Spiele behalten ihre") +
                           " bisherigen Tendenzen, alle anderen Spiele sind eingelesen.");
}

// ---- the kit ----

Zahlenmenge Baukasten::menge(Herkunft h) const {
    Zahlenmenge m;
    // Keine never matches, so menge(Herkunft::Keine) is always empty.
    for (int n = 1; n <= kSpiele; ++n)
        if (m_herkunft[idx(n)] == h && h != Herkunft::Keine) m.einfuegen(n);
    return m;
}

Baukastenzaehler Baukasten::zaehler() const {
    Baukastenzaehler z;
    z.PBZEin = menge(Herkunft::Bank).groesse();
    z.PFav1 = menge(Herkunft::FavRegel1).groesse();
    z.PFav2 = menge(Herkunft::FavRegel2).groesse();
    // The favourite and exclusion totals add the manual marks to both rule counts.
    z.PFav = z.PFav1 + z.PFav2 + menge(Herkunft::FavManuell).groesse();
    z.POut1 = menge(Herkunft::OutRegel1).groesse();
    z.POut2 = menge(Herkunft::OutRegel2).groesse();
    z.POut = z.POut1 + z.POut2 + menge(Herkunft::OutManuell).groesse();
    return z;
}

void Baukasten::setzen(int n, Herkunft h) {
    if (!istSpielnummer(n)) return;
    m_herkunft[idx(n)] = h;
    Einschaetzung& e = m_e[idx(n)];
    // Bank, the favourite origins and the exclusion origins never overlap, so at most one flag is
    // 1 per match. Tip counts are left alone.
    e.Bank = h == Herkunft::Bank ? 1 : 0;
    e.Fav = istFav(h) ? 1 : 0;
    e.Out = istOut(h) ? 1 : 0;
}

void Baukasten::klickBank(int n) {
    if (!istSpielnummer(n)) return;
    // Each click toggles its own class and replaces any other. Clicking bank on a favourite makes
    // it a bank, and clicking favourite on a rule favourite clears it rather than making it
    // manual.
    setzen(n, herkunft(n) == Herkunft::Bank ? Herkunft::Keine : Herkunft::Bank);
}

void Baukasten::klickFav(int n) {
    if (!istSpielnummer(n)) return;
    setzen(n, istFav(herkunft(n)) ? Herkunft::Keine : Herkunft::FavManuell);
}

void Baukasten::klickOut(int n) {
    if (!istSpielnummer(n)) return;
    setzen(n, istOut(herkunft(n)) ? Herkunft::Keine : Herkunft::OutManuell);
}

void Baukasten::regelAnwenden(Regel r) {
    const bool favRegel = r == Regel::Fav1 || r == Regel::Fav2;
    for (int n = 1; n <= kSpiele; ++n) {
        const Herkunft h = herkunft(n);
        // A rule marks only undecided matches; a favourite rule may also take a match marked by an
        // exclusion rule. Banks, manual exclusions and every favourite stay. Example: tips 2, 4, 4
        // are excluded by Out1 and later become FavRegel1 through Fav1.
        const bool offen =
            h == Herkunft::Keine || (favRegel && (h == Herkunft::OutRegel1 || h == Herkunft::OutRegel2));
        if (offen && erfuellt(r, m_e[idx(n)])) setzen(n, regelHerkunft(r));
    }
}

void Baukasten::favRegelnAnwenden(bool regel1, bool regel2) {
    // Fav1 runs first, so a match meeting both rules keeps FavRegel1.
    if (regel1) regelAnwenden(Regel::Fav1);
    if (regel2) regelAnwenden(Regel::Fav2);
}

void Baukasten::outRegelnAnwenden(bool regel1, bool regel2) {
    if (regel1) regelAnwenden(Regel::Out1);
    if (regel2) regelAnwenden(Regel::Out2);
}

void Baukasten::regelLoeschen(Regel r) {
    const Herkunft h = regelHerkunft(r);
    // Only this rule's marks are cleared. A match a favourite rule took from an exclusion rule
    // becomes undecided, not excluded again.
    for (int n = 1; n <= kSpiele; ++n)
        if (herkunft(n) == h) setzen(n, Herkunft::Keine);
}

void Baukasten::artLoeschen(Entscheidungsart a) {
    for (int n = 1; n <= kSpiele; ++n) {
        const Herkunft h = herkunft(n);
        if ((a == Entscheidungsart::Bank && h == Herkunft::Bank) ||
            (a == Entscheidungsart::Fav && istFav(h)) || (a == Entscheidungsart::Out && istOut(h)))
            setzen(n, Herkunft::Keine);
    }
}

void Baukasten::alleLoeschen() {
    artLoeschen(Entscheidungsart::Fav);
    artLoeschen(Entscheidungsart::Out);
    artLoeschen(Entscheidungsart::Bank);
}

void Baukasten::einlesen(const Einschaetzungen& e) {
    // A record carries flags but no origin, so rule marks come back as manual ones. A match saved
    // as a Fav2 favourite is FavManuell afterwards, and regelLoeschen(Regel::Fav2) leaves it.
    m_e = e;
    for (int n = 1; n <= kSpiele; ++n) {
        const Einschaetzung& s = e[idx(n)];
        // The same precedence as the file reader, for records that did not come from a file.
        setzen(n, s.Bank  ? Herkunft::Bank
                  : s.Fav ? Herkunft::FavManuell
                  : s.Out ? Herkunft::OutManuell
                          : Herkunft::Keine);
    }
}

std::vector<int> Baukasten::tendenzenUebernehmen(const Spielplan& plan) {
    std::vector<int> unlesbar;
    for (int n = 1; n <= kSpiele; ++n) {
        // Only tip counts change; decisions stay until a rule is applied again. Unreadable matches
        // keep their old counts, and only the KeineZiffer form is reported back.
        const Tendenzlesung l = tendenzLesen(plan.Tendenz[idx(n)]);
        if (l.form == TendenzForm::KeineZiffer) unlesbar.push_back(n);
        if (l.form != TendenzForm::Gelesen) continue;
        Einschaetzung& e = m_e[idx(n)];
        e.Tipps1 = static_cast<std::uint8_t>(l.tendenz.t1);
        e.Tipps0 = static_cast<std::uint8_t>(l.tendenz.t0);
        e.Tipps2 = static_cast<std::uint8_t>(l.tendenz.t2);
    }
    return unlesbar;
}

Zufallsuebergabe Baukasten::zufallsuebergabe() const {
    Zufallsuebergabe u;
    for (int n = 1; n <= kSpiele; ++n) {
        const Herkunft h = herkunft(n);
        // Each match lands in at most one list, in match-number order.
        if (h == Herkunft::Bank)
            u.bank.push_back(n);
        else if (istFav(h))
            u.fav.push_back(n);
        else if (istOut(h))
            u.out.push_back(n);
    }
    return u;
}

Ergebnis<Systemuebergabe> Baukasten::systemuebergabe() const {
    Systemuebergabe u;
    u.bank = menge(Herkunft::Bank);
    // Five or more banks give an information message instead of a hand-over.
    if (u.bank.groesse() >= 5)
        return Meldung::information("Für " + std::to_string(u.bank.groesse()) +
                                    " Bankzahlen stehen keine Systeme zur Verfügung." + kAbsatz +
                                    "Bitte reduzieren Sie die Anzahl der Bankzahlen auf maximal drei.");
    for (int n = 1; n <= kSpiele; ++n) {
        const Herkunft h = herkunft(n);
        // Exclusions and banks stay out of the choice set; favourites and undecided matches all go
        // into it.
        if (istOut(h))
            u.ausgeschlossen.einfuegen(n);
        else if (h != Herkunft::Bank)
            u.wahl.einfuegen(n);
    }
    return u;
}

} // namespace remis
