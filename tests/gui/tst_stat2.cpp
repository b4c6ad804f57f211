// The winning-number statistics window: the history grids, appending and saving rounds, the
// period, the sorting of the count plate and the charts with their export.
#include "common/datumzeit.h"
#include "shell/fensternamen.h"
#include "state/programmzustand.h"
#include "stats/historie.h"
#include "stats/historienraster.h"
#include "stats/statistikdiagramme.h"
#include "stats/tfstat2.h"
#include "testdialoge.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QSvgRenderer>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <fstream>

using namespace remis;

namespace {

// Fills gz[1..7] with the seven numbers and leaves gz[0] unset. Only the first six go into the set
// m; the seventh is the extra number shown under the header ZZ.
TRMZ satz(double tag, std::array<int, 7> gz) {
    TRMZ r;
    r.d = tag;
    for (std::size_t i = 0; i < 7; ++i) r.gz[i + 1] = static_cast<std::uint8_t>(gz[i]);
    for (std::size_t i = 0; i < 6; ++i) r.m.einfuegen(gz[i]);
    return r;
}

std::string lesen(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Reads every column of one model row through the display role, so the date in column 0 comes back
// already formatted.
QStringList zeile(const QAbstractItemModel* m, int r) {
    QStringList l;
    for (int s = 0; s < m->columnCount(); ++s) l << m->index(r, s).data().toString();
    return l;
}

// Flattens every bar set of every bar series in the chart's series order; line series, such as the
// mean, are skipped.
QList<qreal> balken(Diagramm* d) {
    QList<qreal> werte;
    for (QAbstractSeries* s : d->chart()->series())
        if (auto* b = qobject_cast<QBarSeries*>(s))
            for (QBarSet* werteSatz : b->barSets())
                for (int i = 0; i < werteSatz->count(); ++i) werte << werteSatz->at(i);
    return werte;
}

} // namespace

class TestStat2 : public QObject {
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    // A guarded pointer, so cleanup's delete does nothing when the window already freed itself on
    // closing.
    QPointer<TFStat2> m_fenster;

    std::filesystem::path datei() const { return m_umgebung->wurzel() / kHistorieDatei; }

    // The write counts as successful when its result converts to false.
    void historie(const Gewinnreihen& reihen) { QVERIFY(!historieSchreiben(datei(), reihen)); }

    // Every test writes the history file before calling this, because the checks expect the file's
    // content right after opening.
    TFStat2* oeffnen() {
        m_fenster = new TFStat2(*m_umgebung->kontext);
        m_fenster->show();
        return m_fenster;
    }
    template <typename T> T* kind(const char* name) {
        return m_fenster->findChild<T*>(QString::fromLatin1(name));
    }
    // G1 shows the records in drawn order and g2 shows them sorted ascending; the two names differ
    // in case.
    QAbstractItemModel* g1() { return kind<QTableView>("G1")->model(); }
    QAbstractItemModel* g2() { return kind<QTableView>("g2")->model(); }
    void klick(const char* name) { QTest::mouseClick(kind<QPushButton>(name), Qt::LeftButton); }

private slots:
    void init() {
        m_umgebung = std::make_unique<TestUmgebung>();
        m_umgebung->zustand->ordner().anlegen();
    }
    // Fails first if the dialog stub still holds unused answers or expectations. The window is
    // deleted before the environment, because it was built on the environment's context.
    void cleanup() {
        QCOMPARE(m_umgebung->dialoge.pruefen(), QString());
        delete m_fenster;
        m_umgebung.reset();
    }

    // Two records: both grids, both period lists, the label; rank order in G1, ascending in g2.
    void zweiGewinnreihen() {
        // Day numbers 43106 and 43113 are seven days apart; the grids show them as 06.01.2018 and
        // 13.01.2018.
        historie({satz(43106, {27, 5, 7, 41, 12, 13, 14}), satz(43113, {1, 2, 3, 4, 5, 6, 7})});
        oeffnen();
        QCOMPARE(kind<QLabel>("LDatei")->text(), QStringLiteral("2 Gewinnreihen"));
        QCOMPARE(g1()->rowCount(), 2);
        QCOMPARE(zeile(g1(), 0), (QStringList{"06.01.2018", "27", "5", "7", "41", "12", "13", "14"}));
        // Only the six winning numbers are sorted; the extra number 14 stays in the last column.
        QCOMPARE(zeile(g2(), 0), (QStringList{"06.01.2018", "5", "7", "12", "13", "27", "41", "14"}));
        QCOMPARE(g1()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("ZZ"));
        auto* von = kind<QComboBox>("ComboVon");
        auto* bis = kind<QComboBox>("ComboBis");
        QCOMPARE(von->count(), 2);
        QCOMPARE(von->currentText(), QStringLiteral("06.01.2018"));
        QCOMPARE(bis->currentText(), QStringLiteral("13.01.2018"));
        QCOMPARE(kind<QLabel>("LReihen")->text(), QStringLiteral("2"));
        // The number 5 is a winning number in both records, so its count is 2.
        QCOMPARE(kind<QLabel>("BStatW5")->text(), QStringLiteral("2"));
        QCOMPARE(kind<QTableWidget>("G4")->item(0, 1)->text(), QStringLiteral("1"));  // "1x2"
        QCOMPARE(kind<QTableWidget>("G4")->item(0, 10)->text(), QStringLiteral("1")); // "1x6"
        QVERIFY(kind<QTableWidget>("G4")->item(0, 1)->font().bold());

        auto* sort = kind<QCheckBox>("cbSort");
        // The checkbox switches which of the two grids is visible.
        sort->click();
        QVERIFY(kind<QTableView>("g2")->isVisible());
        QVERIFY(!kind<QTableView>("G1")->isVisible());
    }

    // A round a week after the last row; cancelling removes exactly that row.
    void ergaenzenUndAbbrechen() {
        historie({satz(zuTageszahl(2023, 7, 29), {1, 2, 3, 4, 5, 6, 7}),
                  satz(zuTageszahl(2023, 8, 5), {8, 9, 10, 11, 12, 13, 14})});
        oeffnen();
        kind<QCheckBox>("cbSort")->setChecked(true);
        // BNeu appends a row dated one week after the last: 05.08.2023 + 7 days = 12.08.2023. It
        // also unchecks cbSort, so the editable G1 is shown, and hides BNeu and cbSort until the
        // round is saved or cancelled.
        klick("BNeu");
        QVERIFY(!kind<QCheckBox>("cbSort")->isChecked());
        QVERIFY(kind<QTableView>("G1")->isVisible());
        QCOMPARE(g1()->rowCount(), 3);
        QCOMPARE(g1()->index(2, 0).data().toString(), QStringLiteral("12.08.2023"));
        QVERIFY(!kind<QPushButton>("BNeu")->isVisible());
        QVERIFY(!kind<QCheckBox>("cbSort")->isVisible());
        QVERIFY(kind<QPushButton>("BCancel")->isVisible());
        klick("BCancel");
        QCOMPARE(g1()->rowCount(), 2);
        QCOMPARE(zeile(g1(), 1), (QStringList{"05.08.2023", "8", "9", "10", "11", "12", "13", "14"}));
        QVERIFY(kind<QPushButton>("BNeu")->isVisible());
        QVERIFY(!kind<QPushButton>("BCancel")->isVisible());
    }

    // Saving writes the weekly series from 6 Jan 2018 whatever the grid showed, then reads again.
    void speichernUndNeuLesen() {
        historie({satz(zuTageszahl(2023, 7, 29), {1, 2, 3, 4, 5, 6, 7}),
                  satz(zuTageszahl(2023, 8, 5), {8, 9, 10, 11, 12, 13, 14})});
        oeffnen();
        const QList<qreal> vorher = balken(kind<Diagramm>("DiaVerteilung"));
        klick("BNeu");
        // Row 2 is the appended round; column 0 holds its date and columns 1 to 7 hold the
        // numbers.
        auto* m = m_fenster->raster()->modell1();
        const QStringList neu{"45", "44", "43", "42", "41", "40", "1"};
        for (int s = 1; s <= 7; ++s) m->setData(m->index(2, s), neu[s - 1]);
        klick("BSave");
        const std::string b = lesen(datei());
        // Three records take 72 bytes, 24 bytes each; the file in unvollstaendigeDatei has 2 · 24
        // + 2 = 50 bytes.
        QCOMPARE(b.size(), std::size_t{72});
        const auto h = historieAusBytes(b, "gesamt.rmz");
        QVERIFY(h.ok());
        // Dates are rewritten as a weekly series: record 2 becomes 06.01.2018 + 14 days =
        // 20.01.2018, even though the grid showed 2023 dates.
        QCOMPARE(datumText(h->reihen[0].d), std::string("06.01.2018"));
        QCOMPARE(datumText(h->reihen[2].d), std::string("20.01.2018"));
        QCOMPARE(kind<QLabel>("LDatei")->text(), QStringLiteral("3 Gewinnreihen"));
        QCOMPARE(zeile(g1(), 2), (QStringList{"20.01.2018", "45", "44", "43", "42", "41", "40", "1"}));
        QCOMPARE(kind<QLabel>("BStatW45")->text(), QStringLiteral("1"));
        // The distribution chart is rebuilt from the saved rounds, so its bars no longer match the
        // earlier values.
        QVERIFY(balken(kind<Diagramm>("DiaVerteilung")) != vorher);
        QVERIFY(kind<QPushButton>("BNeu")->isVisible());
        m_fenster->close();
        QTRY_VERIFY(m_fenster.isNull()); // nothing left unsaved: no question
    }

    // A bad value leaves the old file byte for byte and the typed row in the grid.
    void falscherWertLaesstDieDatei() {
        historie({satz(43106, {1, 2, 3, 4, 5, 6, 7})});
        const std::string alt = lesen(datei());
        oeffnen();
        klick("BNeu");
        auto* m = m_fenster->raster()->modell1();
        // The extra number 9 is also the second winning number, so saving is refused. The message
        // counts rows from 1, so model row 1 is "Zeile 2".
        const QStringList neu{"8", "9", "10", "11", "12", "13", "9"};
        for (int s = 1; s <= 7; ++s) m->setData(m->index(1, s), neu[s - 1]);
        klick("BSave");
        QCOMPARE(
            m_umgebung->dialoge.nimmMeldungen(),
            QStringList{
                "In Zeile 2 ist die Zusatzzahl 9 zugleich eine Gewinnzahl.\n\nIch breche erst einmal ab."});
        // The refused save leaves the earlier bytes untouched.
        QCOMPARE(lesen(datei()), alt);
        QCOMPARE(g1()->rowCount(), 2);
        QVERIFY(kind<QPushButton>("BCancel")->isVisible());
    }

    // No file: an empty window without message; the first round is dated 06.01.2018, and closing
    // with it unsaved asks first.
    void leereHistorieUndSchliessen() {
        oeffnen();
        QCOMPARE(kind<QLabel>("LDatei")->text(), QStringLiteral("0 Gewinnreihen"));
        klick("BNeu");
        QCOMPARE(g1()->rowCount(), 1);
        QCOMPARE(g1()->index(0, 0).data().toString(), QStringLiteral("06.01.2018"));
        // Answers are used in order: Abbrechen on the first close keeps the window open, and Nein
        // on the second closes it without writing, so no file appears.
        m_umgebung->dialoge.antworten << Dialoge::Antwort::Abbrechen << Dialoge::Antwort::Nein;
        m_fenster->close();
        QVERIFY(!m_fenster.isNull());
        QCOMPARE(m_umgebung->dialoge.fragenTitel.value(0), QStringLiteral("Sicherheitsabfrage"));
        QCOMPARE(m_umgebung->dialoge.fragen.value(0),
                 QStringLiteral("Sollen ihre Änderungen vor dem Schließen des Fensters gespeichert werden?"));
        m_fenster->close();
        QTRY_VERIFY(m_fenster.isNull());
        QVERIFY(!std::filesystem::exists(datei()));
    }

    // A 50-byte file: the message names the file and its tail; the two complete records are used.
    void unvollstaendigeDatei() {
        historie({satz(43106, {1, 2, 3, 4, 5, 6, 7}), satz(43113, {8, 9, 10, 11, 12, 13, 14})});
        // Appending two bytes makes the file 2 · 24 + 2 = 50 bytes long.
        std::ofstream(datei(), std::ios::binary | std::ios::app) << "ab";
        oeffnen();
        const QStringList m = m_umgebung->dialoge.nimmMeldungen();
        QCOMPARE(m.size(), 1);
        QVERIFY(m[0].startsWith(
            QStringLiteral("Die Datei gesamt.rmz endet mit einer unvollständigen Gewinnreihe: "
                           "Die letzten 2 Bytes")));
        QCOMPARE(kind<QLabel>("LDatei")->text(), QStringLiteral("2 Gewinnreihen"));
    }

    // The period: "bis" before "von" gives "---" and the message; "bis" = "von" one record; the
    // smallest numbers stay on the whole history.
    void zeitraum() {
        historie({satz(43106, {5, 7, 12, 13, 27, 41, 1}), satz(43113, {1, 2, 3, 4, 5, 6, 7}),
                  satz(43120, {10, 11, 12, 20, 21, 30, 1})});
        oeffnen();
        auto* von = kind<QComboBox>("ComboVon");
        auto* bis = kind<QComboBox>("ComboBis");
        // Index 2 is 20.01.2018 and index 1 is 13.01.2018, so "bis" comes before "von". BNeuStat
        // refuses, and 12 keeps its whole-history count of 2 (records one and three).
        von->setCurrentIndex(2);
        bis->setCurrentIndex(1);
        QCOMPARE(kind<QLabel>("LReihen")->text(), QStringLiteral("---"));
        klick("BNeuStat");
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(),
                 QStringList{"Bitte korrigieren Sie den Auswertungszeitraum."});
        QCOMPARE(kind<QLabel>("BStatW12")->text(), QStringLiteral("2")); // nothing recomputed

        // With both on index 0, only the first record counts. In it, 12 appears once and 1 is only
        // the extra number, so 1 counts 0.
        von->setCurrentIndex(0);
        bis->setCurrentIndex(0);
        QCOMPARE(kind<QLabel>("LReihen")->text(), QStringLiteral("1"));
        klick("BNeuStat");
        QCOMPARE(kind<QLabel>("BStatW12")->text(), QStringLiteral("1"));
        QCOMPARE(kind<QLabel>("BStatW1")->text(), QStringLiteral("0"));
        QCOMPARE(kind<QTableWidget>("G5")->item(13, 4)->text(), QStringLiteral("1")); // gap 14 as the 4th
        QCOMPARE(kind<QTableWidget>("G4")->item(0, 6)->text(), QStringLiteral("0"));  // "1x2 1x3" not in it
        // The smallest winning numbers of the three records are 5, 1 and 10, so 1 is counted once
        // even though the period holds only the first record.
        QCOMPARE(kind<QTableWidget>("G6")->item(0, 0)->text(),
                 QStringLiteral("1")); // 1 as smallest, all records
        QCOMPARE(balken(kind<Diagramm>("DiaG6")).value(0), 1.0);
    }

    // Number 7 never drawn: sorted, it takes the last slot; the chart follows the slots.
    void sortierenUndDiagramm() {
        // 7 is left out of the pool and used only as the extra number, so its winning count stays
        // 0. With 44 numbers left, 22 · 6 = 132 picks run through the list exactly three times.
        // For example, record 7 takes indices 42, 43, 0, 1, 2 and 3, which are the numbers 44, 45,
        // 1, 2, 3 and 4.
        Gewinnreihen reihen;
        std::vector<int> ohneSieben;
        for (int z = 1; z <= kSpiele; ++z)
            if (z != 7) ohneSieben.push_back(z);
        for (std::size_t r = 0; r < 22; ++r) {
            std::array<int, 7> gz{};
            for (std::size_t k = 0; k < 6; ++k) gz[k] = ohneSieben[(6 * r + k) % ohneSieben.size()];
            gz[6] = 7;
            reihen.push_back(satz(43106 + 7.0 * static_cast<double>(r), gz));
        }
        historie(reihen);
        oeffnen();
        klick("BAuf");
        QCOMPARE(kind<QPushButton>("BAuf")->text(), QStringLiteral("Von 1 - 45 sortieren"));
        QCOMPARE(m_fenster->platte()->zahlImPlatz(45), 7);
        QCOMPARE(kind<QLabel>("BStatNr45")->text(), QStringLiteral("7"));

        // Series values equal the core result: the bars in slot order, the mean 6·n/45.
        const Gewinnstatistik g = gewinnstatistik(reihen, Statistikbereiche::aus(Zahlenbereiche::standard()));
        QList<qreal> erwartet;
        for (int platz = 1; platz <= kSpiele; ++platz)
            erwartet << static_cast<qreal>(
                g.verteilung[static_cast<std::size_t>(m_fenster->platte()->zahlImPlatz(platz))]);
        Diagramm* d = kind<Diagramm>("DiaVerteilung");
        QCOMPARE(balken(d), erwartet);
        QCOMPARE(balken(d).last(), 0.0);
        QLineSeries* mittel = nullptr;
        for (QAbstractSeries* s : d->chart()->series())
            if (auto* l = qobject_cast<QLineSeries*>(s)) mittel = l;
        QVERIFY(mittel);
        // The mean line is 6 winning numbers · 22 records / 45 = 132 / 45 ≈ 2.93.
        QCOMPARE(mittel->at(0).y(), 6.0 * 22 / 45);
        QList<qreal> nachbarn;
        for (auto n : g.nachbarn) nachbarn << static_cast<qreal>(n);
        QCOMPARE(balken(kind<Diagramm>("DiaG4")), nachbarn);
        QCOMPARE(balken(kind<Diagramm>("DiaG3")).size(), 5 * 7);

        // Both exports are readable: the PNG decodes, the SVG parses.
        const QString png = QString::fromStdString((m_umgebung->wurzel() / "v.png").string());
        const QString svg = QString::fromStdString((m_umgebung->wurzel() / "v.svg").string());
        // The queued paths answer the file dialogs in order: the first click saves the PNG and the
        // second the SVG.
        m_umgebung->dialoge.speichernAntworten << png << svg;
        auto* speichernKnopf = d->findChild<QPushButton*>("BDiagrammSpeichern");
        QTest::mouseClick(speichernKnopf, Qt::LeftButton);
        QTest::mouseClick(speichernKnopf, Qt::LeftButton);
        QCOMPARE(m_umgebung->dialoge.dateiDialoge.value(0).filter,
                 QStringLiteral("PNG-Bild|*.png|SVG-Grafik|*.svg"));
        QImage bild;
        QVERIFY(bild.load(png, "PNG"));
        QVERIFY(bild.width() > 100);
        QSvgRenderer leser(svg);
        QVERIFY(leser.isValid());
    }

    // Registered, the window is looked up by name and freed when closed.
    void nachNamenGesucht() {
        Kontext& k = *m_umgebung->kontext;
        m_umgebung->fenster.anmelden(
            fensternamen::kFStat2, [&k] { return new TFStat2(k); }, false);
        QVERIFY(m_umgebung->fenster.verfuegbar(fensternamen::kFStat2));
        m_fenster = qobject_cast<TFStat2*>(m_umgebung->fenster.zeigen(fensternamen::kFStat2));
        QVERIFY(m_fenster);
        // A second zeigen returns the same instance and creates no second window.
        QCOMPARE(m_umgebung->fenster.zeigen(fensternamen::kFStat2), m_fenster.data());
        m_fenster->close();
        QTRY_VERIFY(m_fenster.isNull());
        // Closing stores the window position in the settings, here checked through the key
        // Stat2-Left.
        QVERIFY(m_umgebung->zustand->einstellungen().hatSchluessel("Fenster", "Stat2-Left"));
    }
};

QTEST_MAIN(TestStat2)
#include "tst_stat2.moc"
