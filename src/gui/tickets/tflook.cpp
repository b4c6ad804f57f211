/*
 * Shows the rows of one normal ticket and narrows them to the rows that a typed number combination
 * picks out. oeffnen fills two lists in step: m_liste holds each row's number, numbers and class
 * as displayed, and m_mengen holds the same row's number set from the ticket data. suchen passes
 * m_mengen and the typed text to reihensuche and shows the m_liste entries at the indices it
 * returns, while alleReihen shows the full copy again. KombiFilter and the event filter both limit
 * the field to digits, comma and blank. Closing only hides the window and saves its position.
 */
#include "tickets/tflook.h"

#include "dialoge.h"
#include "settings/einstellungen.h"
#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "shell/fensterposition.h"
#include "state/programmzustand.h"
#include "tickets/reihensuche.h"
#include "tools/tfabbild.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace remis {

LookModell::LookModell(const Spieltag& tag, QObject* eltern) : ErgebnisModellBasis(tag, eltern) {}

// The table is flat, so only the invisible root has rows and any valid parent reports none.
int LookModell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(m_zeilen.size());
}

// A full reset is used because both the whole row list and the flag returned by ergebnisanzeige()
// can change at once, and views must query everything again.
void LookModell::setZeilen(std::vector<Eintrag> zeilen, bool ergebnis) {
    beginResetModel();
    m_zeilen = std::move(zeilen);
    m_ergebnis = ergebnis;
    endResetModel();
}

void LookModell::nachKlasseSortieren() {
    // stable_sort keeps rows of equal class in their current order, so rows 3, 7 and 12 of the
    // same class stay in that order. Sorting twice gives the same result.
    std::stable_sort(m_zeilen.begin(), m_zeilen.end(), [](const Eintrag& a, const Eintrag& b) {
        return klassenschluessel(a.klasse) < klassenschluessel(b.klasse);
    });
    // The rows are reordered in place without a model reset, so the view is refreshed through
    // aktualisieren.
    aktualisieren();
}

ErgebnisModellBasis::Zeile LookModell::zeileAn(int i) const {
    // There is no bounds check, so i must lie in 0..rowCount()-1.
    const Eintrag& e = m_zeilen[static_cast<std::size_t>(i)];
    return {e.nr, e.zahlen, e.klasse};
}

TFLook::TFLook(Kontext& kontext, QWidget* eltern) : QWidget(eltern, Qt::Window), m_kontext(kontext) {
    setObjectName(fensternamen::kFLook);
    setWindowTitle(QString::fromUtf8(kProgrammTitel));
    auto* spalte = new QVBoxLayout(this);
    auto* titel = new QLabel(QStringLiteral("Zahlenkombi-Suche"), this);
    titel->setStyleSheet(QStringLiteral("font-size: 12pt; font-weight: bold;"));
    spalte->addWidget(titel);
    auto* anleitung =
        new QLabel(QStringLiteral("Zahlenkombination, nach der gesucht werden soll, durch Komma oder "
                                  "Leer- zeichen getrennt eintragen. "),
                   this);
    anleitung->setWordWrap(true);
    spalte->addWidget(anleitung);
    spalte->addWidget(new QLabel(QStringLiteral("Reihenfolge beliebig"), this));
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(new QLabel(QStringLiteral("Zahlenkombination"), this));
    m_kombi = new QLineEdit(this);
    m_kombi->setObjectName(QStringLiteral("eKombi"));
    m_kombi->installEventFilter(this);
    m_kombi->setValidator(new KombiFilter(m_kombi));
    zeile->addWidget(m_kombi, 1);
    spalte->addLayout(zeile);
    auto* eingabe = new QHBoxLayout;
    auto* suchen = new QPushButton(QStringLiteral("Suchen"), this);
    suchen->setObjectName(QStringLiteral("BSuche"));
    connect(suchen, &QPushButton::clicked, this, &TFLook::suchen);
    eingabe->addWidget(suchen);
    auto* alle = new QPushButton(QStringLiteral("Alle Reihen"), this);
    alle->setObjectName(QStringLiteral("BAlle"));
    connect(alle, &QPushButton::clicked, this, &TFLook::alleReihen);
    eingabe->addWidget(alle);
    eingabe->addStretch(1);
    spalte->addLayout(eingabe);
    auto* ergebnis = new QHBoxLayout;
    ergebnis->addWidget(new QLabel(QStringLiteral("Suchergebnis"), this));
    m_erg = new QLabel(this);
    m_erg->setObjectName(QStringLiteral("LErg"));
    m_erg->setStyleSheet(QStringLiteral("font-weight: bold;"));
    ergebnis->addWidget(m_erg, 1);
    spalte->addLayout(ergebnis);

    // The grid area: what the screenshot captures.
    m_gitterFlaeche = new QWidget(this);
    m_gitterFlaeche->setObjectName(QStringLiteral("PGrid"));
    m_gitterFlaeche->setAutoFillBackground(true);
    auto* flaeche = new QVBoxLayout(m_gitterFlaeche);
    flaeche->setContentsMargins(2, 2, 2, 2);
    auto* knoepfe = new QHBoxLayout;
    m_klasse = new QPushButton(QStringLiteral("Nach Klasse"), m_gitterFlaeche);
    m_klasse->setObjectName(QStringLiteral("BKlasse"));
    m_foto = new QPushButton(QStringLiteral("Foto"), m_gitterFlaeche);
    m_foto->setObjectName(QStringLiteral("BFoto"));
    m_foto->setToolTip(QStringLiteral("Screenshot"));
    m_sucheNach = new QLabel(m_gitterFlaeche);
    m_sucheNach->setObjectName(QStringLiteral("LSucheNach"));
    m_sucheNach->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_sucheNach->hide();
    knoepfe->addWidget(m_klasse);
    knoepfe->addWidget(m_foto);
    knoepfe->addWidget(m_sucheNach);
    knoepfe->addStretch(1);
    flaeche->addLayout(knoepfe);
    m_modell = new LookModell(kontext.zustand.spieltag(), this);
    m_gitter = new QTableView(m_gitterFlaeche);
    m_gitter->setObjectName(QStringLiteral("G3a"));
    m_gitter->setModel(m_modell);
    ergebnisGitterEinrichten(m_gitter);
    // The width is 41 + 6 * 27 + 55 = 258 units passed through skaliert, plus 22 unscaled pixels.
    // The height of 252 is also the base that fotoAufnehmen trims from.
    m_gitter->setMinimumSize(skaliert(41 + 6 * 27 + 55) + 22, 252);
    flaeche->addWidget(m_gitter, 1);
    spalte->addWidget(m_gitterFlaeche, 1);
    connect(m_klasse, &QPushButton::clicked, this, [this] {
        // After the sort the view jumps back to the first row.
        m_modell->nachKlasseSortieren();
        m_gitter->scrollToTop();
    });
    connect(m_foto, &QPushButton::clicked, this, &TFLook::fotoAufnehmen);

    auto* schliessen = new QPushButton(QStringLiteral("Sch&ließen"), this);
    schliessen->setObjectName(QStringLiteral("BClose"));
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    spalte->addWidget(schliessen, 0, Qt::AlignRight);
    resize(groesseMitText(this, QSize(360, 560)));
}

void TFLook::oeffnen(const Raster& raster) {
    // m_mengen[i] must always belong to m_liste[i], because suchen maps the indices returned by
    // the search back into m_liste.
    m_liste.clear();
    m_mengen.clear();
    m_liste.reserve(raster.zeilen());
    m_mengen.reserve(raster.zeilen());
    for (std::size_t i = 0; i < raster.zeilen(); ++i) {
        const Rasterzeile z = raster.zeile(i);
        m_liste.push_back({z.nr, z.zahlen, z.klasse});
        // Row numbers start at 1, so row 5 reads Reihe[4]. A row number below 1 would index out of
        // range.
        m_mengen.push_back(raster.daten().Tipps.Reihe[static_cast<std::size_t>(z.nr - 1)]);
    }
    // The result flag is taken once here and reused for every later setZeilen call until the next
    // oeffnen.
    m_ergebnis = raster.ergebnis().ergebnisanzeige;
    m_modell->setZeilen(m_liste, m_ergebnis);
    // The text of an earlier search is cleared. The typed combination stays in the field.
    m_erg->clear();
    // The saved position is applied only on the first open. Later opens leave the window wherever
    // the user moved it.
    if (!m_positioniert) {
        m_positioniert = true;
        fensterposition::laden(this, m_kontext.zustand.einstellungen(), kPositionLook);
    }
}

void TFLook::suchen() {
    const auto gesucht = reihensuche(m_mengen, m_kombi->text().toStdString());
    if (!gesucht) {
        // On invalid input only the message is shown, and the table and result text stay as they
        // were.
        m_kontext.dialoge.zeigen(this, gesucht.meldung());
        return;
    }
    const Suchergebnis& e = *gesucht;
    m_erg->setText(QString::fromStdString(e.text));
    if (e.reihen.empty()) return; // the previous result stays on screen
    std::vector<LookModell::Eintrag> treffer;
    treffer.reserve(e.reihen.size());
    // Each index from reihensuche is a position in m_mengen, so it picks the matching entry of
    // m_liste.
    for (std::size_t i : e.reihen) treffer.push_back(m_liste[i]);
    m_modell->setZeilen(std::move(treffer), m_ergebnis);
}

void TFLook::alleReihen() {
    // This restores the full copy in its original order, including any earlier class sort, and
    // shows the row count.
    m_modell->setZeilen(m_liste, m_ergebnis);
    m_erg->setText(QString::fromStdString(reihenText(m_liste.size())));
}

void TFLook::fotoAufnehmen() {
    const QString eingabe = m_kombi->text();
    // The buttons are hidden and a "Suche nach" label is shown, so the picture shows the query
    // instead of controls. processEvents lets the layout and painting catch up before the grab.
    m_klasse->hide();
    m_foto->hide();
    m_sucheNach->setText(QStringLiteral("Suche nach ") + eingabe);
    m_sucheNach->show();
    QApplication::processEvents();
    // Empty grid height is cut at 18 pixels per row: 5 rows give 252 - 90 = 162 pixels less, and
    // 14 or more rows give 0.
    const int weniger = std::max(0, 252 - 18 * m_modell->rowCount());
    // "3,17,22" becomes the caption "Kombi-3-17-22". The watermark sits 267 pixels above the
    // bottom and 130 pixels from the right.
    TFAbbild::aufnehmen(m_kontext, m_gitterFlaeche,
                        QStringLiteral("Kombi-") +
                            QString(eingabe).replace(QLatin1Char(','), QLatin1Char('-')),
                        weniger, 267, 130);
    m_sucheNach->hide();
    m_klasse->show();
    m_foto->show();
}

namespace {

bool kombiZeichen(QChar c) {
    return c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char(' ');
}

} // namespace

// Stripping characters instead of rejecting them means input is never refused. Each removed
// character before the cursor moves it back one place, so "1a,2" with the cursor at 4 becomes
// "1,2" at 3.
QValidator::State KombiFilter::validate(QString& eingabe, int& pos) const {
    // Pasted or dropped text keeps only the characters that can be typed.
    QString rein;
    rein.reserve(eingabe.size());
    int neuePos = pos;
    for (int i = 0; i < eingabe.size(); ++i) {
        if (kombiZeichen(eingabe[i]))
            rein += eingabe[i];
        else if (i < pos)
            --neuePos;
    }
    eingabe = rein;
    pos = neuePos;
    return Acceptable;
}

bool TFLook::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == m_kombi && ereignis->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Return and Enter start the search, and the key is consumed so nothing else sees it.
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
            suchen();
            return true;
        }
        // Typed characters other than digits, comma and blank are ignored; editing keys,
        // Tab and the shortcuts (Ctrl+A, C, V, X) do what they do in every field.
        const QString t = taste->text();
        const bool zeichen =
            !t.isEmpty() && t[0].isPrint() &&
            !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // Returning true swallows the key: "x" is dropped, "5" passes, and Ctrl+V passes because a
        // modifier is held.
        return zeichen && !(t.size() == 1 && kombiZeichen(t[0]));
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void TFLook::closeEvent(QCloseEvent* e) {
    // The search window stays for the rest of the run: closing hides it.
    IniDatei ini = m_kontext.zustand.einstellungen();
    m_kontext.dialoge.zeigen(this, fensterposition::speichern(this, ini, kPositionLook));
    hide();
    // Ignoring the close event keeps the object alive, so the next oeffnen reuses it and
    // m_positioniert stays set.
    e->ignore();
}

} // namespace remis
