/*
 * Runs the print side of the slip window: a row table filled from a ticket file, a start/end
 * range, the number of slips that range needs, and the print, preview and PDF actions. Each action
 * first turns the range into a Druckauftrag through planen, which reports errors and, on success,
 * writes the range back into the fields. Printing to a device walks the slips one at a time
 * through Druckablauf, processing events between slips so the stop button and the per-slip
 * question can act. Printing to a file hands all slips over in one call. The layout side is read
 * only through the Druckquelle callbacks, at the moment each value is needed.
 */
#include "printing/druckseite.h"

#include "common/text.h"
#include "printing/zifferndelegat.h"

#include "dialoge.h"
#include "drucker.h"
#include "pools/hintergrundlauf.h"
#include "pools/reihenansicht.h"
#include "pools/tastenfilter.h"
#include "shell/bausteine.h"
#include "shell/hilfe.h"
#include "shell/kontext.h"
#include "state/programmzustand.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace remis {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string s(const QString& t) {
    return t.toStdString();
}

} // namespace

Druckseite::Druckseite(Kontext& kontext, Drucker& drucker, Druckquelle quelle, QWidget* eltern)
    : QWidget(eltern), m_kontext(kontext), m_drucker(drucker), m_quelle(std::move(quelle)),
      m_lauf(new Hintergrundlauf(this)) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* tasten = new Tastenfilter(m_kontext.dialoge, {}, this);
    m_gReihen = new Reihenansicht(kontext, *m_lauf, this);
    m_gReihen->setObjectName(QStringLiteral("GReihen"));
    m_gReihen->setzeBreiten(45, 32);
    Reihenansicht::Dialogtitel titel;
    titel.scheinOeffnen = QStringLiteral("Spielschein-Datei einlesen");
    m_gReihen->setzeDialogtitel(titel);
    l->addWidget(m_gReihen, 1);
    m_oeffnen = knopf(this, "BOpen2", "Spielschein ö&ffnen...");
    m_datei2 = new QLabel(this);
    m_datei2->setObjectName(QStringLiteral("LDatei2"));
    m_gReihen->setzeLabels(m_datei2, nullptr);
    l->addWidget(m_oeffnen);
    l->addWidget(m_datei2);
    auto* bereich = new QGridLayout;
    m_start = ziffernfeld(QStringLiteral("EStart"), 4, tasten, this);
    m_start->setText(QStringLiteral("1"));
    m_ende = ziffernfeld(QStringLiteral("EEnde"), 4, tasten, this);
    m_anzahl = new QLabel(this);
    m_anzahl->setObjectName(QStringLiteral("LAnzTs"));
    bereich->addWidget(new QLabel(QStringLiteral("Ausdruck ab Tippreihe:"), this), 0, 0);
    bereich->addWidget(m_start, 0, 1);
    bereich->addWidget(new QLabel(QStringLiteral("bis Tippreihe:"), this), 1, 0);
    bereich->addWidget(m_ende, 1, 1);
    bereich->addWidget(new QLabel(QStringLiteral("Benötigte Tippscheine:"), this), 2, 0);
    bereich->addWidget(m_anzahl, 2, 1);
    l->addLayout(bereich);
    m_fragen = new QCheckBox(QStringLiteral("Fragen, ob Ausdruck korrekt"), this);
    m_fragen->setObjectName(QStringLiteral("cbFragen"));
    m_fragen->setChecked(true);
    l->addWidget(m_fragen);
    m_ausdruck = knopf(this, "BAusdruck", "Drucken starten");
    m_stop = knopf(this, "BStop", "Drucken stoppen");
    m_stop->setEnabled(false);
    auto* vorschauKnopf = knopf(this, "BVorschau", "Vorschau...");
    auto* pdf = knopf(this, "BPdf", "Als PDF speichern...");
    auto* hilfe = knopf(this, "BHilfe3", "Hilfe Druck");
    connect(hilfe, &QPushButton::clicked, this, [this] { hilfeZeigen(m_kontext, 1180); });
    for (QPushButton* b : {m_ausdruck, m_stop, vorschauKnopf, pdf, hilfe}) l->addWidget(b);

    connect(m_oeffnen, &QPushButton::clicked, this, &Druckseite::reihenOeffnen);
    connect(m_start, &QLineEdit::textChanged, this, &Druckseite::scheineAnzeigen);
    connect(m_ende, &QLineEdit::textChanged, this, &Druckseite::scheineAnzeigen);
    connect(m_ausdruck, &QPushButton::clicked, this, &Druckseite::druckenStarten);
    connect(m_stop, &QPushButton::clicked, this, &Druckseite::druckenStoppen);
    connect(vorschauKnopf, &QPushButton::clicked, this, &Druckseite::vorschau);
    connect(pdf, &QPushButton::clicked, this, &Druckseite::alsPdf);
    // A ticket is read in the background: the run and a second read wait for it.
    for (QPushButton* b : {m_oeffnen, m_ausdruck, vorschauKnopf, pdf}) {
        connect(m_lauf, &Hintergrundlauf::gestartet, b, [b] { b->setEnabled(false); });
        connect(m_lauf, &Hintergrundlauf::beendet, b, [b] { b->setEnabled(true); });
    }
    connect(m_gReihen, &Reihenansicht::geladen, this, [this] {
        // The end field is set to one less than the table's line count, so 11 lines give an end of
        // 10; the slip count then follows.
        m_ende->setText(QString::number(m_gReihen->tabelle().zeilenAnzahl() - 1));
        scheineAnzeigen();
    });
}

bool Druckseite::fragen() const {
    return m_fragen->isChecked();
}

void Druckseite::setzeFragen(bool an) {
    m_fragen->setChecked(an);
}

void Druckseite::reihenOeffnen() {
    m_gReihen->normalscheinOeffnen();
}

void Druckseite::scheineAnzeigen() {
    const Scheinformat* format = m_quelle.format();
    // Fields per slip come from the format when there is one, otherwise from the entries. When
    // benoetigteScheine gives nothing for the range, the label is cleared.
    const int felder = format ? format->felder() : m_quelle.felder();
    const auto n = benoetigteScheine(s(m_start->text()), s(m_ende->text()), felder);
    m_anzahl->setText(n ? QString::fromStdString(tausender(*n)) : QString());
}

std::optional<Druckauftrag> Druckseite::planen() {
    std::string start = s(m_start->text()), ende = s(m_ende->text());
    // start and ende are passed as variables and are written back only on success, so the fields
    // show the range the job was planned with.
    auto a = druckPlanen(m_gReihen->tabelle(), start, ende, m_quelle.format(), m_quelle.werte());
    if (!a) {
        // On failure the message is shown and the fields stay untouched.
        m_kontext.dialoge.zeigen(window(), a.meldung());
        return std::nullopt;
    }
    m_start->setText(q(start));
    m_ende->setText(q(ende));
    return std::move(*a);
}

void Druckseite::druckenStarten() {
    // An empty first cell of the first row counts as an empty table.
    if (!m_gReihen->tabelle().zahl(1, 1)) {
        m_kontext.dialoge.meldung(window(), Dialoge::Symbol::Information,
                                  QStringLiteral("Es gibt nichts zu drucken, ich breche ab."));
        return;
    }
    // A false return from the printer setup ends the action before anything is planned.
    if (!m_drucker.einrichten(window())) return;
    auto auftrag = planen();
    if (!auftrag) return;
    // File output needs no stop or question: all slips go out in one call, and the buttons are
    // never switched.
    if (m_drucker.inDatei()) {
        m_drucker.alleDrucken(auftrag->scheine);
        return;
    }
    // The flag is reset before the loop so that a stop from an earlier run does not end this one.
    m_abbruch = false;
    m_stop->setEnabled(true);
    m_ausdruck->setEnabled(false);
    Druckablauf lauf(std::move(*auftrag), m_fragen->isChecked());
    while (const Scheinseite* schein = lauf.naechsterSchein()) {
        m_drucker.drucken(*schein);
        lauf.gedruckt();
        // Events are processed after each slip so that a click on the stop button reaches
        // druckenStoppen while this loop runs.
        QApplication::processEvents();
        if (lauf.wartetAufAntwort()) {
            const auto a = m_kontext.dialoge.frage(window(), q(druckFrage()), true);
            // Any answer other than Ja or Nein is treated as Abbrechen.
            lauf.antworten(a == Dialoge::Antwort::Ja     ? Antwort::Ja
                           : a == Dialoge::Antwort::Nein ? Antwort::Nein
                                                         : Antwort::Abbrechen);
            QApplication::processEvents();
        }
        // A stop request set by druckenStoppen is passed to the run after the current slip and its
        // question.
        if (m_abbruch) lauf.stoppen();
    }
    m_stop->setEnabled(false);
    m_ausdruck->setEnabled(true);
}

void Druckseite::druckenStoppen() {
    if (m_kontext.dialoge.frage(window(), QString::fromUtf8(kStoppFrage), true) != Dialoge::Antwort::Ja)
        return;
    // Only a Ja answer sets the flag, and the stop button is then disabled so the request is made
    // once.
    m_abbruch = true;
    m_stop->setEnabled(false);
}

void Druckseite::vorschau() {
    if (auto a = planen()) m_drucker.vorschau(window(), a->scheine);
}

void Druckseite::alsPdf() {
    // Planning comes first, so a bad range is reported before the file dialog opens. An empty path
    // means the dialog was left without a file.
    auto a = planen();
    if (!a) return;
    Dialoge::DateiWahl wahl =
        dateiWahlIn(m_kontext.zustand.ordner().spielscheine(), QStringLiteral("Als PDF speichern"),
                    QStringLiteral("PDF|*.pdf"), QStringLiteral("pdf"));
    const QString pfad = m_kontext.dialoge.dateiSpeichern(window(), wahl);
    if (pfad.isEmpty()) return;
    // A false result from the printer is reported as a file that cannot be written.
    if (!m_drucker.alsPdf(pfad, a->scheine))
        m_kontext.dialoge.meldung(window(), Dialoge::Symbol::Fehler,
                                  QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(pfad));
}

} // namespace remis
