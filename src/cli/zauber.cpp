// remisfuchs-cli zauber: the system wizard as created, its controls operated in command-line
// order through the same core operations as the window (systems/zauber.h).
#include "befehle.h"
#include "befehlszeile.h"
#include "json.h"
#include "system_argumente.h"

#include "common/text.h"
#include "pools/reihentabelle.h"
#include "systems/zauber.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace remis::cli {

namespace {

// What the wizard shows after the operations.
struct Zauberlauf {
    // A reference to the catalogue, which must outlive the Zauberlauf. In befehlZauber both are
    // locals, with the catalogue declared first.
    const Systemkatalog& katalog;
    Zauber zauber;
    // Seeded with 1 here; befehlZauber replaces it with the --saat seed before any step runs.
    MtZufall zufall{1};
    // The catalogue positions the wizard currently lists for its pool size and bank count.
    std::vector<int> liste;
    std::optional<int> system;                      // the selected line's position, null when empty
    std::optional<std::vector<Zahlenmenge>> reihen; // rows shown in g1
    // The row count as text with thousands separators; only bilden and voll set it.
    std::string lReihen;
    // Set by voll when the full system reports its rows as only counted. In that case reihen is
    // empty and only lReihen is shown.
    bool imKopf = false;

    // Lists at once, so a system is already preselected before the first step.
    explicit Zauberlauf(const Systemkatalog& k) : katalog(k) { neuListen(); }

    // The window relists on every change of the two selectors and selects the first line.
    void neuListen() {
        // An unchanged, non-empty list keeps the current selection, so a --system choice survives
        // later steps that leave the list alone. A changed or empty list moves the selection to
        // the first entry or to nothing.
        std::vector<int> neu = zauber.systeme(katalog);
        if (neu == liste && !liste.empty()) return;
        liste = std::move(neu);
        system = liste.empty() ? std::nullopt : std::optional<int>(liste.front());
    }
};

using Schritt = std::function<Meldung(Zauberlauf&)>;

// With no selected system it returns an information message built with mitAbbruch instead of rows.
// Otherwise it forms the rows of the selected system.
Meldung bilden(Zauberlauf& l) {
    if (!l.system)
        return Meldung::information(mitAbbruch("Für diese Poolgröße und Bankzahl ist kein System gelistet.",
                                               Abbruch::ErstEinmal, Umbruch::Cr));
    auto reihen = l.zauber.systemReihen(l.katalog, *l.system);
    if (!reihen) return reihen.meldung();
    // The count text is taken before the rows are moved into l.reihen.
    l.lReihen = tausender(static_cast<std::int64_t>(reihen->size()));
    l.reihen = std::move(*reihen);
    // Clears the flag so that an earlier --voll that only counted does not mark these rows as
    // counted.
    l.imKopf = false;
    return {};
}

// A full system that is only counted resets reihen, so JSON prints null for it; otherwise its rows
// replace any earlier ones. lReihen and imKopf are updated in both cases.
Meldung voll(Zauberlauf& l) {
    auto v = l.zauber.vollsystem();
    if (!v) return v.meldung();
    l.lReihen = tausender(static_cast<std::int64_t>(v->reihen.size()));
    l.imKopf = v->imKopf;
    if (v->imKopf)
        l.reihen.reset();
    else
        l.reihen = std::move(v->reihen);
    return {};
}

// A set is turned into a JSON array of its numbers, in the order zahlen() returns them.
Json zahlenJson(Zahlenmenge m) {
    return Json(m.zahlen());
}

} // namespace

// Parsing only records steps, in command-line order. A fresh Zauberlauf then runs them one after
// another, relisting after each step as the window does. The first step that returns a message
// stops the run with kFehlerEingabe, and nothing is printed on out.
int befehlZauber(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile(
        "Der Systemzauberer: Pool per Klick, Zufall, Zwischenablage-Text oder Pool-Datei, Systeme dazu "
        "listen, Tippreihen bilden. Die Optionen wirken in ihrer Reihenfolge.",
        "Aufruf: remisfuchs-cli zauber [--bz-wahl|--keine-bz] [--klick N]... [--leeren] [--alle] "
        "[--einfuegen TEXT]... [--zufall N --saat S] [--pool-datei F] [--poolgroesse P] [--bankzahlen B] "
        "[--voll-zahlen N] [--system POS] [--bilden|--voll] [--pool-speichern F] [--json]");
    zeile.aufrufNachFehler();
    CLI::App& app = zeile.app();
    // Filled by the parse callbacks. --saat is an ordinary option rather than a step, so it
    // applies wherever it stands on the line.
    std::vector<Schritt> schritte;
    std::uint64_t saat = 1;
    bool json = false;

    // Range errors are thrown at parse time, before any step runs; for example, --klick 0 is
    // refused because the range starts at 1.
    const auto zahlOption = [&](const std::string& name, const std::string& typ, const std::string& hilfe,
                                int von, int bis, std::function<Meldung(Zauberlauf&, int)> tun) {
        app.add_option_function<std::string>(
               name,
               [&schritte, name, von, bis, tun](const std::string& w) {
                   const auto z = ganzzahl(w);
                   if (!z || *z < von || *z > bis)
                       throw Eingabefehler("Ungültiger Wert \"" + w + "\" für " + name +
                                           ". Erwartet: eine ganze Zahl von " + std::to_string(von) +
                                           " bis " + std::to_string(bis) + ".");
                   const int wert = *z;
                   // The value is captured in its own step, so "--klick 5 --klick 9" records two
                   // steps that click 5 and then 9.
                   schritte.push_back([tun, wert](Zauberlauf& l) { return tun(l, wert); });
               },
               hilfe)
            ->type_name(typ)
            ->trigger_on_parse();
    };
    // The text is not checked here. It reaches tun unchanged, and any problem only shows as tun's
    // Meldung when the step runs.
    const auto textOption = [&](const std::string& name, const std::string& typ, const std::string& hilfe,
                                std::function<Meldung(Zauberlauf&, const std::string&)> tun) {
        app.add_option_function<std::string>(
               name,
               [&schritte, tun](const std::string& w) {
                   schritte.push_back([tun, w](Zauberlauf& l) { return tun(l, w); });
               },
               hilfe)
            ->type_name(typ)
            ->trigger_on_parse();
    };
    const auto schalter = [&](const std::string& name, const std::string& hilfe,
                              std::function<Meldung(Zauberlauf&)> tun) {
        // The flag's count is ignored: each occurrence appends one step, so a repeated switch runs
        // twice.
        app.add_flag_function(
               name, [&schritte, tun](std::int64_t) { schritte.push_back(tun); }, hilfe)
            ->trigger_on_parse();
    };

    // --bz-wahl and --keine-bz set the same switch, so whichever of them comes later on the line
    // wins.
    schalter("--bz-wahl", "\"Keine BZ-Wahl\" aus: Klicks machen auch Bankzahlen", [](Zauberlauf& l) {
        l.zauber.setzeKeineBZ(false);
        return Meldung{};
    });
    schalter("--keine-bz", "\"Keine BZ-Wahl\" an (so beginnt der Zauberer)", [](Zauberlauf& l) {
        l.zauber.setzeKeineBZ(true);
        return Meldung{};
    });
    zahlOption("--klick", "N", "Zahl N anklicken (wiederholbar)", 1, kSpiele, [](Zauberlauf& l, int n) {
        l.zauber.klick(n);
        return Meldung{};
    });
    schalter("--leeren", "den Pool leeren", [](Zauberlauf& l) {
        l.zauber.leeren();
        return Meldung{};
    });
    schalter("--alle", "alle 45 Zahlen wählen", [](Zauberlauf& l) {
        l.zauber.alle();
        return Meldung{};
    });
    textOption("--einfuegen", "TEXT", "Zahlen wie aus der Zwischenablage einfügen (wiederholbar)",
               [](Zauberlauf& l, const std::string& t) { return l.zauber.einfuegen(t); });
    // Sets the size and then draws from the run's shared generator. Two --zufall options draw
    // successive values, and the same --saat repeats the same pools.
    zahlOption("--zufall", "N", "N Zufallszahlen ziehen (8..45)", kZauberPoolMin, kZauberPoolMax,
               [](Zauberlauf& l, int n) {
                   l.zauber.setzeComboZuf(n);
                   l.zauber.zufall(l.zufall);
                   return Meldung{};
               });
    app.add_option("--saat", saat, "Startwert der Zufallsquelle für --zufall (Vorgabe 1)")->type_name("S");
    textOption("--pool-datei", "F", "Pool-Datei laden (Format von \"Zahlen.pool\")",
               [](Zauberlauf& l, const std::string& f) { return zauberPoolLaden(f, l.zauber); });
    zahlOption("--poolgroesse", "P", "Auswahlfeld \"Poolgröße\" (8..45)", kZauberPoolMin, kZauberPoolMax,
               [](Zauberlauf& l, int n) {
                   l.zauber.setzeComboWZ(n);
                   return Meldung{};
               });
    zahlOption("--bankzahlen", "B", "Auswahlfeld \"Bankzahlen\" (0..3)", 0, kZauberBankMax,
               [](Zauberlauf& l, int n) {
                   l.zauber.setzeComboBZ(n);
                   return Meldung{};
               });
    zahlOption("--voll-zahlen", "N", "Vollsystem \"Zahlen\" (8..26)", kZauberVollMin, kZauberVollMax,
               [](Zauberlauf& l, int n) {
                   l.zauber.setzeSpVoll(n);
                   return Meldung{};
               });
    // The range is checked at parse time. When the step runs, the position must also be in the
    // list as it stands after the previous step's relisting.
    zahlOption("--system", "POS", "das gelistete System mit Katalogposition POS wählen", 0,
               kEingebauteSysteme - 1, [](Zauberlauf& l, int pos) {
                   if (std::find(l.liste.begin(), l.liste.end(), pos) == l.liste.end())
                       return Meldung::fehler("Das System " + std::to_string(pos) +
                                              " ist für die gewählte Poolgröße und Bankzahl nicht gelistet.");
                   // The selection is kept by neuListen for as long as the list stays the same.
                   l.system = pos;
                   return Meldung{};
               });
    schalter("--bilden", "\"Tippreihen bilden\" mit dem gewählten System", bilden);
    schalter("--voll", "\"Vollsystem entwickeln\"", voll);
    textOption("--pool-speichern", "F", "den Pool als Pool-Datei speichern",
               [](Zauberlauf& l, const std::string& f) { return zauberPoolSpeichern(f, l.zauber); });
    app.add_flag("--json", json, "als JSON ausgeben");
    if (const auto status = zeile.parsen(args, out, err)) return *status;

    const Systemkatalog katalog;
    Zauberlauf l(katalog);
    // The seed is installed before the steps run, because the --zufall steps only draw when
    // executed.
    l.zufall = MtZufall(saat);
    for (const Schritt& s : schritte) {
        // Any non-empty message aborts, with its carriage returns turned into line breaks.
        if (const Meldung m = s(l)) {
            err << meldungFuerTerminal(m.text) << '\n';
            return kFehlerEingabe;
        }
        // Relists after every successful step, which may reset the selection if the pool size or
        // bank count changed.
        l.neuListen();
    }

    const Zauber& z = l.zauber;
    if (json) {
        Json systeme = Json::array();
        for (int p : l.liste) systeme.push_back({{"pos", p}, {"zeile", katalog.ZauberSystemZeile(p)}});
        // Stays null when no rows were formed or when the full system was only counted.
        Json reihen = nullptr;
        if (l.reihen) {
            reihen = Json::array();
            for (Zahlenmenge r : *l.reihen) reihen.push_back(zahlenJson(r));
        }
        ausgeben(out, Json{{"wahl", zahlenJson(z.wahl())},
                           {"bank", zahlenJson(z.bank())},
                           {"PAnz", z.poolGroesse()},
                           {"LBZAnz", z.bankAnzahl()},
                           {"ComboWZ", z.comboWZ()},
                           {"ComboBZ", z.comboBZ()},
                           {"spVoll", z.spVoll()},
                           {"LKombi", zauberKombiText(z.spVoll())},
                           {"systeme", std::move(systeme)},
                           {"system", l.system ? Json(*l.system) : Json(nullptr)},
                           {"reihen", std::move(reihen)},
                           {"LReihen", l.lReihen},
                           {"imKopf", l.imKopf}});
        return 0;
    }
    // Joins a set's numbers with the given separator, placing no separator before the first
    // number.
    const auto liste = [](Zahlenmenge m, const char* trenner) {
        std::string s;
        for (int n : m) s += (s.empty() ? "" : trenner) + std::to_string(n);
        return s;
    };
    out << "Wahlzahlen: " << liste(z.wahl(), ",") << "\nBankzahlen: " << liste(z.bank(), ",")
        << "\nPoolgröße " << z.comboWZ() << ", davon Bankzahlen " << z.comboBZ() << ", Vollsystem "
        << z.spVoll() << " Zahlen (" << zauberKombiText(z.spVoll()) << " Reihen)\n";
    // "> " marks the selected position; an empty selection marks none.
    for (int p : l.liste)
        out << (l.system == p ? "> " : "  ") << p << ": " << katalog.ZauberSystemZeile(p) << '\n';
    // When the rows were only counted, just their count is printed and no row lines follow.
    if (l.imKopf) out << "Reihen habe ich im Kopf: " << l.lReihen << '\n';
    if (l.reihen) {
        out << "Tippreihen: " << l.lReihen << '\n';
        for (Zahlenmenge r : *l.reihen) out << liste(r, ",") << '\n';
    }
    return 0;
}

} // namespace remis::cli
