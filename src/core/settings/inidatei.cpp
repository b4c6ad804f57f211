/*
 * Reads and edits a Windows-style INI file by loading it into Zeile records, each holding the
 * verbatim line plus its lower-cased section and key, so lookups ignore case while untouched lines
 * are written back as they were. Every IniDatei call loads the file anew through laden. Reads
 * search the records with finden. Writes change them with setzen or by erasing lines, then rejoin
 * them with CRLF and replace the file through atomarSchreiben. Only the path is kept between
 * calls, so each read sees the file as it is on disk.
 */
#include "settings/inidatei.h"

#include "common/dateien.h"
#include "common/lesegrenzen.h"
#include "common/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace remis {

namespace {

// Lower-cases ASCII bytes only, so multi-byte UTF-8 sequences from 0x80 up stay intact; the
// unsigned char parameter keeps negative values away from std::tolower.
std::string klein(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(c < 0x80 ? std::tolower(c) : c); });
    return s;
}

struct Zeile {
    std::string text;       // the line as it stands (without line end)
    std::string sektion;    // lower-case section the line belongs to
    std::string schluessel; // lower-case key, empty for section headers, comments and blanks
};

// Old settings files from Windows are Windows-1252; the program writes UTF-8.
std::vector<Zeile> zerlegen(const std::string& rohInhalt) {
    const std::string inhalt = istUtf8(rohInhalt) ? rohInhalt : cp1252ZuUtf8(rohInhalt);
    std::vector<Zeile> zeilen;
    std::string sektion;
    std::size_t pos = 0;
    // Splits at '\n'. A final line without a line end is still taken, while a trailing '\n' adds
    // no empty line because pos then equals the size: "a\r\nb" gives "a" and "b", and "a\n" gives
    // only "a".
    while (pos < inhalt.size()) {
        std::size_t ende = inhalt.find('\n', pos);
        if (ende == std::string::npos) ende = inhalt.size();
        std::string text = inhalt.substr(pos, ende - pos);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        pos = ende + 1;
        // Non-header lines take the section in effect; lines before the first header belong to the
        // empty section name.
        Zeile z{text, sektion, {}};
        const std::string t = trimmen(text);
        // Example: "  [ Fenster ] " starts section "fenster"; "[]" is a header of the empty
        // section.
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            sektion = klein(trimmen(t.substr(1, t.size() - 2)));
            z.sektion = sektion;
        } else if (!t.empty() && t.front() != ';') {
            // Only the text before the first '=' is the key, so "a=b=c" has key "a". A line
            // without '=' keeps an empty key and is never found or changed.
            const std::size_t gleich = t.find('=');
            if (gleich != std::string::npos) z.schluessel = klein(trimmen(t.substr(0, gleich)));
        }
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

// Linear search in which the first occurrence of a repeated key wins.
const Zeile* finden(const std::vector<Zeile>& zeilen, const std::string& sektion,
                    const std::string& schluessel) {
    const std::string s = klein(sektion), k = klein(schluessel);
    for (const auto& z : zeilen)
        if (!z.schluessel.empty() && z.sektion == s && z.schluessel == k) return &z;
    return nullptr;
}

std::vector<Zeile> laden(const std::filesystem::path& pfad) {
    // A settings file far beyond anything the program writes is no settings file: defaults.
    if (groesseHoechstens(pfad, kMaxEinstellungsdatei)) return {};
    auto inhalt = dateiLesen(pfad);
    return inhalt ? zerlegen(*inhalt) : std::vector<Zeile>{};
}

void setzen(std::vector<Zeile>& zeilen, const std::string& sektion, const std::string& schluessel,
            const std::string& wert) {
    const std::string s = klein(sektion), k = klein(schluessel);
    const std::string neu = schluessel + "=" + wert;
    for (auto& z : zeilen)
        if (!z.schluessel.empty() && z.sektion == s && z.schluessel == k) {
            // keep the key as it is spelled in the file, as the Windows INI service does
            const std::size_t gleich = z.text.find('=');
            // Replaces the value and keeps the key as written, but drops the blanks around it: "
            // Breite = 800" becomes "Breite=1024". The line has an '=' because only such lines get
            // a key.
            z.text = trimmen(z.text.substr(0, gleich)) + "=" + wert;
            return;
        }
    // After the last line of the section, or a new section at the end.
    std::ptrdiff_t letzte = -1;
    // Finds the section's last non-blank line, which may be its header. Inserting after it leaves
    // any blank lines that separate it from the next section below the new key.
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].sektion == s && !trimmen(zeilen[i].text).empty())
            letzte = static_cast<std::ptrdiff_t>(i);
    if (letzte >= 0) {
        zeilen.insert(zeilen.begin() + letzte + 1, Zeile{neu, s, k});
        return;
    }
    // Puts a blank separator before the new header unless the list is empty or already ends blank.
    // The blank line takes the last line's section, so sektionLoeschen removes it with that
    // section.
    if (!zeilen.empty() && !trimmen(zeilen.back().text).empty())
        zeilen.push_back(Zeile{"", zeilen.back().sektion, {}});
    zeilen.push_back(Zeile{"[" + sektion + "]", s, {}});
    zeilen.push_back(Zeile{neu, s, k});
}

std::string zusammensetzen(const std::vector<Zeile>& zeilen) {
    std::string out;
    // Every line, the last included, ends in CRLF, so LF files are converted and a missing final
    // line end is added on the next write.
    for (const auto& z : zeilen) out += z.text + "\r\n";
    return out;
}

} // namespace

IniDatei::IniDatei(std::filesystem::path pfad) : m_pfad(std::move(pfad)) {}

bool IniDatei::existiert() const {
    std::error_code ec;
    return std::filesystem::is_regular_file(m_pfad, ec);
}

bool IniDatei::hatSchluessel(const std::string& sektion, const std::string& schluessel) const {
    const auto zeilen = laden(m_pfad);
    return finden(zeilen, sektion, schluessel) != nullptr;
}

std::string IniDatei::lesenText(const std::string& sektion, const std::string& schluessel,
                                const std::string& vorgabe) const {
    const auto zeilen = laden(m_pfad);
    const Zeile* z = finden(zeilen, sektion, schluessel);
    if (z == nullptr) return vorgabe;
    const std::size_t gleich = z->text.find('=');
    // The value is everything after the first '=', trimmed: "Pfad = C:\x=1 " reads as "C:\x=1".
    return trimmen(z->text.substr(gleich + 1));
}

int IniDatei::lesenZahl(const std::string& sektion, const std::string& schluessel, int vorgabe) const {
    // With an empty default, a missing key and an empty value both fall back to vorgabe.
    const std::string t = lesenText(sektion, schluessel, {});
    if (t.empty()) return vorgabe;
    int wert = 0;
    const char* anfang = t.data();
    // std::from_chars accepts '-' but not '+', so the sign is skipped and "+5" reads as 5.
    if (*anfang == '+') ++anfang;
    auto [ende, fehler] = std::from_chars(anfang, t.data() + t.size(), wert);
    // The whole text must be a number that fits into int, so "12px" and "99999999999" both give
    // the default.
    if (fehler != std::errc{} || ende != t.data() + t.size()) return vorgabe;
    return wert;
}

bool IniDatei::lesenBool(const std::string& sektion, const std::string& schluessel, bool vorgabe) const {
    // Any nonzero number reads as true, so "2" is true; a text such as "ja" is no number and gives
    // the default.
    return lesenZahl(sektion, schluessel, vorgabe ? 1 : 0) != 0;
}

Meldung IniDatei::schreibenMehrere(const std::vector<Wert>& werte) {
    auto zeilen = laden(m_pfad);
    // Applies the values in order to one loaded copy, so a key given twice keeps the later value,
    // and the file is written once.
    for (const auto& w : werte) setzen(zeilen, w.sektion, w.schluessel, w.wert);
    return atomarSchreiben(m_pfad, zusammensetzen(zeilen));
}

Meldung IniDatei::sektionLoeschen(const std::string& sektion) {
    auto zeilen = laden(m_pfad);
    const std::string s = klein(sektion);
    const auto vorher = zeilen.size();
    // Removes every line tagged with the section: its header, keys, comments and trailing blank
    // lines, and any repeated header of the same name. When nothing matches, the file is not
    // written.
    std::erase_if(zeilen, [&](const Zeile& z) { return z.sektion == s; });
    if (zeilen.size() == vorher) return {};
    return atomarSchreiben(m_pfad, zusammensetzen(zeilen));
}

Meldung IniDatei::schreibenText(const std::string& sektion, const std::string& schluessel,
                                const std::string& wert) {
    return schreibenMehrere({{sektion, schluessel, wert}});
}

Meldung IniDatei::schreibenZahl(const std::string& sektion, const std::string& schluessel, int wert) {
    return schreibenText(sektion, schluessel, std::to_string(wert));
}

Meldung IniDatei::schreibenBool(const std::string& sektion, const std::string& schluessel, bool wert) {
    return schreibenText(sektion, schluessel, wert ? "1" : "0");
}

bool IniDatei::lesen(const Einstellung<bool>& e) const {
    return lesenBool(std::string(e.sektion), std::string(e.schluessel), e.vorgabe);
}

int IniDatei::lesen(const Einstellung<int>& e) const {
    return lesenZahl(std::string(e.sektion), std::string(e.schluessel), e.vorgabe);
}

std::string IniDatei::lesen(const Einstellung<std::string_view>& e) const {
    return lesenText(std::string(e.sektion), std::string(e.schluessel), std::string(e.vorgabe));
}

IniDatei::Wert IniDatei::eintrag(const Einstellung<bool>& e, bool wert) {
    return {std::string(e.sektion), std::string(e.schluessel), wert ? "1" : "0"};
}

IniDatei::Wert IniDatei::eintrag(const Einstellung<int>& e, int wert) {
    return {std::string(e.sektion), std::string(e.schluessel), std::to_string(wert)};
}

IniDatei::Wert IniDatei::eintrag(const Einstellung<std::string_view>& e, const std::string& wert) {
    return {std::string(e.sektion), std::string(e.schluessel), wert};
}

Meldung IniDatei::schreiben(const Einstellung<bool>& e, bool wert) {
    return schreibenMehrere({eintrag(e, wert)});
}

Meldung IniDatei::schreiben(const Einstellung<int>& e, int wert) {
    return schreibenMehrere({eintrag(e, wert)});
}

Meldung IniDatei::schreiben(const Einstellung<std::string_view>& e, const std::string& wert) {
    return schreibenMehrere({eintrag(e, wert)});
}

} // namespace remis
