/*
 * Implements the row model and view. Reihenmodell serves cells straight from its Reihentabelle,
 * whose row 0 holds the header texts, so view row r reads table row r+1. Colours start as the
 * window colours and may be changed per number by a Zellfarbe. The view's file and sort actions
 * put copies or new tables into shared pointers, run the work in Hintergrundlauf and apply the
 * result in the fertig callback on the UI thread, where any Meldung is shown. Every content change
 * passes through a model reset, which the view turns into geaendert.
 */
#include "pools/reihenansicht.h"

#include "desktop.h"
#include "dialoge.h"
#include "pools/hintergrundlauf.h"
#include "pools/reihendateien.h"
#include "pools/reihensortierung.h"
#include "pools/tabellenkalkulation.h"
#include "shell/bausteine.h"
#include "state/programmzustand.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

#include <memory>

namespace remis {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------
// Model

Reihenmodell::Reihenmodell(QObject* eltern) : QAbstractTableModel(eltern) {}

// A reset rather than row inserts swaps the whole table at once, and its modelReset drives the
// view's geaendert.
void Reihenmodell::ersetzen(Reihentabelle t) {
    beginResetModel();
    m_tabelle = std::move(t);
    endResetModel();
}

void Reihenmodell::setzeFarben(QColor text, QColor grund) {
    m_text = text;
    m_grund = grund;
    // Without rows, index(rowCount() - 1, ...) would be invalid, so nothing is emitted. Otherwise
    // one dataChanged over the whole area repaints every cell.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void Reihenmodell::setzeZellfarbe(Zellfarbe f) {
    m_zellfarbe = std::move(f);
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int Reihenmodell::rowCount(const QModelIndex& eltern) const {
    // A flat table: a valid parent has no children, as Qt expects of table models.
    return eltern.isValid() ? 0 : m_tabelle.datenzeilen();
}

int Reihenmodell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : m_tabelle.spaltenAnzahl();
}

QVariant Reihenmodell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid()) return {};
    switch (rolle) {
    case Qt::DisplayRole:
        // Offset by one because table row 0 is the header. For example, view row 0 shows table row
        // 1.
        return QString::fromStdString(m_tabelle.zelle(index.column(), index.row() + 1));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
        // Column 0 holds the row number and gets no colour from the model, so the view's defaults
        // apply.
        if (index.column() == 0) return {};
        QColor text = m_text, grund = m_grund;
        // text and grund start as the window colours, so a Zellfarbe that leaves them untouched
        // keeps those. It is called only for cells that hold a number, and its bool result is not
        // read here.
        if (m_zellfarbe)
            if (const auto zahl = m_tabelle.zahl(index.column(), index.row() + 1))
                m_zellfarbe(*zahl, text, grund);
        // The same calculation serves both roles, so the function runs once per role and cell.
        return rolle == Qt::ForegroundRole ? text : grund;
    }
    case Qt::FontRole: {
        QFont f;
        f.setBold(true);
        return f;
    }
    default:
        return {};
    }
}

QVariant Reihenmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (richtung != Qt::Horizontal) return {};
    // Header texts come from table row 0. Vertical headers return nothing, and that header is
    // hidden anyway.
    if (rolle == Qt::DisplayRole) return QString::fromStdString(m_tabelle.zelle(abschnitt, 0));
    return {};
}

// ---------------------------------------------------------------------------------------
// View

namespace {

QString cr(std::string text) {
    return QString::fromStdString(text);
}

// What the export's writer needs from the desktop while it runs in the worker: the file is
// only noted there and opened on the UI thread afterwards.
class VormerkDesktop final : public Desktop {
public:
    bool oeffnen(const QString&) override { return true; }
    bool internetVerbindung() override { return true; }
    bool taschenrechnerStarten() override { return false; }
    void tonSpielen() override {}
};

} // namespace

QString leereTabelleText(const char* satz) {
    // The caller's sentence follows the fixed opening before mitAbbruch handles the text. For
    // example, "Es gibt nichts zu speichern." becomes "Die Tabelle ist leer. Es gibt nichts zu
    // speichern.".
    return cr(mitAbbruch(std::string("Die Tabelle ist leer. ") + satz, Abbruch::ErstEinmal, Umbruch::Cr));
}

Reihenansicht::Reihenansicht(Kontext& kontext, Hintergrundlauf& lauf, QWidget* eltern)
    : QTableView(eltern), m_kontext(kontext), m_lauf(lauf), m_modell(new Reihenmodell(this)) {
    setModel(m_modell);
    verticalHeader()->hide();
    // Uniform row heights: a million rows cost nothing until they are painted.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row height follows the font plus 4 pixels of padding, so larger fonts do not clip the
    // bold cells.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // 45 and 30 are only lower bounds; setzeBreiten widens the columns further when the font needs
    // it.
    setzeBreiten(45, 30);
    // Both ersetzen and aendern go through a model reset, so this one connection reports every
    // content change.
    connect(m_modell, &QAbstractItemModel::modelReset, this, [this] { emit geaendert(); });
}

void Reihenansicht::setzeLabels(QLabel* datei, QLabel* reihen) {
    m_datei = datei;
    m_reihen = reihen;
}

void Reihenansicht::setzeBreiten(int nummer, int zahl) {
    // Wide enough for the header text and the cell text at any font size.
    const QFontMetrics fm(horizontalHeader()->font());
    QFont fett = font();
    fett.setBold(true);
    const QFontMetrics fz(fett);
    const int rand = 14;
    // Number columns take the largest of `zahl`, the width of the header "Z6" and the bold cell
    // "88", each text plus a 14-pixel margin. If bold "88" measures 16 px, then 16 + 14 = 30 and
    // `zahl` = 30 decides.
    horizontalHeader()->setDefaultSectionSize(
        std::max({zahl, fm.horizontalAdvance(QStringLiteral("Z6")) + rand,
                  fz.horizontalAdvance(QStringLiteral("88")) + rand}));
    // Column 0 is sized the same way, for "Reihe" and a bold seven-digit row number.
    horizontalHeader()->resizeSection(0,
                                      std::max({nummer, fm.horizontalAdvance(QStringLiteral("Reihe")) + rand,
                                                fz.horizontalAdvance(QStringLiteral("8888888")) + rand}));
    // The row number and the six numbers stay visible however narrow the window gets.
    int breite = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    // The minimum width adds up all section widths plus frames and the scroll bar, so it has to be
    // computed after the resizes above.
    for (int s = 0; s < horizontalHeader()->count(); ++s) breite += horizontalHeader()->sectionSize(s);
    setMinimumWidth(breite);
}

void Reihenansicht::ersetzen(Reihentabelle t, qint64 reihen) {
    m_modell->ersetzen(std::move(t));
    reihenZeigen(reihen);
}

void Reihenansicht::reihenZeigen(qint64 n) {
    if (m_reihen) m_reihen->setText(QString::number(n));
}

void Reihenansicht::lesen(const QString& pfad, std::function<Meldung(Reihentabelle&, int&)> leser) {
    // The result, the message and the count live in shared pointers because the job runs on
    // another thread and both lambdas outlive this call. If another job is running, starten
    // refuses and nothing happens.
    auto neu = std::make_shared<Reihentabelle>();
    auto meldung = std::make_shared<Meldung>();
    auto anzahl = std::make_shared<int>(0);
    m_lauf.starten([neu, meldung, anzahl, leser](const Fortschritt&) { *meldung = leser(*neu, *anzahl); },
                   [this, neu, meldung, anzahl, pfad](bool) {
                       // On a failed read the model is not touched, and the old table and labels
                       // stay.
                       if (*meldung) {
                           m_kontext.dialoge.zeigen(window(), *meldung);
                           return;
                       }
                       // The new table is moved into the model only here, on the UI thread.
                       m_modell->ersetzen(std::move(*neu));
                       if (m_datei) m_datei->setText(QFileInfo(pfad).fileName());
                       reihenZeigen(*anzahl);
                       emit geladen();
                   });
}

void Reihenansicht::scheinOeffnen() {
    scheinLesen(true);
}

void Reihenansicht::normalscheinOeffnen() {
    scheinLesen(false);
}

void Reihenansicht::scheinLesen(bool beide) {
    Dialoge::DateiWahl wahl = dateiWahlIn(
        m_kontext.zustand.ordner().spielscheine(), m_titel.scheinOeffnen,
        beide ? QStringLiteral("Normal-Schein|*.n45|System-Schein|*.s45|Spielschein-Dateien|*.n45; *.s45")
              : QStringLiteral("Normalschein|*.n45"),
        QStringLiteral("n45"));
    // Index 3 preselects the combined ticket entry, and index 1 the normal one.
    wahl.filterIndex = beide ? 3 : 1;
    const QStringList gewaehlt = m_kontext.dialoge.dateienOeffnen(window(), wahl, false);
    if (gewaehlt.isEmpty()) return;
    const fs::path p = pfadVon(gewaehlt.front());
    // The reader is chosen by the file's extension, not by the dialog entry; .s45 counts only when
    // system tickets are offered.
    const bool system = beide && gewaehlt.front().endsWith(QStringLiteral(".s45"), Qt::CaseInsensitive);
    lesen(gewaehlt.front(), [p, system](Reihentabelle& t, int& n) {
        auto e = system ? systemscheinInTabelleLesen(t, p) : spielscheinLesen(t, p);
        // The row count is set only on success; on failure the message is shown and the count is
        // not used.
        if (e.ok()) n = *e;
        return e.meldung();
    });
}

void Reihenansicht::textOeffnen() {
    Dialoge::DateiWahl wahl =
        dateiWahlIn(m_kontext.zustand.ordner().spielscheine(), m_titel.textOeffnen,
                    QStringLiteral("CSV-Datei|*.csv|Text-Datei|*.txt"), QStringLiteral("csv"));
    const QStringList gewaehlt = m_kontext.dialoge.dateienOeffnen(window(), wahl, false);
    if (gewaehlt.isEmpty()) return;
    const fs::path p = pfadVon(gewaehlt.front());
    // Dialog entry 2 is the text file; any other entry reads the file as CSV.
    const bool csv = wahl.filterIndex != 2;
    lesen(gewaehlt.front(), [p, csv](Reihentabelle& t, int& n) {
        auto e = csv ? csvdateiLesen(t, p) : textdateiLesen(t, p);
        if (e.ok()) n = *e;
        return e.meldung();
    });
}

void Reihenansicht::excelOeffnen() {
    Dialoge::DateiWahl wahl = dateiWahlIn(m_kontext.zustand.ordner().spielscheine(), m_titel.excelOeffnen,
                                          QStringLiteral("Excel-Datei|*.xl*;*.ods"), QStringLiteral("xlsx"));
    const QStringList gewaehlt = m_kontext.dialoge.dateienOeffnen(window(), wahl, false);
    if (gewaehlt.isEmpty()) return;
    const fs::path p = pfadVon(gewaehlt.front());
    lesen(gewaehlt.front(), [p](Reihentabelle& t, int& n) {
        const Meldung m = excelImport(t, p);
        // excelImport returns only a message, so the row count is taken from the last occupied
        // row, or 0 for an empty table.
        n = t.leer() ? 0 : t.letzteBelegteZeile();
        return m;
    });
}

void Reihenansicht::alsScheinSpeichern() {
    // The check comes before the dialog, so the user is not asked for a file name first.
    if (tabelle().leer()) {
        m_kontext.dialoge.meldung(window(), Dialoge::Symbol::Fehler,
                                  leereTabelleText("Es gibt nichts zu speichern."));
        return;
    }
    Dialoge::DateiWahl wahl = dateiWahlIn(m_kontext.zustand.ordner().spielscheine(), m_titel.scheinSpeichern,
                                          QStringLiteral("Normalschein|*.n45"), QStringLiteral("n45"));
    QString pfad = m_kontext.dialoge.dateiSpeichern(window(), wahl);
    if (pfad.isEmpty()) return;
    // An extension is added only when the name has none at all, unlike in textSpeichern.
    if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".n45");
    // The writer works on a copy, so changes to the visible table while it runs cannot interfere.
    auto kopie = std::make_shared<Reihentabelle>(tabelle());
    auto meldung = std::make_shared<Meldung>();
    const fs::path p = pfadVon(pfad);
    m_lauf.starten([kopie, meldung, p](const Fortschritt&) { *meldung = spielscheinSchreiben(*kopie, p); },
                   [this, meldung, pfad](bool) {
                       if (*meldung)
                           m_kontext.dialoge.zeigen(window(), *meldung);
                       else
                           emit gespeichert(pfad);
                   });
}

void Reihenansicht::textSpeichern() {
    Dialoge::DateiWahl wahl =
        dateiWahlIn(m_kontext.zustand.ordner().spielscheine(), m_titel.textSpeichern,
                    QStringLiteral("Text-Datei|*.txt|CSV-Datei|*.csv"), QStringLiteral("csv"));
    // Entry 2, CSV, is preselected.
    wahl.filterIndex = 2;
    QString pfad = m_kontext.dialoge.dateiSpeichern(window(), wahl);
    if (pfad.isEmpty()) return;
    // Entry 1 writes text and any other entry writes CSV. For example, "reihen" saved with entry 1
    // becomes "reihen.txt", and "daten.txt" saved as CSV becomes "daten.txt.csv".
    const bool csv = wahl.filterIndex != 1;
    const QString endung = csv ? QStringLiteral(".csv") : QStringLiteral(".txt");
    if (!pfad.endsWith(endung, Qt::CaseInsensitive)) pfad += endung;
    auto kopie = std::make_shared<Reihentabelle>(tabelle());
    auto meldung = std::make_shared<Meldung>();
    const fs::path p = pfadVon(pfad);
    m_lauf.starten(
        [kopie, meldung, p, csv](const Fortschritt&) {
            *meldung = textdateiSchreiben(*kopie, p, csv ? Textart::Csv : Textart::Text);
        },
        [this, meldung, pfad](bool) {
            if (*meldung)
                m_kontext.dialoge.zeigen(window(), *meldung);
            else
                emit gespeichert(pfad);
        });
}

void Reihenansicht::excelExportieren(const QString& blatt) {
    auto kopie = std::make_shared<Reihentabelle>(tabelle());
    auto ergebnis = std::make_shared<TempExport>();
    const std::string name = blatt.toStdString();
    QString stamm = blatt;
    // Spaces become hyphens only in the file name; the sheet name keeps them.
    stamm.replace(QLatin1Char(' '), QLatin1Char('-'));
    m_lauf.starten(
        [kopie, ergebnis, name, stamm](const Fortschritt&) {
            VormerkDesktop vormerken;
            *ergebnis = inTempSchreibenUndOeffnen(vormerken, stamm, QStringLiteral(".xlsx"),
                                                  [&](const fs::path& p) -> std::optional<std::string> {
                                                      // A message from excelExport becomes the writer's
                                                      // error text, and nullopt means it was written.
                                                      if (const Meldung m = excelExport(*kopie, p, name))
                                                          return m.text;
                                                      return std::nullopt;
                                                  });
        },
        [this, ergebnis](bool) {
            // Only a failed write stops here; every other result goes on to opening the file.
            if (ergebnis->stand == TempExport::Stand::SchreibenFehlgeschlagen) {
                m_kontext.dialoge.meldung(window(), Dialoge::Symbol::Fehler,
                                          QString::fromStdString(ergebnis->meldung));
                return;
            }
            // The file is opened through the real desktop on the UI thread, and a failure there is
            // reported as missing Excel.
            if (!m_kontext.desktop.oeffnen(QString::fromStdString(ergebnis->datei.string())))
                m_kontext.dialoge.meldung(
                    window(), Dialoge::Symbol::Information,
                    QStringLiteral("Excel ist nicht auf Ihrem Rechner installiert, der Export daher nicht "
                                   "möglich.\r\rIch breche ab."));
        });
}

void Reihenansicht::inZwischenablage() const {
    // Runs directly on the UI thread with no background job.
    QGuiApplication::clipboard()->setText(QString::fromStdString(reihenInZwischenablage(tabelle())));
}

void Reihenansicht::sortieren() {
    // 300,000 rows take seconds: sorted in the worker on a copy, shown when done.
    auto kopie = std::make_shared<Reihentabelle>(tabelle());
    auto meldung = std::make_shared<Meldung>();
    m_lauf.starten([kopie, meldung](const Fortschritt&) { *meldung = reihenSortierenStandard(*kopie); },
                   [this, kopie, meldung](bool) {
                       if (*meldung) {
                           m_kontext.dialoge.zeigen(window(), *meldung);
                           return;
                       }
                       // The sorted copy replaces the table only on success. The stop flag passed
                       // to fertig is not consulted.
                       m_modell->ersetzen(std::move(*kopie));
                   });
}

void Reihenansicht::leeren() {
    // The change goes through aendern, so the model resets and geaendert is emitted.
    m_modell->aendern([](Reihentabelle& t) { t.leeren(); });
    if (m_datei) m_datei->clear();
    if (m_reihen) m_reihen->clear();
}

bool Reihenansicht::reihentextUebertragen(std::string& text, bool anhaengen) {
    std::optional<Ergebnis<Uebertragung>> e;
    m_modell->aendern([&](Reihentabelle& t) {
        // The transfer edits the table in place inside a model reset. Its questions map the dialog
        // answers to the core's Antwort, and any answer other than Ja or Nein counts as Abbrechen.
        e.emplace(remis::reihentextUebertragen(text, t, anhaengen, [this](const std::string& frage) {
            switch (m_kontext.dialoge.frage(window(), QString::fromStdString(frage), true)) {
            case Dialoge::Antwort::Ja:
                return Antwort::Ja;
            case Dialoge::Antwort::Nein:
                return Antwort::Nein;
            default:
                return Antwort::Abbrechen;
            }
        }));
    });
    // aendern calls its function at once, so e is always set here.
    if (!e->ok()) {
        m_kontext.dialoge.zeigen(window(), e->meldung());
        return false;
    }
    if ((*e)->abgebrochen) return false;
    // The label shows the last occupied row, or 0 for an empty table.
    reihenZeigen(tabelle().leer() ? 0 : tabelle().letzteBelegteZeile());
    return true;
}

} // namespace remis
