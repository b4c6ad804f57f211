// Ticket entry: the number buttons' text rule, the import rows as text, the number statistics,
// and the system slip fields (hit test, crosses, clearing, save question, loading).
#include "spieltag_bytes.h"

#include "eingabe/normaleingabe.h"
#include "eingabe/systemfeld.h"
#include "tickets/scheindatei.h"
#include "tickets/scheinregister.h"

#include <gtest/gtest.h>

namespace remis {
namespace {

using namespace testbytes;

// ---------------------------------------------------------------------------------------
// Normal tickets

TEST(Normaleingabe, ZahlknoepfeSchreibenZeilen) {
    // zahlAnhang returns the text to append for one number: the number with a comma, or, for the
    // sixth number of the line, the number with the line break (by default "\r\n"). After six
    // numbers the next one starts a new line, as "5," shows.
    std::string text;
    for (int a : {2, 7, 12, 22, 38, 41}) text += zahlAnhang(text, a);
    EXPECT_EQ(text, "2,7,12,22,38,41\r\n");
    text += zahlAnhang(text, 5);
    EXPECT_EQ(text, "2,7,12,22,38,41\r\n5,");
    // Only the last line counts; a line typed by hand without trailing "," is not complete.
    EXPECT_EQ(zahlAnhang("1,2,3,4,5,6\n1,2,3,4,5,", 9, "\n"), "9\n");
    // Only four numbers end in a comma here, so 9 counts as the fifth and gets a comma.
    EXPECT_EQ(zahlAnhang("1,2,3,4,5", 9), "9,");
}

// The tabs are replaced in place. The return value tells whether anything changed, so a second
// call returns false.
TEST(Normaleingabe, TabsWerdenKommas) {
    std::string t = "4\t9\t13\t20\t31\t44";
    EXPECT_TRUE(tabsZuKommas(t));
    EXPECT_EQ(t, "4,9,13,20,31,44");
    EXPECT_FALSE(tabsZuKommas(t));
}

TEST(Normaleingabe, TabellenzeilenMitAnfuehrung) {
    Reihentabelle leer;
    // A table with no rows is refused with a message instead of an empty list.
    const auto e = tabellenzeilen(leer);
    ASSERT_FALSE(e);
    EXPECT_EQ(e.meldung().text,
              "Die Tabelle ist leer. Es gibt nichts zu übertragen.\r\rIch breche erst einmal ab.");

    Reihentabelle t;
    t.setzeZeilenAnzahl(3);
    for (int s = 1; s <= 6; ++s) t.setzeZahl(s, 1, s);
    t.setzeZelle(1, 2, "1 2");
    t.setzeZelle(2, 2, "a\"b");
    t.setzeZelle(3, 2, "3,4");
    const auto z = tabellenzeilen(t);
    ASSERT_TRUE(z);
    // Row 3 has no cells set and yields no line. Cells with a space, a quote or a comma are
    // quoted, and an inner quote is doubled. The empty columns 4 to 6 of row 2 still produce their
    // commas.
    EXPECT_EQ(*z, (std::vector<std::string>{"1,2,3,4,5,6", "\"1 2\",\"a\"\"b\",\"3,4\",,,"}));
}

TEST(Normaleingabe, ZahlenStatistik) {
    Reihentabelle t;
    // A table with no rows gives an error message, not an all-zero count.
    const auto leer = zahlenStatistik(t);
    ASSERT_FALSE(leer);
    EXPECT_EQ(leer.meldung().text, "Die Tabelle ist leer. Eine statistische Auswertung macht keinen "
                                   "Sinn.\r\rIch breche erst einmal ab.");

    t.setzeZeilenAnzahl(3);
    const int reihen[2][6] = {{1, 2, 3, 4, 5, 6}, {1, 7, 8, 9, 10, 11}};
    for (int z = 0; z < 2; ++z)
        for (int s = 0; s < 6; ++s) t.setzeZahl(s + 1, z + 1, reihen[z][s]);
    const auto a = zahlenStatistik(t);
    ASSERT_TRUE(a) << a.meldung().text;
    // Entry n-1 counts how often number n occurs. Number 1 is in both rows, so it counts 2;
    // numbers 2 to 11 count 1 each; the empty row 3 adds nothing.
    for (int n = 1; n <= 45; ++n) EXPECT_EQ((*a)[n - 1], n == 1 ? 2 : n <= 11 ? 1 : 0) << n;

    // Column 4 of row 2, which held 9, now holds text that is not a number, and that makes the
    // whole statistic fail.
    t.setzeZelle(4, 2, "x");
    EXPECT_FALSE(zahlenStatistik(t));
}

// ---------------------------------------------------------------------------------------
// System slip: hit test

TEST(Systemfeld, TrefferTestAnKaestchenraendern) {
    using A = Feldziel::Art;
    // Coordinates are picture pixels, and both edges of each box belong to it; for example, x 4
    // and x 20 both hit number 1.
    const struct {
        int x, y;
        std::optional<Feldziel> ziel;
    } faelle[] = {
        // number box 1: x 4..20, y 3..21
        {3, 10, std::nullopt},
        {4, 10, Feldziel{A::Zahl, 1}},
        {20, 10, Feldziel{A::Zahl, 1}},
        {21, 10, std::nullopt},
        {10, 2, std::nullopt},
        {10, 21, Feldziel{A::Zahl, 1}},
        {10, 22, std::nullopt},
        // number box 45: x 180..196, y 99..117; 118 already belongs to the systems
        {179, 99, std::nullopt},
        {180, 99, Feldziel{A::Zahl, 45}},
        {196, 117, Feldziel{A::Zahl, 45}},
        {197, 110, std::nullopt},
        {190, 118, std::nullopt},
        // systems 1 and 7: y 145..160
        {30, 144, std::nullopt},
        {30, 145, Feldziel{A::System, 1}},
        {30, 160, Feldziel{A::System, 1}},
        {30, 161, std::nullopt},
        {173, 150, Feldziel{A::System, 7}},
        {174, 150, std::nullopt},
        // systems 8 and 14: y 239..254
        {30, 238, std::nullopt},
        {30, 239, Feldziel{A::System, 8}},
        {26, 254, Feldziel{A::System, 8}},
        {30, 255, std::nullopt},
        {158, 239, Feldziel{A::System, 14}},
        {173, 254, Feldziel{A::System, 14}},
        // between the system rows and below the last one
        {30, 120, std::nullopt},
        {30, 200, std::nullopt},
        {30, 280, std::nullopt},
    };
    // At scale 2 a picture pixel covers device pixels 2x and 2x+1. Both must map back through
    // bildKoordinate to the same picture pixel, so the hit test gives the same result at every
    // scale.
    for (double massstab : {1.0, 2.0})
        for (const auto& f : faelle) {
            // Every device pixel of the picture pixel maps back to it.
            for (double d : {0.0, massstab - 1.0}) {
                const int x = bildKoordinate(f.x * massstab + d, massstab);
                const int y = bildKoordinate(f.y * massstab + d, massstab);
                EXPECT_EQ(trefferTest(x, y), f.ziel) << f.x << "," << f.y << " scale " << massstab;
            }
        }
}

TEST(Systemfeld, EintraegeWieKaestchen) {
    using A = Feldziel::Art;
    const struct {
        const char* text;
        std::optional<Feldziel> ziel;
    } faelle[] = {
        {"007", Feldziel{A::System, 1}},
        {"013", Feldziel{A::System, 7}},
        {"9/12", Feldziel{A::System, 8}},
        {"12/132", Feldziel{A::System, 14}},
        {"7", Feldziel{A::Zahl, 7}},
        {"45", Feldziel{A::Zahl, 45}},
        {"46", std::nullopt},
        {"0", std::nullopt},
        {"9/1", std::nullopt},
        {"", std::nullopt},
        {"1a", std::nullopt},
    };
    // System names such as "007" or "9/12" map to system numbers. Plain numbers 1 to 45 map to
    // number boxes. Anything else, including 0, 46, the empty text and a trailing letter, matches
    // nothing.
    for (const auto& f : faelle) EXPECT_EQ(eintragDeuten(f.text), f.ziel) << f.text;
}

// ---------------------------------------------------------------------------------------
// System slip: crosses and status

TEST(Systemfeld, ZahlOhneSystem) {
    Systemfeld f(1);
    // A number cannot be crossed before a system is chosen; the click only returns an information
    // message.
    const Meldung m = f.zahlKlick(5);
    EXPECT_EQ(m, Meldung::information("Bitte wählen Sie zuächst das System aus."));
    EXPECT_TRUE(f.kreuze().empty());
    EXPECT_EQ(f.farbe(), Anzeigefarbe::Normal);
}

TEST(Systemfeld, NeunZahlenBeiNeunZwoelf) {
    Systemfeld f(2);
    f.systemKlick(8);
    EXPECT_EQ(f.benoetigt(), 9);
    for (int n = 1; n <= 10; ++n) {
        // None of the ten clicks returns a message. The tenth is ignored because 9/12 needs
        // exactly nine numbers, and the colour turns green at the ninth.
        ASSERT_FALSE(f.zahlKlick(n));
        EXPECT_EQ(f.farbe(), n >= 9 ? Anzeigefarbe::Gruen : Anzeigefarbe::Hellrot) << n;
    }
    EXPECT_EQ(f.anzahl(), 9);
    EXPECT_FALSE(f.zahlen().enthaelt(10));
    EXPECT_TRUE(f.vollstaendig());

    // Crosses: names, tags and places (box left + 3, top - 4).
    const auto k = f.kreuze();
    // One system cross followed by the nine number crosses. In field 2 the tags are 2008 for
    // system 8 and 201 for number 1.
    ASSERT_EQ(k.size(), 10u);
    EXPECT_EQ(k[0].name, "SysKreuz8");
    EXPECT_EQ(k[0].tag, 2008);
    // System 8 starts at x 26 and y 239, giving 26 + 3 = 29 and 239 − 4 = 235. Number 1 starts at
    // x 4 and y 3, giving 7 and −1.
    EXPECT_EQ(k[0].links, 29);
    EXPECT_EQ(k[0].oben, 235);
    EXPECT_EQ(k[1].name, "WZKreuz1");
    EXPECT_EQ(k[1].tag, 201);
    EXPECT_EQ(k[1].links, 7);
    EXPECT_EQ(k[1].oben, -1);

    // 9/12 -> 12/22: the numbers stay, twelve are needed now.
    f.systemKlick(9);
    EXPECT_EQ(f.anzahl(), 9);
    EXPECT_EQ(f.benoetigt(), 12);
    EXPECT_EQ(f.farbe(), Anzeigefarbe::Hellrot);
    EXPECT_FALSE(f.vollstaendig());

    // Clicking the crossed system again only removes it; the numbers stay crossed.
    f.systemKlick(9);
    EXPECT_EQ(f.system(), 0);
    EXPECT_EQ(f.anzahl(), 9);
    EXPECT_EQ(f.farbe(), Anzeigefarbe::Hellrot);

    // Clearing removes every cross although no system is crossed any more.
    f.leeren();
    EXPECT_TRUE(f.kreuze().empty());
    EXPECT_EQ(f.anzahl(), 0);
    EXPECT_EQ(f.farbe(), Anzeigefarbe::Normal);
}

TEST(Systemfeld, KlickAufKreuzEntferntZahl) {
    Systemeingabe e;
    ASSERT_FALSE(e.klick(1, 30, 150)); // system 1: 007
    ASSERT_FALSE(e.klick(1, 10, 10));  // number 1
    EXPECT_EQ(e.feld(1).anzahl(), 1);
    ASSERT_FALSE(e.klick(1, 10, 10));
    EXPECT_EQ(e.feld(1).anzahl(), 0);
    // A click on no box returns an empty message and leaves both the system and the crosses
    // unchanged.
    EXPECT_EQ(e.klick(1, 30, 120), Meldung{}); // between the system rows: nothing
    EXPECT_EQ(e.feld(1).system(), 1);
}

// ---------------------------------------------------------------------------------------
// System slip: saving and loading

void fuellen(Systemeingabe& e, int feld, int system) {
    e.feld(feld).systemKlick(system);
    for (int n = 1; e.feld(feld).anzahl() < e.feld(feld).benoetigt(); ++n)
        ASSERT_FALSE(e.feld(feld).zahlKlick(n + feld));
}

TEST(Systemfeld, Speicherfrage) {
    const struct {
        std::vector<int> felder;
        const char* text;
    } faelle[] = {
        {{3}, "Es wird nur Feld 3 gespeichert.\n\nIst das korrekt?"},
        {{1, 5}, "Es werden die Felder 1 und 5 gespeichert.\n\nIst das korrekt?"},
        {{1, 2, 4}, "Es werden die Felder 1, 2 und 4 gespeichert.\n\nIst das korrekt?"},
        {{1, 2, 3, 4, 6}, "Es werden die Felder 1, 2, 3, 4 und 6 gespeichert.\n\nIst das korrekt?"},
    };
    // One field gets the singular sentence. Two or more fields are joined with commas and "und"
    // before the last.
    for (const auto& f : faelle) EXPECT_EQ(speicherFrage(f.felder), f.text);

    Systemeingabe e;
    e.feld(1).systemKlick(3);
    // Clicking the system a second time removes it, so no field is complete and saving is refused.
    e.feld(1).systemKlick(3); // system removed again: no complete field
    const auto keins = e.speicherPruefen();
    EXPECT_EQ(keins.fehler,
              Meldung::fehler("Kein Feld enthält vollständige Angaben.\n\nDer Speichervorgang wird "
                              "abgebrochen."));
    for (int f = 1; f <= 6; ++f) fuellen(e, f, f);
    const auto alle = e.speicherPruefen();
    EXPECT_FALSE(alle.fehler);
    // When all six fields are complete there is no error and no question.
    EXPECT_FALSE(alle.frage);
}

TEST(Systemfeld, SpeichernUndLaden) {
    TempOrdner ordner("eingabe");
    Systemeingabe e;
    fuellen(e, 1, 8);
    fuellen(e, 2, 1);
    fuellen(e, 4, 10);
    e.feld(3).systemKlick(2); // incomplete: not saved
    const auto p = e.speicherPruefen();
    ASSERT_TRUE(p.frage);
    EXPECT_EQ(*p.frage, "Es werden die Felder 1, 2 und 4 gespeichert.\n\nIst das korrekt?");
    // Only the complete fields 1, 2 and 4 are written; field 3 has a system but no numbers.
    ASSERT_FALSE(systemscheinSchreiben(ordner / "s.s45", e.saetze()));
    // The main window opens what the entry saved.
    Scheinregister reg;
    // An empty message text means the main window's register loaded the file without complaint.
    EXPECT_EQ(reg.laden(ordner / "s.s45").text, "");

    Systemeingabe neu;
    fuellen(neu, 6, 2);
    // Loading replaces field 6, which was filled before. The saved fields land in fields 1 to 3 in
    // their order (systems 8, 1, 10), so e's field 4 becomes field 3.
    ASSERT_FALSE(neu.laden(ordner / "s.s45"));
    const int systeme[] = {8, 1, 10, 0, 0, 0};
    for (int f = 1; f <= 6; ++f) {
        EXPECT_EQ(neu.feld(f).system(), systeme[f - 1]) << f;
        EXPECT_EQ(neu.feld(f).vollstaendig(), f <= 3) << f;
    }
    EXPECT_EQ(neu.feld(3).zahlen(), e.feld(4).zahlen());
    EXPECT_EQ(neu.feld(6).anzahl(), 0);
}

TEST(Systemfeld, LadenPrueftVorDemLeeren) {
    Systemeingabe e;
    fuellen(e, 2, 8);
    const auto vorher = e.feld(2).kreuze().size();
    const std::string kaputt = s45Feld(1, {1, 2, 3, 4, 5, 6, 7}) + s45Feld(15, {1, 2, 3});
    // The second record (system 15 with three numbers) is refused. The check runs before anything
    // is cleared: field 2 keeps its crosses, and the valid first record is not loaded into field 1
    // either.
    const Meldung m = e.ladenAusBytes(kaputt, "kaputt.s45");
    EXPECT_EQ(m.art, Meldung::Art::Fehler);
    EXPECT_NE(m.text.find("kaputt.s45"), std::string::npos);
    EXPECT_EQ(e.feld(2).kreuze().size(), vorher);
    EXPECT_EQ(e.feld(1).system(), 0);

    // Seven records: the first six are loaded, the seventh is not looked at.
    std::string sieben;
    for (int s = 1; s <= 6; ++s) sieben += s45Feld(8, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    // A seventh record of 46 bytes of 0xff follows the six valid records.
    sieben += std::string(46, '\xff');
    ASSERT_FALSE(e.ladenAusBytes(sieben, "sieben.s45"));
    for (int f = 1; f <= 6; ++f) EXPECT_TRUE(e.feld(f).vollstaendig()) << f;
}

} // namespace
} // namespace remis
