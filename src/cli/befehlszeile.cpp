#include "befehlszeile.h"

#include <iterator>
#include <memory>
#include <stdexcept>

namespace remis::cli {

namespace {

// CLI11's help layout with German captions and the command's own usage line.
class Hilfeformat : public CLI::Formatter {
public:
    explicit Hilfeformat(std::string aufruf) : m_aufruf(std::move(aufruf)) {
        label("Usage", "Aufruf");
        label("OPTIONS", "OPTIONEN");
        label("SUBCOMMAND", "UNTERBEFEHL");
        label("Positionals", "Argumente");
        label("REQUIRED", "PFLICHT");
        label("TEXT", "WERT");
        label("Needs", "Braucht");
        label("Excludes", "Schließt aus");
        column_width(34);
    }
    std::string make_usage(const CLI::App*, std::string) const override {
        std::string zeile = m_aufruf;
        while (!zeile.empty() && zeile.back() == '\n') zeile.pop_back();
        return zeile + "\n";
    }

    // Positional arguments are named by what they are (N, POS, EINGABE): no value name after them.
    std::string make_option_opts(const CLI::Option* o) const override {
        return o->nonpositional() ? CLI::Formatter::make_option_opts(o) : std::string();
    }

private:
    std::string m_aufruf;
};

// The option a CLI11 message is about: the longest option name of `app` in its text.
const CLI::Option* optionIn(const CLI::App& app, const std::string& text) {
    const CLI::Option* gefunden = nullptr;
    std::size_t laenge = 0;
    for (const CLI::Option* o : app.get_options()) {
        std::vector<std::string> namen;
        for (const std::string& n : o->get_lnames()) namen.push_back("--" + n);
        for (const std::string& n : o->get_snames()) namen.push_back("-" + n);
        for (const std::string& n : namen)
            if (n.size() > laenge && text.find(n) != std::string::npos) {
                gefunden = o;
                laenge = n.size();
            }
    }
    return gefunden;
}

// CLI11's parse errors in German. Values are checked by the commands themselves (with their
// own messages), so what is left here is the shape of the command line.
std::string deutsch(const CLI::App& app, const CLI::ParseError& e) {
    const std::string text = e.what();
    const CLI::Option* o = optionIn(app, text);
    const std::string name = o != nullptr ? o->get_name() : std::string("?");
    const bool fehlt = text.size() >= 8 && text.compare(text.size() - 8, 8, " missing") == 0;
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr && fehlt)
        return "Zur Option " + name + " fehlt der Wert.";
    if (o != nullptr && o->get_expected_max() == 0) return "Die Option " + name + " nimmt keinen Wert.";
    if (o != nullptr) return "Die Option " + name + " ist so nicht erlaubt.";
    return "Die Befehlszeile ist so nicht lesbar.";
}

} // namespace

Befehlszeile::Befehlszeile(const std::string& beschreibung, std::string aufruf)
    : m_app(beschreibung), m_aufruf(std::move(aufruf)) {
    m_app.formatter(std::make_shared<Hilfeformat>(m_aufruf));
    m_app.option_defaults()->group("Optionen");
    m_app.set_help_flag("-h,--help", "Diese Hilfe zeigen");
    m_app.allow_extras();
}

int Befehlszeile::aufrufFehler(std::ostream& err) const {
    err << m_aufruf << '\n';
    return kFehlerEingabe;
}

int Befehlszeile::fehler(const std::string& meldung, std::ostream& err) const {
    if (m_fehlertext) {
        err << *m_fehlertext << '\n';
    } else {
        err << meldung << '\n';
        if (m_aufrufNachFehler) err << m_aufruf << '\n';
    }
    return kFehlerEingabe;
}

std::optional<int> Befehlszeile::parsen(const Argumente& args, std::ostream& out, std::ostream& err) {
    // --help wins wherever it stands (before "--"), also after a bad value: the options with
    // callbacks would otherwise stop at the bad value before CLI11 looks at the help flag.
    for (const std::string& a : args) {
        if (a == "--") break;
        if (a == "-h" || a == "--help") {
            out << m_app.help();
            return 0;
        }
    }
    // CLI11 reads the argument list from its end.
    std::vector<std::string> rueckwaerts(args.rbegin(), args.rend());
    try {
        m_app.parse(rueckwaerts);
    } catch (const CLI::CallForHelp&) {
        out << m_app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        return fehler(deutsch(m_app, e), err);
    } catch (const Eingabefehler& e) {
        // A bad value has its own message.
        err << e.what() << '\n';
        return kFehlerEingabe;
    } catch (const std::logic_error&) {
        // CLI11 converts the value of a switch written as "--switch=value" with std::stoll,
        // which throws on a value that is not a number.
        for (const std::string& a : args) {
            if (a == "--") break;
            const auto gleich = a.find('=');
            if (a.rfind("--", 0) != 0 || gleich == std::string::npos) continue;
            const CLI::Option* o = m_app.get_option_no_throw(a.substr(0, gleich));
            if (o != nullptr && o->get_expected_max() == 0)
                return fehler("Die Option " + o->get_name() + " nimmt keinen Wert.", err);
        }
        return fehler("Die Befehlszeile ist so nicht lesbar.", err);
    }
    const std::vector<std::string> uebrig = m_app.remaining();
    if (!uebrig.empty()) {
        const std::string& a = uebrig.front();
        if (a.size() > 1 && a[0] == '-') return fehler("Unbekannte Option \"" + a + "\".", err);
        return fehler("Überzähliges Argument \"" + a + "\".", err);
    }
    return std::nullopt;
}

int unterbefehlAusfuehren(std::span<const Unterbefehl> unterbefehle, const std::string& beschreibung,
                          const std::string& aufruf, const Argumente& args, std::ostream& out,
                          std::ostream& err) {
    if (!args.empty())
        for (const auto& u : unterbefehle)
            if (args[0] == u.name)
                return u.ausfuehren(Argumente(std::next(args.begin()), args.end()), out, err);
    Befehlszeile zeile(beschreibung, aufruf);
    zeile.fehlertext(zeile.aufruf());
    for (const auto& u : unterbefehle)
        zeile.app().add_subcommand(u.name, u.beschreibung)->group("Unterbefehle");
    if (args.empty() || args[0].empty() || args[0][0] != '-') return zeile.aufrufFehler(err);
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    return zeile.aufrufFehler(err);
}

} // namespace remis::cli
