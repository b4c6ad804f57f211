/*
 * Moves rows between a Reihentabelle and its outside forms: text and CSV files, six-byte ticket
 * records, system-ticket files, clipboard text, typed memo text and the exclusion-combination
 * list. The table is used from row 1 and column 1 on, so the loops start at 1 and every resize
 * passes the data row count plus one. Text goes out as Windows-1252 with CR LF and comes in as
 * UTF-8 or Windows-1252, decided once per file with istUtf8. File readers check the size, then
 * read, then fill the table; failures come back as a Meldung inside Ergebnis.
 */
#include "pools/reihendateien.h"
#include "common/lesegrenzen.h"
#include "pools/tippzahlmeldungen.h"

#include "tickets/scheindatei.h"

#include "common/dateien.h"
#include "common/text.h"
#include "systems/scheinsysteme.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <system_error>

namespace remis {

namespace {

// Messages name only the file's last path component.
std::string dateiname(const std::filesystem::path& p) {
    return p.filename().string();
}

Meldung nichtLesbar(const std::filesystem::path& p) {
    return Meldung::fehler(mitAbbruch("Die Datei \"" + dateiname(p) + "\" konnte ich nicht öffnen."));
}

// One left-to-right pass over non-overlapping matches; inserted text is not scanned again, so
// replacing ",," with "," in ",,," gives ",,". An empty pattern leaves s unchanged.
void ersetzeAlle(std::string& s, std::string_view von, std::string_view nach) {
    if (von.empty()) return;
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    for (;;) {
        const std::size_t f = s.find(von, pos);
        if (f == std::string::npos) break;
        out.append(s, pos, f - pos);
        out.append(nach);
        pos = f + von.size();
    }
    out.append(s, pos, std::string::npos);
    s = std::move(out);
}

bool enthaelt(std::string_view s, std::string_view teil) {
    return s.find(teil) != std::string_view::npos;
}

// A field in double quotes loses them (doubled quotes inside become one).
std::string entquoten(std::string_view f) {
    // Only a field that both starts and ends with a quote is unquoted: "a""b" in quotes becomes
    // a"b, while a lone quote or an unbalanced field is kept as it is.
    if (f.size() < 2 || f.front() != '"' || f.back() != '"') return std::string(f);
    std::string s(f.substr(1, f.size() - 2));
    ersetzeAlle(s, "\"\"", "\"");
    return s;
}

std::string quoten(const std::string& zelle) {
    // Cells with a blank, quote or comma are wrapped in quotes with inner quotes doubled, the
    // reverse of entquoten; other cells go out bare.
    if (zelle.find_first_of(" \",") == std::string::npos) return zelle;
    std::string s = zelle;
    ersetzeAlle(s, "\"", "\"\"");
    return "\"" + s + "\"";
}

std::string zeileVerbunden(const Reihentabelle& t, int zeile, bool quoteZellen) {
    std::string z;
    // Columns 1 to spaltenAnzahl() − 1; column 0 is never written out.
    for (int s = 1; s < t.spaltenAnzahl(); ++s) {
        if (s > 1) z += ',';
        z += quoteZellen ? quoten(t.zelle(s, zeile)) : t.zelle(s, zeile);
    }
    return z;
}

} // namespace

namespace {

// Calls `f` with each line of `text` (CR LF, LF or CR end a line; a final line without an end
// counts, an empty text has no line), as views into the text.
template <typename F> void jedeZeile(std::string_view text, F&& f) {
    const char* p = text.data();
    const char* const ende = p + text.size();
    while (p < ende) {
        const char* z = p;
        while (z < ende && *z != '\r' && *z != '\n') ++z;
        f(std::string_view(p, static_cast<std::size_t>(z - p)));
        if (z == ende) break;
        p = z + 1;
        // A CR directly followed by LF is one break: "a\r\n\r\nb" yields "a", "" and "b", "a\n"
        // yields only "a", and "\n" alone yields one empty line.
        if (*z == '\r' && p < ende && *p == '\n') ++p;
    }
}

// A line of digit runs joined by single separators, perhaps with one at the end: what the
// program's own files hold. The general rules (trimming, blanks, doubled commas, quotes) leave
// such a line as it is, so its fields can be taken directly.
bool nurZahlenfelder(std::string_view z, char trenner) {
    // Starting with vorher = trenner makes a leading separator fail like a doubled one: "1,2,"
    // passes, ",1" and "1,,2" do not, and the final test refuses an empty line.
    char vorher = trenner;
    for (const char c : z) {
        if (c == trenner) {
            if (vorher == trenner) return false;
        } else if (c < '0' || c > '9') {
            return false;
        }
        vorher = c;
    }
    return !z.empty();
}

} // namespace

std::vector<std::string> textZeilen(std::string_view text) {
    std::vector<std::string> zeilen;
    // Each line is copied out of its view, so the result does not depend on text staying alive.
    jedeZeile(text, [&](std::string_view z) { zeilen.emplace_back(z); });
    return zeilen;
}

// ---- text and CSV row files ----

std::string textdateiInhalt(const Reihentabelle& t, Textart art) {
    std::string text;
    for (int z = 1; z < t.zeilenAnzahl(); ++z) {
        // Rows whose first cell is empty are left out of the file.
        if (t.zelleLeer(1, z)) continue;
        text += zeileVerbunden(t, z, true);
        text += "\r\n";
    }
    // The CSV form swaps every comma for a semicolon after quoting, including commas inside quoted
    // cells.
    if (art == Textart::Csv) std::replace(text.begin(), text.end(), ',', ';');
    return utf8ZuCp1252(text);
}

Meldung textdateiSchreiben(const Reihentabelle& t, const std::filesystem::path& pfad, Textart art) {
    return atomarSchreiben(pfad, textdateiInhalt(t, art));
}

namespace {

// The rows of a text or CSV file; refuses (returns nullopt) past `hoechstens` rows.
std::optional<int> textLesenBis(Reihentabelle& t, std::string_view inhalt, Textart art, int hoechstens) {
    t.leeren();
    // The table is emptied and given its minimal size first, so it has a valid row count even for
    // a text with no lines.
    t.setzeZeilenAnzahl(2);
    const char trenner = art == Textart::Csv ? ';' : ',';
    const bool utf8 = istUtf8(inhalt);
    std::size_t zeilen = 0;
    // A first pass counts lines so the table is sized once, capped at hoechstens; skipped lines
    // make this an upper bound that the final resize corrects.
    jedeZeile(inhalt, [&](std::string_view) { ++zeilen; });
    t.setzeZeilenAnzahl(
        static_cast<int>(std::min<std::size_t>(zeilen, static_cast<std::size_t>(hoechstens))) + 1);
    const int spalten = t.spaltenAnzahl() - 1;
    int k = 0;
    bool zuViele = false;
    // Fields of one line into row k: up to the table's columns, a trailing empty field dropped.
    const auto felderSetzen = [&](std::string_view zeile, bool quotes) {
        int s = 0;
        std::size_t pos = 0;
        for (;;) {
            const std::size_t f = zeile.find(trenner, pos);
            const std::string_view feld = zeile.substr(pos, f == std::string_view::npos ? f : f - pos);
            if (f == std::string_view::npos && feld.empty() && s > 0)
                break; // "1,2," ends with an empty field
            if (s < spalten) {
                if (quotes)
                    t.setzeZelle(s + 1, k, entquoten(feld));
                else
                    t.setzeZelle(s + 1, k, feld);
            }
            ++s;
            if (f == std::string_view::npos) break;
            pos = f + 1;
        }
    };
    jedeZeile(inhalt, [&](std::string_view roh) {
        // Empty lines and a line holding only "" are skipped and take no row number.
        if (zuViele || roh.empty() || roh == "\"\"") return;
        // The limit trips only when another non-skipped line follows row hoechstens, so a file of
        // exactly hoechstens rows is accepted.
        if (k == hoechstens) {
            zuViele = true;
            return;
        }
        // Lines of bare digit fields skip encoding conversion and the text rules, which would
        // leave them unchanged anyway.
        if (nurZahlenfelder(roh, trenner)) {
            ++k;
            felderSetzen(roh, false);
            return;
        }
        // Encoding is decided for the whole file: valid UTF-8 is taken as is, otherwise each line
        // is converted from Windows-1252.
        std::string zeile = utf8 ? std::string(roh) : cp1252ZuUtf8(roh);
        // Text mode only: trim, blanks to commas, then one pass merging doubled commas, e.g. "1
        // 2" → "1,,2" → "1,2".
        if (art == Textart::Text) {
            zeile = trimmen(zeile);
            if (enthaelt(zeile, " ")) std::replace(zeile.begin(), zeile.end(), ' ', ',');
            if (enthaelt(zeile, ",,")) ersetzeAlle(zeile, ",,", ",");
        }
        ++k;
        // In text mode a line of only whitespace still takes a row number and leaves that row
        // empty.
        if (zeile.empty()) return; // a row number without numbers
        felderSetzen(zeile, true);
    });
    if (zuViele) return std::nullopt;
    // Shrinks the table to the rows actually filled.
    t.setzeZeilenAnzahl(k + 1);
    return k;
}

} // namespace

int textLesen(Reihentabelle& t, std::string_view inhalt, Textart art) {
    // With INT_MAX as limit the refusal needs that many rows, so the optional is dereferenced
    // directly.
    return *textLesenBis(t, inhalt, art, std::numeric_limits<int>::max());
}

namespace {
Ergebnis<int> dateiLesenAls(Reihentabelle& t, const std::filesystem::path& pfad, Textart art) {
    if (Meldung m = groesseHoechstens(pfad, kMaxTextdatei)) return m;
    const auto inhalt = dateiLesen(pfad);
    if (!inhalt) return nichtLesbar(pfad);
    const auto k = textLesenBis(t, *inhalt, art, kMaxTabellenzeilen);
    if (!k) {
        // textLesenBis has already cleared and partly filled the table, so it is reset to empty
        // rather than left with a cut-off list.
        t.leeren();
        t.setzeZeilenAnzahl(2);
        return Meldung::fehler(mitAbbruch("Die Datei \"" + dateiname(pfad) +
                                              "\" ist zu groß: Ich lese höchstens " +
                                              tausender(kMaxTabellenzeilen) + " Tippreihen.",
                                          Abbruch::Endgueltig));
    }
    return *k;
}
} // namespace

Ergebnis<int> textdateiLesen(Reihentabelle& t, const std::filesystem::path& pfad) {
    return dateiLesenAls(t, pfad, Textart::Text);
}

Ergebnis<int> csvdateiLesen(Reihentabelle& t, const std::filesystem::path& pfad) {
    return dateiLesenAls(t, pfad, Textart::Csv);
}

// ---- normal-ticket files ----

Ergebnis<int> spielscheinLesen(Reihentabelle& t, const std::filesystem::path& pfad) {
    if (Meldung m = groesseHoechstens(pfad, kMaxScheindatei)) return m;
    const auto inhalt = dateiLesen(pfad);
    if (!inhalt) return nichtLesbar(pfad);
    // Each record is six bytes; a remainder shorter than a record is ignored, e.g. 13 bytes give 2
    // rows.
    const int saetze = static_cast<int>(inhalt->size() / 6);
    t.leeren();
    t.setzeZeilenAnzahl(saetze + 1);
    for (int k = 0; k < saetze; ++k)
        for (int s = 0; s < 6; ++s)
            t.setzeZahl(s + 1, k + 1,
                        static_cast<std::uint8_t>((*inhalt)[static_cast<std::size_t>(6 * k + s)]));
    return saetze;
}

Ergebnis<int> systemscheinInTabelleLesen(Reihentabelle& t, const std::filesystem::path& pfad) {
    if (Meldung m = groesseHoechstens(pfad, kMaxKleindatei)) return m;
    const auto inhalt = dateiLesen(pfad);
    if (!inhalt) return nichtLesbar(pfad);
    // The ticket module decodes and checks the fields; here they only become rows.
    const auto gelesen = systemscheinAusBytes(*inhalt, dateiname(pfad));
    if (!gelesen) return gelesen.meldung();
    std::vector<Zahlenmenge> reihen;
    for (const TSySSchein& feld : *gelesen) {
        const auto r = FeldReihen(feld);
        reihen.insert(reihen.end(), r.begin(), r.end());
    }
    // The table is cleared only after the whole file has decoded, so a decoding failure leaves it
    // untouched.
    t.leeren();
    t.setzeZeilenAnzahl(static_cast<int>(reihen.size()) + 1);
    for (std::size_t r = 0; r < reihen.size(); ++r) {
        int s = 1;
        // Numbers fill columns from 1 on in the order the Zahlenmenge yields them.
        for (int z : reihen[r]) t.setzeZahl(s++, static_cast<int>(r) + 1, z);
    }
    return static_cast<int>(reihen.size());
}

Ergebnis<std::string> spielscheinBytes(const Reihentabelle& t) {
    if (t.leer()) return Meldung::fehler(mitAbbruch("Die Tabelle ist leer. Es gibt nichts zu speichern."));
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(t.datenzeilen()) * 6);
    // Every data row is written, empty or not, and each of its first six cells must hold a number
    // 0..255, the byte range read back by spielscheinLesen; the first bad cell stops with its row
    // and column.
    for (int z = 1; z < t.zeilenAnzahl(); ++z)
        for (int s = 1; s <= 6; ++s) {
            const auto w = t.zahl(s, z);
            if (!w || *w < 0 || *w > 255)
                return Meldung::fehler(mitAbbruch("In Zeile " + std::to_string(z) + ", Spalte " +
                                                  std::to_string(s) + " steht \"" + t.zelle(s, z) +
                                                  "\", das ist keine Tippzahl."));
            bytes += static_cast<char>(static_cast<std::uint8_t>(*w));
        }
    return bytes;
}

Meldung spielscheinSchreiben(const Reihentabelle& t, const std::filesystem::path& pfad) {
    // The bytes are built in full first, so nothing is written when a cell is bad.
    const auto bytes = spielscheinBytes(t);
    if (!bytes) return bytes.meldung();
    return atomarSchreiben(pfad, *bytes);
}

// ---- clipboard ----

std::string reihenInZwischenablage(const Reihentabelle& t) {
    std::string text;
    // Unlike textdateiInhalt, every row is taken, cells are not quoted and the text stays UTF-8.
    for (int z = 1; z < t.zeilenAnzahl(); ++z) {
        text += zeileVerbunden(t, z, false);
        text += "\r\n";
    }
    return text;
}

// ---- typed rows ----

Ergebnis<Uebertragung> reihentextUebertragen(std::string& text, Reihentabelle& ziel, bool anhaengen,
                                             const Frage& frage) {
    Uebertragung u;
    if (text.empty()) {
        return Meldung::fehler(mitAbbruch("Das Textfeld ist leer. Es gibt nichts zu übertragen."));
    }
    // Runs of blanks become one blank.
    std::string n;
    // Collapsing blank runs first leaves at most one blank beside a comma for the replacements
    // below.
    for (char c : text)
        if (!(c == ' ' && !n.empty() && n.back() == ' ')) n += c;
    std::replace(n.begin(), n.end(), ';', ',');
    // The pair of replacements runs twice, then a single pass merges doubled commas; ",,," leaves
    // ",,", which the comma count below refuses.
    for (int i = 0; i < 2; ++i) {
        ersetzeAlle(n, " ,", ",");
        ersetzeAlle(n, ", ", ",");
    }
    ersetzeAlle(n, ",,", ",");
    // The normalised text is written back before any question, so the caller gets it even when the
    // user cancels or a line is refused.
    text = n;

    if (enthaelt(text, " ")) {
        // Without a question callback the blanks count as a cancel.
        const Antwort a =
            frage ? frage(std::string("Dienen die Leerzeichen der Trennung der Zahlen?") + kAbsatz +
                          "Wenn Sie mit \"Nein\" antworten, sind sie überflüssig und werden gelöscht." +
                          kAbsatz +
                          "Wenn Sie mit \"Ja\" antworten, werden die Leerzeichen in Kommata umgewandelt.")
                  : Antwort::Abbrechen;
        if (a == Antwort::Abbrechen) {
            u.abgebrochen = true;
            return u;
        }
        // "Nein" deletes the blanks and so joins digits: "1 2" becomes "12".
        if (a == Antwort::Ja)
            std::replace(text.begin(), text.end(), ' ', ',');
        else
            std::erase(text, ' ');
    }

    std::vector<std::string> zeilen = textZeilen(text);
    for (auto& z : zeilen)
        if (!z.empty() && z.back() == ',') z.pop_back();
    // Write the lines back as the memo would show them.
    std::string neu;
    for (std::size_t i = 0; i < zeilen.size(); ++i) neu += (i ? "\r\n" : "") + zeilen[i];
    text = neu;

    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (std::count(zeilen[i].begin(), zeilen[i].end(), ',') != 5) {
            return Meldung::fehler(mitAbbruch("In Zeile " + std::to_string(i + 1) +
                                              " kann ich keine sechs Zahlen ausmachen." + kAbsatz +
                                              "Bitte geben Sie Ihre Tippzahlen, 6 aus 45 zeilenweise, " +
                                              "jeweils durch Kommata getrennt ein."));
        }

    // The checks run in stages over all lines: every field is parsed, then ranges, then
    // duplicates, so a parse error in a late line is reported before a range error in an earlier
    // one; the table is written only when all stages pass.
    std::vector<std::array<int, 6>> reihen(zeilen.size());
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const auto felder = teilen(zeilen[i], ',');
        for (std::size_t p = 0; p < 6; ++p) {
            const auto w = ganzzahl(felder[p]);
            if (!w) {
                return Meldung::fehler(mitAbbruch("In Zeile " + std::to_string(i + 1) + " ist \"" +
                                                  felder[p] + "\" keine ganze Zahl."));
            }
            reihen[i][p] = *w;
        }
    }
    for (std::size_t i = 0; i < reihen.size(); ++i)
        for (std::size_t p = 0; p < 6; ++p)
            if (!istSpielnummer(reihen[i][p]))
                return tippzahlUngueltig(static_cast<int>(i) + 1, static_cast<int>(p) + 1, reihen[i][p]);
    for (std::size_t i = 0; i < reihen.size(); ++i)
        for (std::size_t a = 0; a < 6; ++a)
            for (std::size_t b = a + 1; b < 6; ++b)
                if (reihen[i][a] == reihen[i][b])
                    return tippzahlenGleich(static_cast<int>(i) + 1, static_cast<int>(a) + 1,
                                            static_cast<int>(b) + 1);

    // Appending continues after letzteBelegteZeile; otherwise writing starts at row 1 and the
    // table is resized to exactly the new rows. Example: last filled row 4 with 2 new rows writes
    // rows 5 and 6 and sets the row count to 7.
    const int start = anhaengen ? ziel.letzteBelegteZeile() : 0;
    const int anzahl = static_cast<int>(reihen.size());
    ziel.setzeZeilenAnzahl(start + anzahl + 1);
    for (int k = 1; k <= anzahl; ++k) {
        auto r = reihen[static_cast<std::size_t>(k - 1)];
        // Each row is stored sorted ascending; the typed order is not kept.
        std::sort(r.begin(), r.end());
        for (int s = 0; s < 6; ++s) ziel.setzeZahl(s + 1, start + k, r[static_cast<std::size_t>(s)]);
    }
    u.reihen = anzahl;
    return u;
}

// ---- exclusion combinations ----

Ergebnis<std::string> kombiPruefen(const std::string& text) {
    // "1," has a comma but only two characters, so at least three characters are required.
    if (text.empty() || !enthaelt(text, ",") || text.size() < 3) {
        return Meldung::fehler(
            mitAbbruch("Bitte tragen Sie mindestens zwei durch ein Komma getrennte Zahlen ein."));
    }
    std::string ohne = text;
    std::erase(ohne, ' ');
    const auto teile = teilen(ohne, ',');
    // A count outside 2..6 comes as an Information message, not a Fehler.
    if (teile.size() < 2 || teile.size() > 6) {
        return Meldung::information(
            mitAbbruch("Sie müssen mindestens zwei Zahlen und dürfen maxiaml sechs Zahlen angeben."));
    }
    // Indexed by the number itself, 1..45, so index 0 stays unused.
    std::array<bool, 46> gesehen{};
    for (const auto& teil : teile) {
        const auto w = ganzzahl(teil);
        if (!w || *w < 1 || *w > 45) {
            return Meldung::fehler(mitAbbruch(
                "Es dürfen nur Zahlen aus dem Bereich 1 bis 45 angegeben werden. Das trifft auf die " + teil +
                " nicht zu."));
        }
        if (gesehen[static_cast<std::size_t>(*w)]) {
            return Meldung::fehler(mitAbbruch(
                "In einer Kombination darf jede Zahl nur einmal vertreten sein. Das trifft auf die " + teil +
                " nicht zu."));
        }
        gesehen[static_cast<std::size_t>(*w)] = true;
    }
    // The accepted combination is returned without blanks.
    return ohne;
}

std::vector<std::string> mKombiKlar(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const auto& z : zeilen) {
        // Lines are trimmed, blank ones dropped and the rest joined by '\n', so each rule below is
        // decided for the whole list at once.
        const std::string t = trimmen(z);
        if (t.empty()) continue;
        if (!text.empty()) text += '\n';
        text += t;
    }
    // Blanks become commas only when no line has a comma, otherwise they are deleted. ';' and '-'
    // are tested after this step, so commas made from blanks stop their conversion: lines "3 17"
    // and "5;9" give "3,17" and "5;9".
    const bool komma = enthaelt(text, ",");
    if (enthaelt(text, " ")) {
        if (!komma)
            std::replace(text.begin(), text.end(), ' ', ',');
        else
            std::erase(text, ' ');
    }
    // '+' always becomes a comma.
    if (enthaelt(text, "+")) std::replace(text.begin(), text.end(), '+', ',');
    if (enthaelt(text, ";") && !enthaelt(text, ",")) std::replace(text.begin(), text.end(), ';', ',');
    if (enthaelt(text, "-") && !enthaelt(text, ",")) std::replace(text.begin(), text.end(), '-', ',');
    // Tabs follow the blank rule, but against the commas present after all earlier steps.
    if (enthaelt(text, "\t")) {
        if (!enthaelt(text, ","))
            std::replace(text.begin(), text.end(), '\t', ',');
        else
            std::erase(text, '\t');
    }
    // A list of only blank lines gives an empty vector.
    return text.empty() ? std::vector<std::string>{} : teilen(text, '\n');
}

std::filesystem::path kombiSlotPfad(const Datenordner& ordner, int slot) {
    // The slot number is not range-checked; any int goes into the name.
    return ordner.optionen() / ("Quick-" + std::to_string(slot) + ".kbi");
}

Meldung kombiDateiSpeichern(std::vector<std::string>& liste, const std::filesystem::path& pfad) {
    // The emptiness check is on the list as given, before normalisation.
    if (liste.empty())
        return Meldung::fehler(
            mitAbbruch("Die Liste enthält keine Ausschlusskombinationen, die ich speichern könnte."));
    std::error_code ec;
    std::filesystem::create_directories(pfad.parent_path(), ec);
    // liste is replaced by its normalised form, so the caller sees what is written.
    liste = mKombiKlar(liste);
    std::string inhalt;
    for (const auto& z : liste) inhalt += z + "\r\n";
    return atomarSchreiben(pfad, utf8ZuCp1252(inhalt));
}

Meldung kombiDateiEinlesen(std::vector<std::string>& liste, const std::filesystem::path& pfad) {
    std::error_code ec;
    // A missing, non-regular or unreadable file gets the same "not found" message; only the size
    // limit has its own.
    const Meldung nichtGefunden =
        Meldung::fehler("Es tut mir leid, die Datei " + dateiname(pfad) + " konnte ich nicht finden.");
    if (!std::filesystem::is_regular_file(pfad, ec)) return nichtGefunden;
    if (Meldung m = groesseHoechstens(pfad, kMaxKleindatei)) return m;
    const auto inhalt = dateiLesen(pfad);
    if (!inhalt) return nichtGefunden;
    // liste is replaced even when the file has no lines, before that message is returned.
    liste = textZeilen(istUtf8(*inhalt) ? *inhalt : cp1252ZuUtf8(*inhalt));
    if (liste.empty())
        return Meldung::fehler("In der Datei " + dateiname(pfad) + " waren keine Kombinationen.");
    // An empty Meldung has Art::Keine and tests false, which signals success.
    return {};
}

} // namespace remis
