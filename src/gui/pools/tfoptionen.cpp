/*
 * Edits five number ranges, each a lower and an upper bound of at most two characters, in ten line
 * edits. The constructor lays out the grid and loads position and ranges from the settings file,
 * and any user edit sets m_geaendert. Saving reads the edits into a Zahlenbereiche and runs two
 * checks. It then stores the ranges in the program state and the settings file and tells an open
 * filter window. Closing asks about unsaved edits, then shows the ranges in effect and writes the
 * window position.
 */
#include "pools/tfoptionen.h"

#include "dialoge.h"
#include "pools/tastenfilter.h"
#include "pools/tffilter.h"
#include "settings/einstellungen.h"
#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "shell/fensterposition.h"
#include "shell/fensterverwaltung.h"
#include "state/programmzustand.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace remis {

TFOptionen::TFOptionen(Kontext& kontext, QWidget* eltern) : QWidget(eltern, Qt::Window), m_kontext(kontext) {
    setObjectName(fensternamen::kFOptionen);
    setWindowTitle(QStringLiteral("Zahlenbereiche"));
    auto* spalte = new QVBoxLayout(this);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("POpt"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* p = new QVBoxLayout(panel);
    p->addWidget(umbrechendesLabel(panel,
                                   "Hier können individuelle Werte für die jeweils untere und die obere "
                                   "Grenze der Zahlenbereiche festgelegt werden"));
    p->addWidget(umbrechendesLabel(panel, "Es sind auch sich überschneidende Bereiche möglich."));
    p->addWidget(
        umbrechendesLabel(panel, "Es findet nur eine sehr eingeschränkte Plausibilitätsprüfung statt."));

    QFont fett = font();
    fett.setBold(true);
    fett.setPointSize(10);
    auto* gitter = new QGridLayout;
    gitter->addWidget(new QLabel(QStringLiteral("von"), panel), 0, 1, Qt::AlignHCenter);
    gitter->addWidget(new QLabel(QStringLiteral("bis"), panel), 0, 2, Qt::AlignHCenter);
    // One key filter object serves all ten edits, each installing it below.
    auto* tasten = new Tastenfilter(kontext.dialoge, {}, this);
    for (int i = 0; i < 5; ++i) {
        auto* nr = new QLabel(QStringLiteral("%1.").arg(i + 1), panel);
        nr->setFont(fett);
        gitter->addWidget(nr, i + 1, 0);
        for (int j = 0; j < 2; ++j) {
            auto* e = new QLineEdit(panel);
            // The array index is 2i+j and the object name Spanne(2i+j+1): even indices are "von",
            // odd ones "bis". Row 3's "bis" is index 5, named Spanne6, and grenzen uses the same
            // index.
            e->setObjectName(QStringLiteral("Spanne%1").arg(2 * i + j + 1));
            e->setProperty("klasse", QStringLiteral("TSpan"));
            e->setMaxLength(2);
            e->setFont(fett);
            e->setAlignment(Qt::AlignCenter);
            // 26 × 18 as designed, wider where the font needs it.
            e->setMinimumSize(26, 18);
            e->setFixedWidth(std::max(26, e->fontMetrics().horizontalAdvance(QStringLiteral("888")) + 10));
            e->installEventFilter(tasten);
            // textEdited fires only on user edits, so filling the edits in anzeigen does not mark
            // the window changed.
            connect(e, &QLineEdit::textEdited, this, [this] { m_geaendert = true; });
            m_spanne[static_cast<std::size_t>(2 * i + j)] = e;
            gitter->addWidget(e, i + 1, j + 1);
        }
    }
    gitter->setColumnStretch(3, 1);
    p->addLayout(gitter);
    spalte->addWidget(panel);

    auto* knoepfe = new QHBoxLayout;
    auto* sichern = knopf(this, "BSave", "Bereiche speichern");
    connect(sichern, &QPushButton::clicked, this, [this] { speichern(); });
    auto* schliessen = knopf(this, "BClose", "Sch&ließen");
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    knoepfe->addWidget(sichern);
    knoepfe->addStretch(1);
    knoepfe->addWidget(schliessen);
    spalte->addLayout(knoepfe);
    adjustSize();
    laden();
}

void TFOptionen::laden() {
    const IniDatei ini = m_kontext.zustand.einstellungen();
    // Without a settings file the window is centred and shows the standard ranges. With one, both
    // position and ranges come from it.
    if (ini.existiert()) {
        fensterposition::laden(this, ini, kPositionOptionen);
        anzeigen(Zahlenbereiche::laden(ini));
    } else {
        fensterposition::anwenden(this, {kFensterMitte, kFensterMitte});
        anzeigen(Zahlenbereiche::standard());
    }
}

void TFOptionen::anzeigen(const Zahlenbereiche& b) {
    for (std::size_t i = 0; i < 10; ++i) m_spanne[i]->setText(QString::fromStdString(b.grenzen[i]));
    // Cleared because the edits now show a known set, whether loaded, standard or restored on
    // close.
    m_geaendert = false;
}

Zahlenbereiche TFOptionen::eingabe() const {
    Zahlenbereiche b;
    for (std::size_t i = 0; i < 10; ++i) b.grenzen[i] = m_spanne[i]->text().toStdString();
    return b;
}

bool TFOptionen::speichern() {
    const Zahlenbereiche b = eingabe();
    // This is null when the filter window is not open or is not a TFFilter, and both calls to it
    // below are guarded.
    auto* filter = qobject_cast<TFFilter*>(m_kontext.fenster.fenster(fensternamen::kFFilter));
    // A Meldung that tests true is the refusal. A bound error stops the save before anything
    // reaches the filter or the state.
    if (const Meldung m = b.pruefenGrenzen()) {
        m_kontext.dialoge.zeigen(this, m);
        return false;
    }
    // The captions go to the filter even when the union check refuses.
    if (filter) filter->bereichsBeschriftungenZeigen(b.beschriftungen());
    if (const Meldung m = b.pruefenVereinigung()) {
        m_kontext.dialoge.zeigen(this, m);
        return false;
    }
    // The program state takes the ranges before the file is written. If the write reports a
    // message, the method returns false with m_geaendert still set and bereicheUebernehmen not
    // called.
    m_kontext.zustand.setzeZahlenbereiche(b);
    IniDatei ini = m_kontext.zustand.einstellungen();
    if (const Meldung m = b.speichern(ini)) {
        m_kontext.dialoge.zeigen(this, m);
        return false;
    }
    m_geaendert = false;
    if (filter) filter->bereicheUebernehmen();
    return true;
}

void TFOptionen::closeEvent(QCloseEvent* e) {
    // Without user edits the window closes without asking.
    if (m_geaendert) {
        switch (m_kontext.dialoge.frage(
            this, QStringLiteral("Sollen ihre Änderungen vor dem Schließen des Fensters gespeichert werden?"),
            true, QStringLiteral("Sicherheitsabfrage"))) {
        case Dialoge::Antwort::Abbrechen:
            e->ignore();
            return;
        case Dialoge::Antwort::Ja:
            speichern(); // closes also when a check refused
            break;
        case Dialoge::Antwort::Nein:
            break;
        }
        // The next opening shows the ranges in effect, not the discarded edits.
        anzeigen(m_kontext.zustand.zahlenbereiche());
    }
    IniDatei ini = m_kontext.zustand.einstellungen();
    // The position is written on every accepted close, and any message the write returns goes to
    // zeigen.
    m_kontext.dialoge.zeigen(this, fensterposition::speichern(this, ini, kPositionOptionen));
    e->accept();
}

} // namespace remis
