// The row-table view of every row window (filter, ticket entry, system windows, random
// generator): a QTableView over a model of the core `Reihentabelle` (no item per cell, so a
// million rows scroll at once), header "Reihe", "Z1".."Z6", bold right-aligned cells in the
// window's colours, and the shared actions on the table written once here:
//
//   open      scheinOeffnen (.n45, .s45 expanded), textOeffnen (the dialog entry picks the CSV or
//             text reader), excelOeffnen (.xlsx/.xls read directly)
//   save      alsScheinSpeichern (.n45, refuses an empty table), textSpeichern (text or CSV by the
//             dialog entry, extension added when missing)
//   export    excelExportieren: an .xlsx in the temporary folder, opened by the desktop
//   others    inZwischenablage, sortieren (the callers' standard sort), leeren,
//             reihentextUebertragen (typed rows, with the blank question)
//
// Opening, saving, exporting and sorting run in the window's `Hintergrundlauf` on a snapshot of
// the table; the table changes only when a load succeeded (an unreadable file leaves it as it was).
// The window hands in its "Datei" and "Reihen" labels: file name without folder and row count.
#pragma once

#include "common/meldung.h"
#include "common/zahlenmenge.h"
#include "pools/reihentabelle.h"
#include "shell/kontext.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>

#include <functional>
#include <memory>

class QLabel;

namespace remis {

class Hintergrundlauf;

class Reihenmodell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit Reihenmodell(QObject* eltern = nullptr);

    const Reihentabelle& tabelle() const { return m_tabelle; }
    // Replaces the whole table.
    void ersetzen(Reihentabelle t);
    // Changes the table in place; the view is reset afterwards.
    template <typename F> void aendern(F&& f) {
        beginResetModel();
        f(m_tabelle);
        endResetModel();
    }
    void setzeFarben(QColor text, QColor grund);
    // Colours per number (the random generator marks bank numbers and favourites): the function
    // sets text and background of a number cell and returns true, or returns false for the
    // window's colours.
    using Zellfarbe = std::function<bool(int zahl, QColor& text, QColor& grund)>;
    void setzeZellfarbe(Zellfarbe f);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    Reihentabelle m_tabelle;
    QColor m_text = Qt::black;
    QColor m_grund = Qt::white;
    Zellfarbe m_zellfarbe;
};

class Reihenansicht : public QTableView {
    Q_OBJECT
public:
    Reihenansicht(Kontext& kontext, Hintergrundlauf& lauf, QWidget* eltern = nullptr);

    const Reihentabelle& tabelle() const { return m_modell->tabelle(); }
    Reihenmodell* modell() const { return m_modell; }
    // A new content (a hand-over or a filter result); the "Reihen" label shows `reihen`.
    void ersetzen(Reihentabelle t, qint64 reihen);

    // Labels the view keeps up to date; either may be null.
    void setzeLabels(QLabel* datei, QLabel* reihen);
    // Width of the row-number column (callers pass 45) and of the number columns; the view keeps
    // the width of all seven columns as its minimum.
    void setzeBreiten(int nummer, int zahl);

    // The titles of the view's file dialogs; a window may give its own.
    struct Dialogtitel {
        QString scheinOeffnen = QStringLiteral("Spielschein öffnen");
        QString textOeffnen = QStringLiteral("Text-Datei öffnen");
        QString excelOeffnen = QStringLiteral("Excel-Datei öffnen");
        QString scheinSpeichern = QStringLiteral("Als Spielschein speichern");
        QString textSpeichern = QStringLiteral("Tippreihen speichern");
    };
    void setzeDialogtitel(Dialogtitel titel) { m_titel = std::move(titel); }

    void scheinOeffnen();
    // The dialog offers normal tickets only (the print run).
    void normalscheinOeffnen();
    void textOeffnen();
    void excelOeffnen();
    void alsScheinSpeichern();
    void textSpeichern();
    void excelExportieren(const QString& blatt);
    void inZwischenablage() const;
    void sortieren();
    // TabelleLeeren; both labels are emptied.
    void leeren();
    // Typed rows into the table (overwrite or append); `text` receives the normalised text.
    // False when refused or cancelled.
    bool reihentextUebertragen(std::string& text, bool anhaengen);

signals:
    // A file was read into the table (labels updated).
    void geladen();
    // The table was written to this file (ticket or text; not the spreadsheet export).
    void gespeichert(const QString& pfad);
    // Any change of the content.
    void geaendert();

private:
    void lesen(const QString& pfad, std::function<Meldung(Reihentabelle&, int&)> leser);
    void reihenZeigen(qint64 n);
    void scheinLesen(bool auchSystemscheine);

    Kontext& m_kontext;
    Hintergrundlauf& m_lauf;
    Reihenmodell* m_modell;
    QLabel* m_datei = nullptr;
    QLabel* m_reihen = nullptr;
    Dialogtitel m_titel;
};

// The error message of an operation on an empty table ("... Es gibt nichts zu <was>.").
QString leereTabelleText(const char* satz);

} // namespace remis
