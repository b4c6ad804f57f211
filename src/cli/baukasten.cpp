// remisfuchs-cli baukasten: the number pool kit's decisions, rules and hand-over to the system
// selection, step by step as on the window's cards and buttons.
#include "befehle.h"
#include "befehlszeile.h"
#include "json.h"

#include "pools/baukasten.h"
#include "pools/reihentabelle.h"

#include <algorithm>
#include <filesystem>

namespace remis::cli {

namespace {

// Lets callers write "return abbrechen(...)": the message goes to err with a newline, and the
// input error code is returned.
int abbrechen(std::ostream& err, const std::string& text) {
    err << text << '\n';
    return kFehlerEingabe;
}

// One recorded command-line action. nummer is set only for Bank, Fav and Out. wert is set only for
// Regel and Loeschen, and holds the option text already checked against its allowed list.
struct Schritt {
    enum class Art { Bank, Fav, Out, Regel, Loeschen };
    Art art = Art::Bank;
    int nummer = 0;
    std::string wert;
};

// The final return in each of the Regel and Loeschen branches covers the last allowed value
// ("out2" and "alle"). This is correct only because eines rejected every other string during
// parsing.
void ausfuehren(Baukasten& b, const Schritt& s) {
    switch (s.art) {
    case Schritt::Art::Bank:
        return b.klickBank(s.nummer);
    case Schritt::Art::Fav:
        return b.klickFav(s.nummer);
    case Schritt::Art::Out:
        return b.klickOut(s.nummer);
    case Schritt::Art::Regel:
        // The two flags pick the rule: (true, false) applies rule 1 only and (false, true) applies
        // rule 2 only. The out rules follow the same pattern.
        if (s.wert == "fav1") return b.favRegelnAnwenden(true, false);
        if (s.wert == "fav2") return b.favRegelnAnwenden(false, true);
        if (s.wert == "out1") return b.outRegelnAnwenden(true, false);
        return b.outRegelnAnwenden(false, true);
    case Schritt::Art::Loeschen:
        if (s.wert == "fav1") return b.regelLoeschen(Regel::Fav1);
        if (s.wert == "fav2") return b.regelLoeschen(Regel::Fav2);
        if (s.wert == "out1") return b.regelLoeschen(Regel::Out1);
        if (s.wert == "out2") return b.regelLoeschen(Regel::Out2);
        if (s.wert == "fav") return b.artLoeschen(Entscheidungsart::Fav);
        if (s.wert == "out") return b.artLoeschen(Entscheidungsart::Out);
        if (s.wert == "bank") return b.artLoeschen(Entscheidungsart::Bank);
        return b.alleLoeschen();
    }
}

// Collapses an origin into the decision kind. Manual and rule-made favourites both give "fav", and
// every origin not listed, through the default branch, gives "out".
const char* entscheidung(Herkunft h) {
    switch (h) {
    case Herkunft::Keine:
        return nullptr;
    case Herkunft::Bank:
        return "bank";
    case Herkunft::FavManuell:
    case Herkunft::FavRegel1:
    case Herkunft::FavRegel2:
        return "fav";
    default:
        return "out";
    }
}

// Names the rule behind a decision. Only the four rule origins get their own name; every other
// origin, including Bank and a manual favourite, is reported as "manuell".
const char* herkunftText(Herkunft h) {
    switch (h) {
    case Herkunft::Keine:
        return nullptr;
    case Herkunft::FavRegel1:
        return "fav1";
    case Herkunft::FavRegel2:
        return "fav2";
    case Herkunft::OutRegel1:
        return "out1";
    case Herkunft::OutRegel2:
        return "out2";
    default:
        return "manuell";
    }
}

Json zahlen(Zahlenmenge m) {
    Json a = Json::array();
    for (int n : m) a.push_back(n);
    return a;
}

} // namespace

// Work happens in a fixed order: the assessments file, then the plan's tendencies, then the steps
// in command-line order, then the optional save, then the output. Output is JSON or a text table.
int befehlBaukasten(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile("Der Tippzahlen-Baukasten: Bank, Favoriten und Ausschlüsse je Spiel, von Hand oder "
                       "nach den Tendenz-Regeln. Zuerst wird --einschaetzungen gelesen, dann der Spielplan, "
                       "dann folgen die Schritte in der angegebenen Reihenfolge.",
                       "Aufruf: remisfuchs-cli baukasten [SPIELPLAN.sp45] [--einschaetzungen F.sptd] "
                       "[--bank N | --fav N | --out N | --regel fav1|fav2|out1|out2 | "
                       "--loeschen fav1|fav2|out1|out2|fav|out|bank|alle]... [-o F.sptd] [--json]");
    zeile.aufrufNachFehler();
    std::string spielplan, einschaetzungen, ausgabe;
    bool json = false;
    std::vector<Schritt> schritte;
    CLI::App& app = zeile.app();
    app.add_option("SPIELPLAN", spielplan, "Spielplan-Datei (.sp45): Paarungen und Tendenzen");
    app.add_option("--einschaetzungen", einschaetzungen, "Datei mit Einschätzungen (.sptd) einlesen");
    // Registers an option whose callback turns each occurrence into a Schritt. trigger_on_parse
    // runs the callback at every occurrence while parsing, so mixed options such as --fav 3
    // --regel out1 --fav 5 keep their command-line order and repeats are kept. name and erwartet
    // are captured by value because the callback runs after mitWert has returned.
    const auto mitWert = [&](const std::string& name, const std::string& typ, const std::string& hilfe,
                             const std::string& erwartet, auto lesen) {
        app.add_option_function<std::string>(
               name,
               [&schritte, name, erwartet, lesen](const std::string& w) {
                   Schritt s;
                   if (!lesen(w, s))
                       throw Eingabefehler("Ungültiger Wert \"" + w + "\" für " + name +
                                           ". Erwartet: " + erwartet);
                   schritte.push_back(std::move(s));
               },
               hilfe)
            ->type_name(typ)
            ->trigger_on_parse();
    };
    // Accepts only an integer that istSpielnummer allows. For example, "7" becomes a step for
    // match 7, while "abc" or an out-of-range number returns false, which throws Eingabefehler.
    const auto spiel = [](Schritt::Art art) {
        return [art](const std::string& w, Schritt& s) {
            const auto n = ganzzahl(w);
            if (!n || !istSpielnummer(*n)) return false;
            s.art = art;
            s.nummer = *n;
            return true;
        };
    };
    // The allowed values are copied into a vector so that the returned lambda owns them after the
    // initializer_list has gone. Matching is exact and case-sensitive.
    const auto eines = [](Schritt::Art art, std::initializer_list<const char*> werte) {
        std::vector<std::string> erlaubt(werte.begin(), werte.end());
        return [art, erlaubt](const std::string& w, Schritt& s) {
            if (std::find(erlaubt.begin(), erlaubt.end(), w) == erlaubt.end()) return false;
            s.art = art;
            s.wert = w;
            return true;
        };
    };
    mitWert("--bank", "N", "Klick auf \"Bank\" bei Spiel N", "eine Spielnummer von 1 bis 45.",
            spiel(Schritt::Art::Bank));
    mitWert("--fav", "N", "Klick auf \"Fav\" bei Spiel N", "eine Spielnummer von 1 bis 45.",
            spiel(Schritt::Art::Fav));
    mitWert("--out", "N", "Klick auf \"Out\" bei Spiel N", "eine Spielnummer von 1 bis 45.",
            spiel(Schritt::Art::Out));
    mitWert("--regel", "fav1|fav2|out1|out2",
            "eine Regel anwenden: fav1 \"1 gleich 2\", fav2 \"0 größer 3\", out1 \"0 kleiner 3\", "
            "out2 \"1 oder 2  > 4\"",
            "fav1, fav2, out1 oder out2.", eines(Schritt::Art::Regel, {"fav1", "fav2", "out1", "out2"}));
    mitWert(
        "--loeschen", "fav1|fav2|out1|out2|fav|out|bank|alle",
        "eine Regel zurücknehmen oder alle Favoriten, Ausschlüsse, Bankzahlen oder Entscheidungen löschen",
        "fav1, fav2, out1, out2, fav, out, bank oder alle.",
        eines(Schritt::Art::Loeschen, {"fav1", "fav2", "out1", "out2", "fav", "out", "bank", "alle"}));
    app.add_option("-o", ausgabe, "die Einschätzungen als .sptd-Datei speichern");
    app.add_flag("--json", json, "Ausgabe als JSON");
    // Parsing already fills schritte through the callbacks. A returned status, as for help or a
    // bad value, ends the command before any file is read.
    if (const auto status = zeile.parsen(args, out, err)) return *status;

    Baukasten b;
    // The assessments file is read before the plan, so tendencies taken over from the plan replace
    // the file's counts for every match whose tendency can be read.
    if (!einschaetzungen.empty()) {
        const auto e = einschaetzungenLesen(einschaetzungen);
        if (!e) return abbrechen(err, e.meldung().text);
        b.einlesen(*e);
    }
    Spielplan plan;
    // Without a plan, plan stays default-constructed and the team names printed come from that
    // default object.
    if (!spielplan.empty()) {
        const auto p = spielplanLesen(spielplan, plan);
        if (!p) return abbrechen(err, p.meldung().text);
        plan = *p;
        // Unreadable tendencies are named; those matches keep their counts, the rest is read.
        if (const Meldung m = tendenzMeldung(b.tendenzenUebernehmen(plan))) err << m.text << '\n';
    }
    // Order matters here: "--fav 3 --loeschen fav" ends with no favourites, while "--loeschen fav
    // --fav 3" keeps match 3 as a favourite.
    for (const Schritt& s : schritte) ausfuehren(b, s);
    // The save happens after all steps, so the file holds the final state. A failed save aborts
    // before anything is written to out.
    if (!ausgabe.empty())
        if (const Meldung m = einschaetzungenSchreiben(ausgabe, b.einschaetzungen()))
            return abbrechen(err, m.text);

    const Baukastenzaehler z = b.zaehler();
    // The hand-over either yields the number sets or a message. A missing selection is only
    // reported, under "meldung" in JSON or as a line after the counters, and the exit code stays
    // 0.
    const auto system = b.systemuebergabe();
    if (json) {
        Json spiele = Json::array();
        // Matches are numbered 1 to kSpiele, and the assessment and plan arrays are indexed
        // directly by match number.
        for (int n = 1; n <= kSpiele; ++n) {
            const Einschaetzung& e = b.einschaetzungen()[static_cast<std::size_t>(n)];
            const char* ent = entscheidung(b.herkunft(n));
            const char* her = herkunftText(b.herkunft(n));
            Json s;
            s["nr"] = n;
            s["heim"] = plan.Heim[static_cast<std::size_t>(n)];
            s["gast"] = plan.Gast[static_cast<std::size_t>(n)];
            s["tipps"] = Json::array({e.Tipps1, e.Tipps0, e.Tipps2});
            s["entscheidung"] = ent ? Json(ent) : Json(nullptr);
            s["herkunft"] = her ? Json(her) : Json(nullptr);
            spiele.push_back(std::move(s));
        }
        Json zj;
        zj["PBZEin"] = z.PBZEin;
        zj["PFav1"] = z.PFav1;
        zj["PFav2"] = z.PFav2;
        zj["PFav"] = z.PFav;
        zj["POut1"] = z.POut1;
        zj["POut2"] = z.POut2;
        zj["POut"] = z.POut;
        Json sj;
        if (system) {
            sj["wahl"] = zahlen(system->wahl);
            sj["bank"] = zahlen(system->bank);
            sj["ausgeschlossen"] = zahlen(system->ausgeschlossen);
        } else {
            sj["meldung"] = system.meldung().text;
        }
        Json j;
        j["spiele"] = std::move(spiele);
        j["zaehler"] = std::move(zj);
        j["system"] = std::move(sj);
        ausgeben(out, j);
        return 0;
    }
    // In the text form, the origin column shows "-" whenever there is no decision. The counts are
    // converted to int so they print as numbers rather than characters.
    for (int n = 1; n <= kSpiele; ++n) {
        const Einschaetzung& e = b.einschaetzungen()[static_cast<std::size_t>(n)];
        const char* ent = entscheidung(b.herkunft(n));
        out << n << '\t' << plan.Heim[static_cast<std::size_t>(n)] << " : "
            << plan.Gast[static_cast<std::size_t>(n)] << '\t' << int{e.Tipps1} << " - " << int{e.Tipps0}
            << " - " << int{e.Tipps2} << '\t' << (ent ? ent : "-") << '\t'
            << (ent ? herkunftText(b.herkunft(n)) : "-") << '\n';
    }
    out << "Bank " << z.PBZEin << ", Favoriten " << z.PFav << " (Regel 1: " << z.PFav1
        << ", Regel 2: " << z.PFav2 << "), Ausschlüsse " << z.POut << " (Regel 1: " << z.POut1
        << ", Regel 2: " << z.POut2 << ")\n";
    if (!system) out << system.meldung().text << '\n';
    return 0;
}

} // namespace remis::cli
