// Every key of the settings file "Optionen/Einstellungen.ini", declared once with its section,
// type and default (the default the program applies when the key is missing or unreadable).
// Read and write them through IniDatei::lesen / IniDatei::schreiben; keys are not
// case-sensitive, booleans are stored as 1/0, the spelling below is the one written into
// new files.
//
// To add a key: declare it here in its section's group, then read and write only through the
// constant. A key whose name is built at run time is an Einstellungsreihe ("<praefix><n>").
#pragma once

#include "settings/inidatei.h"

namespace remis {

// Window position sentinels: the window centres itself on the primary screen (the second
// form is what the smaller tool windows store).
inline constexpr int kFensterMitte = -1000;
inline constexpr int kFensterMitte2 = -10000;

// The stored top-left corner of a window ("<name>-Left" / "<name>-Top").
struct Fensterposition {
    Einstellung<int> links;
    Einstellung<int> oben;
};

// ---- [Fenster]: window positions ----
inline constexpr Fensterposition kPositionHaupt{{"Fenster", "Haupt-Left", kFensterMitte},
                                                {"Fenster", "Haupt-Top", kFensterMitte}};
inline constexpr Fensterposition kPositionAuswertung{{"Fenster", "FAuswertung-Left", 0},
                                                     {"Fenster", "FAuswertung-Top", 70}};
inline constexpr Fensterposition kPositionGZEingabe{{"Fenster", "GZEingabe-Left", kFensterMitte2},
                                                    {"Fenster", "GZEingabe-Top", kFensterMitte2}};
inline constexpr Fensterposition kPositionEingabe{{"Fenster", "Eingabe-Left", kFensterMitte},
                                                  {"Fenster", "Eingabe-Top", kFensterMitte}};
inline constexpr Fensterposition kPositionLook{{"Fenster", "Look-Left", kFensterMitte2},
                                               {"Fenster", "Look-Top", kFensterMitte2}};
inline constexpr Fensterposition kPositionFilter{{"Fenster", "Filter-Left", kFensterMitte},
                                                 {"Fenster", "Filter-Top", kFensterMitte}};
inline constexpr Fensterposition kPositionOptionen{{"Fenster", "Optionen-Left", kFensterMitte},
                                                   {"Fenster", "Optionen-Top", kFensterMitte}};
inline constexpr Fensterposition kPositionDruck{{"Fenster", "Druck-Left", 0}, {"Fenster", "Druck-Top", 70}};
inline constexpr Fensterposition kPositionSystemwahl{{"Fenster", "FSystemwahl-Left", kFensterMitte},
                                                     {"Fenster", "FSystemwahl-Top", kFensterMitte}};
inline constexpr Fensterposition kPositionZufall{{"Fenster", "Zufall-Left", kFensterMitte},
                                                 {"Fenster", "Zufall-Top", kFensterMitte}};
// The statistics window (a missing key or -1000 centres it).
inline constexpr Fensterposition kPositionStat2{{"Fenster", "Stat2-Left", kFensterMitte},
                                                {"Fenster", "Stat2-Top", kFensterMitte}};
inline constexpr Fensterposition kPositionPoolkombis{{"Fenster", "poolkombis-Left", kFensterMitte2},
                                                     {"Fenster", "poolkombis-Top", kFensterMitte2}};
inline constexpr Fensterposition kPositionBaukasten{{"Fenster", "Baukasten-Left", kFensterMitte2},
                                                    {"Fenster", "Baukasten-Top", kFensterMitte2}};

// ---- [Position]: the screenshot window keeps its own section and lower-case suffixes ----
inline constexpr Fensterposition kPositionAbbild{{"Position", "FAbbild-left", 0},
                                                 {"Position", "FAbbild-top", 70}};

// ---- [WasWo]: the launcher ----
// "Diese Fenster künftig nicht mehr zeigen": start with the menu bar only.
inline constexpr Einstellung<bool> kNichtZeigen{"WasWo", "Nicht zeigen", false};

// ---- [Spieltag]: the main window ----
inline constexpr Einstellung<bool> kTon{"Spieltag", "Ton", true};
// Minutes between live queries; the window keeps it within 1..5.
inline constexpr Einstellung<int> kAbfrageIntervall{"Spieltag", "AbfrageIntervall", 2};
inline constexpr Einstellung<bool> kAuto{"Spieltag", "Auto", false};
// Remember the fixture list opened last (and load it at start-up).
inline constexpr Einstellung<bool> kSpielplanMerken{"Spieltag", "Merken1", true};
// Do not save the scores on close.
inline constexpr Einstellung<bool> kSpielstaendeNichtSpeichern{"Spieltag", "Merken2", false};
// The remembered fixture-list file (full path).
inline constexpr Einstellung<std::string_view> kSpielplanDatei{"Spieltag", "Datei", ""};
// The "Alles" toggle: every match closed.
inline constexpr Einstellung<bool> kAlleZu{"Spieltag", "Ende", false};
// The fixture-list window's source address ("Quelle speichern"); empty: the preview page.
inline constexpr Einstellung<std::string_view> kVorschauUrl{"Spieltag", "VorschauUrl", ""};

// ---- [Spielscheine]: the ticket tabs ----
// The whole section is replaced when the remembered tickets change.
inline constexpr std::string_view kSektionSpielscheine{"Spielscheine"};
// 1-based filter of the ticket open dialog ("Normal- und Systemschein").
inline constexpr Einstellung<int> kScheinFilterindex{kSektionSpielscheine, "Filterindex", 3};
inline constexpr Einstellung<bool> kScheineMerken{kSektionSpielscheine, "Merken", false};
inline constexpr Einstellung<int> kScheinDateienanzahl{kSektionSpielscheine, "Dateienanzahl", 0};
// "Datei1" .. "Datei<Dateienanzahl>": the remembered ticket files (full paths).
inline constexpr Einstellungsreihe<std::string_view> kScheinDatei{kSektionSpielscheine, "Datei", ""};

// ---- [EingabeN]: the normal-ticket entry's transfer option (overwrite / append) ----
inline constexpr Einstellung<bool> kEingabeNUeberschreiben{"EingabeN", "overwrite1", false};
inline constexpr Einstellung<bool> kEingabeNAnhaengen{"EingabeN", "overwrite2", true};

// ---- [Filter]: the number ranges ----
// "Spanne1" .. "Spanne10": "von" and "bis" of ranges 1..5 (at most two characters are used).
inline constexpr Einstellungsreihe<std::string_view> kSpanne{"Filter", "Spanne", ""};

// ---- [Filter]: the filter window's criteria (defaults = a settings file without the key) ----
inline constexpr Einstellung<bool> kFilterBereiche{"Filter", "Bereiche", false};
inline constexpr Einstellung<bool> kFilterNachbarn{"Filter", "Nachbarn", false};
inline constexpr Einstellung<bool> kFilterAbstand{"Filter", "Abstand", true};
inline constexpr Einstellung<bool> kFilterMischen{"Filter", "shuffle", true};
inline constexpr Einstellung<bool> kFilterKongruenz{"Filter", "Kongruenz", false};
inline constexpr Einstellung<bool> kFilterKombi{"Filter", "Kombi", true};
inline constexpr Einstellung<bool> kFilterZiel{"Filter", "Ziel", false};
// Item of "Anzahl max. Übereinstimmungen:" (0..3 = "2".."5").
inline constexpr Einstellung<int> kFilterMaxKon{"Filter", "MaxKon", 1};
inline constexpr Einstellung<std::string_view> kFilterZielGr{"Filter", "ZielGr", ""};
// "MaxAbstand1".."MaxAbstand5": the gap limits as typed.
inline constexpr Einstellungsreihe<std::string_view> kFilterMaxAbstand{"Filter", "MaxAbstand", "0"};
// "BereichWert" + i + j (range i = 1..5, j = 1 minimum, 2 maximum), default j: the minimum of
// range i is kFilterBereichMin.nummer(10 * i + 1), the maximum kFilterBereichMax.nummer(10 * i + 2).
inline constexpr Einstellungsreihe<int> kFilterBereichMin{"Filter", "BereichWert", 1};
inline constexpr Einstellungsreihe<int> kFilterBereichMax{"Filter", "BereichWert", 2};
// "Nachbar1".."Nachbar11": the constellation boxes (1 = "alle").
inline constexpr Einstellungsreihe<bool> kFilterNachbar{"Filter", "Nachbar", false};

// ---- [Filter]: the system selection's filter controls, written when the window closes (the
// window starts with its design values after every program start and does not read them) ----
inline constexpr Einstellung<int> kSystemwahlPool{"Filter", "ZP", 13};
inline constexpr Einstellung<int> kSystemwahlGarantie{"Filter", "GA", 2};
inline constexpr Einstellung<int> kSystemwahlReihen{"Filter", "TR", 24};
inline constexpr Einstellung<int> kSystemwahlBank{"Filter", "BZ", 0};
// Radio3: 0 "mindestens", 1 "genau"; Radio5: 0 "maximal", 1 "genau".
inline constexpr Einstellung<int> kSystemwahlGarantieArt{"Filter", "GARadio", 1};
inline constexpr Einstellung<int> kSystemwahlBankArt{"Filter", "BZRadio", 1};
inline constexpr Einstellung<bool> kSystemwahlNurSchein{"Filter", "Scheinsysteme", false};
inline constexpr Einstellung<bool> kSystemwahlPoolEgal{"Filter", "ZPegal", false};
inline constexpr Einstellung<bool> kSystemwahlGarantieEgal{"Filter", "GAegal", false};
inline constexpr Einstellung<bool> kSystemwahlReihenEgal{"Filter", "TRegal", false};
inline constexpr Einstellung<bool> kSystemwahlBankEgal{"Filter", "BZegal", false};

// ---- [Adressen]: the web addresses of the whole program ----
// The hosts are left to the player: until a key is set, its default lies below ".invalid" (a
// name that never resolves) and every command that needs it says which key to set
// (settings/adressen.h) instead of trying the network.
// Live-score site, page 0 (today); page d is this address plus "?d=-d".
inline constexpr Einstellung<std::string_view> kLiveSeite{"Adressen", "LiveSeite",
                                                          "https://live.remisfuchs.invalid/"};
// Download server: "/downloads/meineseine.dat" and the published fixture lists below it.
inline constexpr Einstellung<std::string_view> kDownloadserver{"Adressen", "Downloadserver",
                                                               "https://download.remisfuchs.invalid"};
// The lottery's fixture-list page and its preview page (fixture-list window).
inline constexpr Einstellung<std::string_view> kSpielplanSeite{"Adressen", "SpielplanSeite",
                                                               "https://lotto.remisfuchs.invalid/spielplan"};
inline constexpr Einstellung<std::string_view> kVorschauSeite{"Adressen", "VorschauSeite",
                                                              "https://lotto.remisfuchs.invalid/vorschau"};
// The program's own web page (system test and about windows).
inline constexpr Einstellung<std::string_view> kProjektseite{"Adressen", "Projektseite",
                                                             "https://www.remisfuchs.invalid/"};

// ---- [Druck]: the slip-printing window ----
// The slip format loaded when the window is first shown (full path; set by opening a format,
// and by the first save while it is empty).
inline constexpr Einstellung<std::string_view> kDruckFormatdatei{"Druck", "Formatdatei", ""};
// Index of "Anzahl der Reihen mit Tippfeldern"; overrides the loaded format's value.
inline constexpr Einstellung<int> kDruckReihen{"Druck", "Reihen", 0};
// "Zusatz1".."Zusatz4": the "ja" boxes of the additional games.
inline constexpr Einstellungsreihe<bool> kDruckZusatz{"Druck", "Zusatz", false};
inline constexpr Einstellung<bool> kDruckScheinNr{"Druck", "ScheinNr", false};
inline constexpr Einstellung<bool> kDruckFragen{"Druck", "Fragen", true};

// ---- [Zauber]: the system wizard ----
// "Keine BZ-Wahl": clicks never make bank numbers.
inline constexpr Einstellung<bool> kZauberKeineBZ{"Zauber", "KeineBZ", true};
inline constexpr Fensterposition kPositionZauber{{"Fenster", "Zauber-Left", kFensterMitte},
                                                 {"Fenster", "Zauber-Top", kFensterMitte}};
// ---- [Zufall]: the random row generator ----
// "Favoriten-Kontrolle", written on close.
inline constexpr Einstellung<bool> kZufallKontrolle{"Zufall", "Kontrolle", false};
// The selection of "Auswahl speichern": the row count as typed and the four lists (ascending,
// joined by ",").
inline constexpr Einstellung<std::string_view> kZufallAnzahl{"Zufall", "Anzahl", "12"};
inline constexpr Einstellung<std::string_view> kZufallBankzahlen{"Zufall", "Bankzahlen", ""};
inline constexpr Einstellung<std::string_view> kZufallAusschluesse{"Zufall", "Ausschluesse", ""};
inline constexpr Einstellung<std::string_view> kZufallFavoriten{"Zufall", "Favoriten", ""};
inline constexpr Einstellung<std::string_view> kZufallFavoritenII{"Zufall", "FavoritenII", ""};

// ---- [Info]: the about window ----
// The contact address of the e-mail line; empty: the line is not shown.
inline constexpr Einstellung<std::string_view> kInfoEMail{"Info", "EMail", ""};

} // namespace remis
