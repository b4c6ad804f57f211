/*
 * Runs the system selection filter over the catalogue from command-line options. Each option
 * callback fires during parsing, so options change the Systemwahlfilter in the order they appear
 * on the line. The "--pool", "--bank", "--garantie" and "--reihen" options take a number or
 * "egal". Once parsing ends, filtern builds the list, which is printed as tab-separated lines with
 * a count, or as JSON together with the final filter state.
 */
#include "befehle.h"
#include "befehlszeile.h"
#include "json.h"

#include "systems/systemwahl.h"

#include <charconv>
#include <functional>
#include <optional>

namespace remis::cli {

namespace {

// "egal" (nullopt) or a whole number; anything else is refused with the option's name.
std::optional<int> wertOderEgal(const std::string& w, const std::string& option, bool& egal) {
    // egal is set on every call, so a caller can tell "egal" from a number without inspecting the
    // result.
    egal = w == "egal";
    if (egal) return std::nullopt;
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(w.data(), w.data() + w.size(), wert);
    // There is no range check here; a parsed number goes to the setter as it is. A refusal is
    // thrown as Eingabefehler from inside the parse callback; for example, "12x" fails because
    // ende stops after "12".
    if (w.empty() || fehler != std::errc() || ende != w.data() + w.size())
        throw Eingabefehler("Ungültiger Wert \"" + w + "\" für " + option +
                            ". Erwartet: eine Zahl oder \"egal\".");
    return wert;
}

} // namespace

int befehlSystemwahl(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile(
        "Die Systemauswahl: ein Filterlauf über den Systemkatalog. Die Optionen wirken in der "
        "Reihenfolge der Befehlszeile wie die Regler und Kästchen des Fensters (Vorgabe: "
        "Zahlenpool 13, 0 Bankzahlen \"genau\", Garantie 2 \"genau\", 24 Reihen).",
        "Aufruf: remisfuchs-cli systemwahl [--pool N|egal] [--bank N|egal] [--bank-maximal] "
        "[--garantie N|egal] [--garantie-mindestens] [--reihen N|egal] [--nur-schein] [--json]");
    zeile.aufrufNachFehler();
    Systemwahlfilter filter;
    bool json = false;
    CLI::App& app = zeile.app();
    // A value sets the slider and unticks its "egal" box, as a user who wants that value does;
    // "egal" ticks the box.
    const auto regler = [&](const std::string& name, const std::string& hilfe,
                            std::function<void(int)> setzen, std::function<void(bool)> egalSetzen,
                            bool zeilenzahl) {
        // name and the two setters are captured by value, because the callback runs after regler
        // has returned. filter is captured by reference and stays alive for the whole parse.
        app.add_option_function<std::string>(
               name,
               [&filter, name, setzen, egalSetzen, zeilenzahl](const std::string& w) {
                   // bInfo4 is read when the option is parsed, not at the end. Options earlier on
                   // the line can therefore make a later --reihen fail, while the same --reihen
                   // placed before them is accepted.
                   if (zeilenzahl && filter.bInfo4())
                       throw Eingabefehler(
                           "Die Tippreihenanzahl steht durch die volle Gewinngarantie fest; " + name +
                           " ist daher nicht wählbar.");
                   bool egal = false;
                   const auto wert = wertOderEgal(w, name, egal);
                   // "egal" only ticks the box and leaves the slider's last value in place.
                   if (egal) {
                       egalSetzen(true);
                       return;
                   }
                   // The slider is set first and the box is unticked afterwards, which is the
                   // order a user would follow in the window.
                   setzen(*wert);
                   egalSetzen(false);
               },
               hilfe)
            ->type_name("N|egal")
            ->trigger_on_parse();
    };
    regler(
        "--pool", "Zahlenpoolgröße 4..45 (Wahl- und Bankzahlen)", [&](int v) { filter.setzeSlider1(v); },
        [&](bool an) { filter.setzeCb1(an); }, false);
    regler(
        "--bank", "Anzahl der Bankzahlen 0..3", [&](int v) { filter.setzeSlider5(v); },
        [&](bool an) { filter.setzeCb5(an); }, false);
    regler(
        "--garantie", "Gewinngarantie 0..6 (höchstens 6 − Bankzahlen)",
        [&](int v) { filter.setzeSlider3(v); }, [&](bool an) { filter.setzeCb3(an); }, false);
    regler(
        "--reihen", "ungefähre Tippreihenanzahl 5..1716", [&](int v) { filter.setzeSlider4(v); },
        [&](bool an) { filter.setzeCb4(an); }, true);
    // These flags only switch to "maximal" and "mindestens". No option switches back to "genau",
    // so repeating a flag changes nothing.
    app.add_flag_function(
           "--bank-maximal", [&](std::int64_t) { filter.setzeRadio5(Bankart::Maximal); },
           "Bankzahlen \"maximal\" statt \"genau\"")
        ->trigger_on_parse();
    app.add_flag_function(
           "--garantie-mindestens", [&](std::int64_t) { filter.setzeRadio3(Garantieart::Mindestens); },
           "Garantie \"mindestens\" statt \"genau\"")
        ->trigger_on_parse();
    app.add_flag_function(
           "--nur-schein", [&](std::int64_t) { filter.setzeNurSchein(true); }, "nur Spielschein-Systeme")
        ->trigger_on_parse();
    app.add_flag("--json", json, "als JSON ausgeben");
    if (const auto status = zeile.parsen(args, out, err)) return *status;

    const Systemkatalog katalog;
    // Filtering happens once, after every callback has run, so it sees the state left by the last
    // option.
    const Systemliste liste = filter.filtern(katalog);
    if (!json) {
        // Text form: one "position TAB line" line per listed system, then LSysAnz alone on the
        // last line.
        for (const auto& z : liste.zeilen) out << z.position << '\t' << z.zeile << '\n';
        out << liste.LSysAnz << '\n';
        return 0;
    }
    Json zeilen = Json::array();
    for (const auto& z : liste.zeilen) zeilen.push_back({{"pos", z.position}, {"zeile", z.zeile}});
    // Besides the list, the JSON reports the final guarantee value and kind, BInfo4 and LSlider4.
    // These are the values the options and the filter left behind.
    ausgeben(out, Json{{"liste", std::move(zeilen)},
                       {"LSysAnz", liste.LSysAnz},
                       {"garantie", filter.slider3().wert},
                       {"garantieArt", filter.radio3() == Garantieart::Genau ? "genau" : "mindestens"},
                       {"BInfo4", filter.bInfo4()},
                       {"LSlider4", filter.lSlider4()}});
    return 0;
}

} // namespace remis::cli
