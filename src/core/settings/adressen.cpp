/*
 * Takes addresses apart with plain string searches and no network access. adressHost lower-cases
 * the address, requires http or https, and keeps the authority up to the first "/", "?" or "#"
 * without user info, port or trailing dots. istPlatzhalter and adressePruefen rest on that host;
 * the two builders only append to the configured text.
 */
#include "settings/adressen.h"

#include "common/text.h"

namespace remis {

namespace {

bool endetMit(std::string_view s, std::string_view ende) {
    return s.size() >= ende.size() && s.substr(s.size() - ende.size()) == ende;
}

} // namespace

std::string adressHost(std::string_view adresse) {
    const std::string k = asciiKlein(adresse);
    std::size_t anfang = 0;
    // rfind(prefix, 0) == 0 is a starts-with test. Any other scheme yields "" and so counts as a
    // placeholder.
    if (k.rfind("https://", 0) == 0)
        anfang = 8;
    else if (k.rfind("http://", 0) == 0)
        anfang = 7;
    else
        return {};
    std::size_t ende = k.find_first_of("/?#", anfang);
    if (ende == std::string::npos) ende = k.size();
    std::string autoritaet = k.substr(anfang, ende - anfang);
    if (const auto at = autoritaet.rfind('@'); at != std::string::npos) autoritaet.erase(0, at + 1);
    // A bracketed IPv6 host keeps its brackets. Without a closing "]" the result is "".
    if (!autoritaet.empty() && autoritaet.front() == '[') { // IPv6 literal
        const auto zu = autoritaet.find(']');
        return zu == std::string::npos ? std::string{} : autoritaet.substr(0, zu + 1);
    }
    // Cuts at the first ":", so "host:8080" gives "host".
    if (const auto doppel = autoritaet.find(':'); doppel != std::string::npos) autoritaet.erase(doppel);
    while (!autoritaet.empty() && autoritaet.back() == '.') autoritaet.pop_back();
    return autoritaet;
}

bool istPlatzhalter(std::string_view adresse) {
    const std::string host = adressHost(adresse);
    // Trailing dots are already stripped, so "x.invalid." also matches.
    return host.empty() || host == "invalid" || endetMit(host, ".invalid");
}

Meldung adressePruefen(const Einstellung<std::string_view>& schluessel, std::string_view adresse,
                       const std::filesystem::path& einstellungsdatei) {
    if (!istPlatzhalter(adresse)) return {};
    return Meldung::information(mitAbbruch(
        "Die Internetadresse \"" + std::string(schluessel.schluessel) + "\" ist noch nicht eingestellt (\"" +
            std::string(adresse) + "\"). Tragen Sie sie in der Einstellungsdatei " +
            einstellungsdatei.string() + " im Abschnitt [" + std::string(schluessel.sektion) +
            "] ein, zum Beispiel als " + std::string(schluessel.schluessel) + "=https://...",
        Abbruch::Endgueltig, Umbruch::Cr));
}

std::string tagesseitenAdresse(std::string_view liveSeite, int d) {
    std::string a(liveSeite);
    // d of 0 or less leaves the address unchanged; d = 3 appends "?d=-3".
    if (d > 0) a += "?d=-" + std::to_string(d);
    return a;
}

std::string zuordnungsAdresse(std::string_view downloadserver) {
    std::string a(downloadserver);
    while (!a.empty() && a.back() == '/') a.pop_back();
    return a + "/downloads/meineseine.dat";
}

} // namespace remis
