// The row filter window "FFilter": the input table G1 ("Zu filternde Tippreihen"), the
// criteria (Filterkriterien) with the exclusion list (Streichliste), the result table g2
// ("Gefilterte Tippreihen"), the pool statistics G4 and the run controls. Filter runs (the
// criteria sequence or the target-size run), loads, saves and exports run in the window's
// Hintergrundlauf; while one runs, "Filtern stoppen" is shown and every button that would start
// another job or change a table is disabled. A stopped run changes nothing.
//
// Other windows hand rows over with `reihenUebernehmen` (random generator, system selection)
// or `zauberUebergabe` (the system wizard, whose rows may live only in memory).
#pragma once

#include "pools/filter.h"
#include "shell/kontext.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace remis {

class Filterkriterien;
class Hintergrundlauf;
class Poolanzeige;
class Reihenansicht;
class Streichliste;

class TFFilter : public QWidget {
    Q_OBJECT
public:
    explicit TFFilter(Kontext& kontext, QWidget* eltern = nullptr);
    ~TFFilter() override;

    Reihenansicht* eingabe() const { return m_g1; }
    Reihenansicht* ergebnis() const { return m_g2; }
    Hintergrundlauf& lauf() const { return *m_lauf; }

    // "Jetzt filtern".
    void filtern();
    // "Diese Tippreihen zum Filtern": the result becomes the input.
    void zumFiltern();
    // Number frequencies of G1 (true) or g2 into a new TFStat1.
    void statistikZeigen(bool eingabeTabelle);

    // Hand-over of a table from another window: rows and count into G1, pool statistics, the
    // in-memory rows no longer active, window shown. An empty table is refused with the
    // empty-table message and the input stays as it was. A running job is stopped first.
    void reihenUebernehmen(const Reihentabelle& t);
    // The system wizard's hand-over: with `tabelle` its shown result table (as above); without
    // (its rows live only in memory, KopfReihenAktiv) only the count text goes to LReihen1 and
    // the next run works on the in-memory rows.
    void zauberUebergabe(const Reihentabelle* tabelle, const QString& anzahlText);

    // The pool combinations' "Transfer": every combination a new line of MStreich, the list
    // emptied first when asked.
    void kombinationenAnhaengen(const std::vector<std::string>& kombis, bool vorherLeeren);

    // Range captions and G4 headers follow the range window.
    void bereichsBeschriftungenZeigen(const std::array<std::string, 5>& texte);
    // New range sets in the program state: captions, G4 headers and counts.
    void bereicheUebernehmen();

    // The pool statistics of G1 into G4 and LPool (nothing changes for an empty table).
    void bereichsstatistik();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* baueEingabe();
    QWidget* baueErgebnis();
    QWidget* baueUnten();
    void einstellungenLesen();
    void einstellungenSchreiben();
    void laufZustand(bool laeuft);
    void fortschrittZeigen(int stufe, qint64 position, qint64 gesamt);
    void filterFertig(bool gestoppt);
    void systemeZeigen();

    Kontext& m_kontext;
    Hintergrundlauf* m_lauf;
    Filterkriterien* m_kriterien = nullptr;
    Streichliste* m_streichliste = nullptr;
    Reihenansicht* m_g1 = nullptr;
    Reihenansicht* m_g2 = nullptr;
    QStackedWidget* m_g2Stapel = nullptr;
    QLabel* m_lDatei1 = nullptr;
    QLabel* m_lReihen1 = nullptr;
    QLabel* m_lDatei2 = nullptr;
    QLabel* m_lReihen = nullptr;
    Poolanzeige* m_pool = nullptr;
    QProgressBar* m_gauge1 = nullptr;
    QProgressBar* m_gauge2 = nullptr;
    QPushButton* m_filtern = nullptr;
    QPushButton* m_stoppen = nullptr;
    QList<QWidget*> m_sperrbar; // disabled while a job runs
    bool m_filterLauf = false;  // the running job is a filter run
    bool m_cursorGesetzt = false;
    // The running filter run's result, filled by the worker.
    struct Laufergebnis;
    std::shared_ptr<Laufergebnis> m_ergebnis;
};

} // namespace remis
