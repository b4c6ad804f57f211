/*
 * Builds the window that generates random tip rows. Three panels of 45 buttons give each number a
 * role (bank number, exclusion, favourite, top favourite), which is kept in `m_auswahl` and
 * redrawn by `knoepfeZeigen`. `erzeugen` runs the generation on `Hintergrundlauf` with its own
 * seed. Its finish callback fills the row view `GZuf` and the count plate and colours both by
 * `m_erzeugtMit`: the selection the rows were made with, not the one being edited. The selection
 * can be saved to and reopened from the settings. Closing stops a running generation and waits for
 * it before storing position and checkbox.
 */
#include "pools/tfzufall.h"

#include "common/text.h"
#include "dialoge.h"
#include "pools/hintergrundlauf.h"
#include "pools/reihenansicht.h"
#include "pools/tastenfilter.h"
#include "pools/tffilter.h"
#include "pools/zaehlplatte.h"
#include "settings/einstellungen.h"
#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "shell/fensterposition.h"
#include "shell/fensterverwaltung.h"
#include "shell/tffrmenu.h"
#include "state/programmzustand.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

namespace remis {

namespace {

constexpr int kHilfeKontext = 1050;

// The bank, exclusion and favourite colours are shared by the panel buttons and the count plate.
// The table cells use the lighter `kBankZelle` for bank numbers.
const QColor kBankKnopf(147, 253, 114);
const QColor kAusschlussFarbe(255, 72, 72);
const QColor kFavoritFarbe(157, 202, 231);
const QColor kTopFavoritFarbe(0, 88, 130);
const QColor kBankZelle(179, 255, 179);

// Style sheet for a marked panel button: background and text colour, bold, grey border.
QString stil(const QColor& grund, const QColor& text) {
    return QStringLiteral(
               "QPushButton { background: %1; color: %2; font-weight: bold; border: 1px solid #808080; }")
        .arg(grund.name(), text.name());
}

QLabel* wertLabel(QWidget* eltern, const char* name, const QString& text = {}) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

QString cr(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

TFZufall::TFZufall(Kontext& kontext, QWidget* eltern)
    : QWidget(eltern, Qt::Window), m_kontext(kontext), m_lauf(new Hintergrundlauf(this)) {
    setObjectName(fensternamen::kFZufall);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kProgrammTitel));
    // The content scrolls where the screen is too small for it (1366 x 768, large scale factors).
    auto* inhalt = new QWidget;
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->addWidget(fensterposition::rollflaeche(inhalt));
    auto* aussen = new QVBoxLayout(inhalt);
    aussen->setContentsMargins(4, 0, 4, 4);
    aussen->addWidget(menuPanel(kontext, this, fensternamen::kFZufall, kHilfeKontext));
    auto* titel = new QLabel(QStringLiteral("Tippreihen mit Unterstützung des Zufalls"), this);
    titel->setObjectName(QStringLiteral("LTitel"));
    titel->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold;"));
    aussen->addWidget(titel);

    m_gZuf = new Reihenansicht(kontext, *m_lauf, this);
    m_gZuf->setObjectName(QStringLiteral("GZuf"));
    m_gZuf->setzeBreiten(40, 30);
    // Cells are coloured by `m_erzeugtMit`, so the table keeps the colours of the selection that
    // made its rows even while the panels are being changed. Excluded and role-less numbers both
    // fall to the white default, and every branch reports a colour.
    m_gZuf->modell()->setzeZellfarbe([this](int zahl, QColor& text, QColor& grund) {
        switch (m_erzeugtMit.rolle(zahl)) {
        case Zufallsrolle::Bank:
            grund = kBankZelle;
            return true;
        case Zufallsrolle::Favorit:
            grund = kFavoritFarbe;
            return true;
        case Zufallsrolle::TopFavorit:
            grund = kTopFavoritFarbe;
            text = Qt::white;
            return true;
        default:
            grund = Qt::white;
            return true;
        }
    });

    auto* zeile = new QHBoxLayout;
    aussen->addLayout(zeile, 1);
    auto* panels = new QVBoxLayout;
    panels->addWidget(bauePanel(1, "Bankzahlen"));
    panels->addWidget(bauePanel(2, "Spielausschlüsse"));
    panels->addWidget(bauePanel(3, "Favoriten"));
    panels->addStretch(1);
    zeile->addLayout(panels);
    zeile->addWidget(baueMitte(), 1);
    zeile->addWidget(baueVerteilung());

    connect(m_lauf, &Hintergrundlauf::gestartet, this, [this] { laufZustand(true); });
    connect(m_lauf, &Hintergrundlauf::beendet, this, [this] { laufZustand(false); });
    // The progress line shows the attempt number and rows done of all rows, each formatted with
    // `tausender`.
    connect(m_lauf, &Hintergrundlauf::fortschritt, this, [this](int versuch, qint64 reihen, qint64 gesamt) {
        m_lFortschritt->setText(
            QStringLiteral("Versuch %1: %2 von %3 Reihen")
                .arg(cr(tausender(versuch)), cr(tausender(reihen)), cr(tausender(gesamt))));
    });
    connect(m_gZuf, &Reihenansicht::gespeichert, this, [this](const QString& pfad) {
        m_lDatei->setText(QStringLiteral("Gespeichert in: ") + QFileInfo(pfad).fileName());
    });
    // Shows the empty selection and colours the plate before any generation has run.
    knoepfeZeigen();
    verteilungFaerben();

    const IniDatei ini = m_kontext.zustand.einstellungen();
    // The start size comes from the scrollable content. A stored settings file then restores the
    // checkbox and the position; otherwise the window is centred.
    fensterposition::startgroesse(this, inhalt->sizeHint());
    if (ini.existiert()) {
        m_cbKontrolle->setChecked(ini.lesen(kZufallKontrolle));
        fensterposition::laden(this, ini, kPositionZufall);
    } else {
        fensterposition::anwenden(this, {kFensterMitte, kFensterMitte});
    }
}

TFZufall::~TFZufall() = default;

// Builds one panel. Each button's tag is `liste * 100 + n`, so number 7 in the favourite panel is
// 307, and `lotAuswerten` tells panel and number apart by it. The button is stored in
// `m_knoepfe[liste][n]`.
QWidget* TFZufall::bauePanel(int liste, const char* titel) {
    auto* rahmen = new QGroupBox(QString::fromUtf8(titel), this);
    auto* spalte = new QVBoxLayout(rahmen);
    auto* p = new QWidget(rahmen);
    p->setObjectName(QStringLiteral("P%1").arg(liste));
    auto* gitter = new QGridLayout(p);
    gitter->setContentsMargins(0, 0, 0, 0);
    gitter->setSpacing(1);
    QFont fett = font();
    fett.setBold(true);
    // Hints of the match tiles, when the main window holds them.
    const QWidget* haupt = m_kontext.fenster.fenster(fensternamen::kFMain);
    for (int n = 1; n <= kSpiele; ++n) {
        const int tag = liste * 100 + n;
        auto* b = new QPushButton(QString::number(n), p);
        b->setObjectName(QStringLiteral("BZuf%1").arg(tag));
        b->setProperty("tag", tag);
        b->setFont(fett);
        b->setMinimumSize(24, 20);
        b->setFocusPolicy(Qt::NoFocus);
        // A hidden partner button keeps its place, so the grid does not shift.
        QSizePolicy sp = b->sizePolicy();
        // A hidden button keeps its grid cell, so the other numbers in the panel do not move.
        sp.setRetainSizeWhenHidden(true);
        b->setSizePolicy(sp);
        if (haupt)
            if (const auto* kachel = haupt->findChild<QWidget*>(QStringLiteral("frSpiel%1").arg(n)))
                b->setToolTip(kachel->toolTip());
        // Seven columns per row: number 45 sits in row 6, column 2.
        gitter->addWidget(b, (n - 1) / 7, (n - 1) % 7);
        connect(b, &QPushButton::clicked, this, [this, tag] { lotAuswerten(tag); });
        m_knoepfe[static_cast<std::size_t>(liste)][static_cast<std::size_t>(n)] = b;
    }
    spalte->addWidget(p);

    auto* unten = new QGridLayout;
    // Makes a clear button. Its click runs the given action on `m_auswahl` and then redraws all
    // panels.
    const auto loeschen = [&](const char* name, const char* text, auto aktion) {
        QPushButton* b = knopf(rahmen, name, text);
        connect(b, &QPushButton::clicked, this, [this, aktion] {
            aktion(m_auswahl);
            knoepfeZeigen();
        });
        return b;
    };
    // Panel 1 counts bank numbers and panel 2 exclusions. Any other value builds the favourite
    // panel, with the hint on top and a second row for top favourites.
    switch (liste) {
    case 1:
        m_lBZAnz = wertLabel(rahmen, "LBZAnz", QStringLiteral("0"));
        unten->addWidget(new QLabel(QStringLiteral("Bankzahlen:"), rahmen), 0, 0);
        unten->addWidget(m_lBZAnz, 0, 1);
        unten->addWidget(loeschen("BZDel", "Bankzahlen löschen",
                                  [](Zufallsauswahl& a) { listeLeeren(a, Zufallsliste::Bank); }),
                         0, 2);
        break;
    case 2:
        m_lOutAnz = wertLabel(rahmen, "LOutAnz", QStringLiteral("0"));
        unten->addWidget(new QLabel(QStringLiteral("Spielausschlüsse:"), rahmen), 0, 0);
        unten->addWidget(m_lOutAnz, 0, 1);
        unten->addWidget(loeschen("KillerDel", "Ausschlüsse löschen",
                                  [](Zufallsauswahl& a) { listeLeeren(a, Zufallsliste::Ausschluss); }),
                         0, 2);
        break;
    default:
        spalte->insertWidget(0,
                             umbrechendesLabel(rahmen, "Nochmaliger Klick auf Favoriten macht Favoriten zum "
                                                       "Top-Favoriten "));
        m_lFavAnz = wertLabel(rahmen, "LFavAnz", QStringLiteral("0"));
        m_lFavIIAnz = wertLabel(rahmen, "LFavIIAnz", QStringLiteral("0"));
        unten->addWidget(new QLabel(QStringLiteral("Favoriten:"), rahmen), 0, 0);
        unten->addWidget(m_lFavAnz, 0, 1);
        unten->addWidget(loeschen("FavDel", "Favoriten löschen",
                                  [](Zufallsauswahl& a) { listeLeeren(a, Zufallsliste::Favorit); }),
                         0, 2);
        unten->addWidget(new QLabel(QStringLiteral("Top-Favoriten:"), rahmen), 1, 0);
        unten->addWidget(m_lFavIIAnz, 1, 1);
        unten->addWidget(
            loeschen("FavIIDel", "Top-Favoriten löschen", [](Zufallsauswahl& a) { topFavoritenLeeren(a); }),
            1, 2);
        break;
    }
    unten->setColumnStretch(1, 1);
    spalte->addLayout(unten);
    return rahmen;
}

QWidget* TFZufall::baueMitte() {
    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);

    auto* steuerung = new QGridLayout;
    auto* anzahlLabel = new QLabel(QStringLiteral("&Anzahl Tippreihen:"), mitte);
    m_eAnz = new QLineEdit(QString::fromLatin1(kZufallAnzahlStandard), mitte);
    m_eAnz->setObjectName(QStringLiteral("EAnz"));
    // The count field takes at most four characters. `erzeugen` checks its value before use.
    m_eAnz->setMaxLength(4);
    m_eAnz->setMaximumWidth(70);
    m_eAnz->installEventFilter(new Tastenfilter(m_kontext.dialoge, {}, m_eAnz));
    anzahlLabel->setBuddy(m_eAnz);
    m_cbKontrolle = new QCheckBox(QStringLiteral("Favoriten-Kontrolle (ab 24 Reihen)"), mitte);
    m_cbKontrolle->setObjectName(QStringLiteral("cbKontrolle"));
    m_luck = knopf(mitte, "BLuck", "Viel Glück!");
    m_luck->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_stop = knopf(mitte, "BStop", "Anhalten");
    // The stop button and the control label stay hidden until a run starts or a result with a
    // control state arrives.
    m_stop->hide();
    m_lKontrolle = wertLabel(mitte, "LKontrolle", QStringLiteral("Kontrolle"));
    m_lKontrolle->hide();
    m_lFortschritt = new QLabel(mitte);
    m_lFortschritt->setObjectName(QStringLiteral("LFortschritt"));
    steuerung->addWidget(anzahlLabel, 0, 0);
    steuerung->addWidget(m_eAnz, 0, 1);
    steuerung->addWidget(m_cbKontrolle, 1, 0, 1, 2);
    steuerung->addWidget(m_luck, 2, 0);
    steuerung->addWidget(m_stop, 2, 1);
    steuerung->addWidget(m_lKontrolle, 3, 0);
    steuerung->addWidget(m_lFortschritt, 3, 1);
    steuerung->setColumnStretch(1, 1);
    spalte->addLayout(steuerung);
    connect(m_luck, &QPushButton::clicked, this, &TFZufall::erzeugen);
    // The stop button goes straight to the runner. The runner's finish callback then sees the
    // stop.
    connect(m_stop, &QPushButton::clicked, m_lauf, &Hintergrundlauf::stoppen);

    auto* auswahl = new QHBoxLayout;
    QPushButton* speichern = knopf(mitte, "BAuswahlSpeichern", "Auswahl speichern");
    QPushButton* oeffnen = knopf(mitte, "BAuswahlOeffnen", "Auswahl öffnen");
    auswahl->addWidget(speichern);
    auswahl->addWidget(oeffnen);
    spalte->addLayout(auswahl);
    connect(speichern, &QPushButton::clicked, this, &TFZufall::auswahlSpeichernClick);
    connect(oeffnen, &QPushButton::clicked, this, &TFZufall::auswahlOeffnenClick);

    spalte->addWidget(m_gZuf, 1);
    m_lReihen = wertLabel(mitte, "LReihen");
    m_lDatei = wertLabel(mitte, "LDatei");
    spalte->addWidget(m_lReihen);
    spalte->addWidget(m_lDatei);

    auto* knoepfe = new QGridLayout;
    QPushButton* schein = knopf(mitte, "BSchein", "Als Spielschein s&peichern");
    QPushButton* csv = knopf(mitte, "BCsv", "Im &CSV-Format speichern...");
    QPushButton* excel = knopf(mitte, "BExcel", "Excel- Export");
    QPushButton* filtern = knopf(mitte, "BFiltern", "Tippreihen zum Filtern");
    knoepfe->addWidget(schein, 0, 0);
    knoepfe->addWidget(csv, 0, 1);
    knoepfe->addWidget(excel, 1, 0);
    knoepfe->addWidget(filtern, 1, 1);
    spalte->addLayout(knoepfe);
    connect(schein, &QPushButton::clicked, this, [this] { m_gZuf->alsScheinSpeichern(); });
    connect(csv, &QPushButton::clicked, this, [this] {
        if (m_gZuf->tabelle().leer())
            m_kontext.dialoge.meldung(this, Dialoge::Symbol::Fehler,
                                      leereTabelleText("Es gibt nichts zu speichern."));
        else
            m_gZuf->textSpeichern();
    });
    connect(excel, &QPushButton::clicked, this, [this] {
        if (m_gZuf->tabelle().leer())
            m_kontext.dialoge.meldung(this, Dialoge::Symbol::Fehler,
                                      leereTabelleText("Es gibt nichts zu exportieren."));
        else
            m_gZuf->excelExportieren(QStringLiteral("Tippreihen"));
    });
    connect(filtern, &QPushButton::clicked, this, &TFZufall::zumFiltern);
    // These buttons are disabled while a generation runs, through `laufZustand`. The panels and
    // the selection buttons are not in this list.
    m_sperren = {m_luck, schein, csv, excel, filtern};
    return mitte;
}

QWidget* TFZufall::baueVerteilung() {
    auto* p = new QGroupBox(QStringLiteral("Verteilung der Tippzahlen"), this);
    p->setObjectName(QStringLiteral("PVert"));
    auto* spalte = new QVBoxLayout(p);
    m_platte = new Zaehlplatte(NullAnzahl::Zuerst, QSize(32, 17), QSize(32, 21), p);
    spalte->addWidget(m_platte);
    m_auf = knopf(p, "BAuf", "Aufsteigend sortieren");
    // Sorting reorders only the plate, and the button text names the opposite order.
    connect(m_auf, &QPushButton::clicked, this, [this] {
        const bool sortiert = !m_platte->sortiert();
        m_platte->sortieren(sortiert);
        m_auf->setText(sortiert ? QStringLiteral("Von 1 - 45 sortieren")
                                : QStringLiteral("Aufsteigend sortieren"));
    });
    spalte->addWidget(m_auf, 0, Qt::AlignHCenter);
    spalte->addStretch(1);
    return p;
}

// The result of the click is shown first; then all three panels are redrawn.
void TFZufall::lotAuswerten(int tag) {
    m_kontext.dialoge.zeigen(this, remis::lotAuswerten(m_auswahl, tag));
    knoepfeZeigen();
}

// A number with a role shows only in the panel for that role, and its buttons in the other panels
// are hidden. With no role it shows in all three. For example, bank number 12 leaves only panel
// 1's button 12 visible, in green. A top favourite appears dark with white text in the favourite
// panel. The "markiert" property follows the same rule, and the four count labels follow the sets.
void TFZufall::knoepfeZeigen() {
    const QString normal;
    for (int n = 1; n <= kSpiele; ++n) {
        const Zufallsrolle r = m_auswahl.rolle(n);
        const auto i = static_cast<std::size_t>(n);
        QPushButton* bank = m_knoepfe[1][i];
        QPushButton* aus = m_knoepfe[2][i];
        QPushButton* fav = m_knoepfe[3][i];
        bank->setVisible(r == Zufallsrolle::Keine || r == Zufallsrolle::Bank);
        aus->setVisible(r == Zufallsrolle::Keine || r == Zufallsrolle::Ausschluss);
        fav->setVisible(r == Zufallsrolle::Keine || r == Zufallsrolle::Favorit ||
                        r == Zufallsrolle::TopFavorit);
        bank->setStyleSheet(r == Zufallsrolle::Bank ? stil(kBankKnopf, Qt::black) : normal);
        aus->setStyleSheet(r == Zufallsrolle::Ausschluss ? stil(kAusschlussFarbe, Qt::black) : normal);
        fav->setStyleSheet(r == Zufallsrolle::Favorit      ? stil(kFavoritFarbe, Qt::black)
                           : r == Zufallsrolle::TopFavorit ? stil(kTopFavoritFarbe, Qt::white)
                                                           : normal);
        bank->setProperty("markiert", r == Zufallsrolle::Bank);
        aus->setProperty("markiert", r == Zufallsrolle::Ausschluss);
        fav->setProperty("markiert", r == Zufallsrolle::Favorit || r == Zufallsrolle::TopFavorit);
    }
    m_lBZAnz->setText(QString::number(m_auswahl.bank.groesse()));
    m_lOutAnz->setText(QString::number(m_auswahl.ausschluss.groesse()));
    m_lFavAnz->setText(QString::number(m_auswahl.favoriten.groesse()));
    m_lFavIIAnz->setText(QString::number(m_auswahl.topFavoriten.groesse()));
}

void TFZufall::auswahlUebernehmen(const Zufallsauswahl& neu) {
    // The new selection is passed through the save-and-load format with the current count text. It
    // gets the same checks and messages as reopening a saved selection. The loaded count is not
    // written back to the field.
    const AuswahlGeladen l = auswahlLaden(auswahlSpeichern(m_eAnz->text().toStdString(), neu));
    m_auswahl = l.auswahl;
    knoepfeZeigen();
    for (const Meldung& m : l.meldungen) m_kontext.dialoge.zeigen(this, m);
}

void TFZufall::auswahlSpeichernClick() {
    IniDatei ini = m_kontext.zustand.einstellungen();
    // All five entries are written in one call, and the result of that write is shown.
    const GespeicherteAuswahl g = auswahlSpeichern(m_eAnz->text().toStdString(), m_auswahl);
    m_kontext.dialoge.zeigen(this,
                             ini.schreibenMehrere({IniDatei::eintrag(kZufallAnzahl, g.anzahl),
                                                   IniDatei::eintrag(kZufallBankzahlen, g.bank),
                                                   IniDatei::eintrag(kZufallAusschluesse, g.ausschluesse),
                                                   IniDatei::eintrag(kZufallFavoriten, g.favoriten),
                                                   IniDatei::eintrag(kZufallFavoritenII, g.favoritenII)}));
}

void TFZufall::auswahlOeffnenClick() {
    const IniDatei ini = m_kontext.zustand.einstellungen();
    // Without a settings file nothing changes. Otherwise the count field and the selection are
    // both replaced, and each message from loading is shown.
    if (!ini.existiert()) return;
    const AuswahlGeladen l =
        auswahlLaden({ini.lesen(kZufallAnzahl), ini.lesen(kZufallBankzahlen), ini.lesen(kZufallAusschluesse),
                      ini.lesen(kZufallFavoriten), ini.lesen(kZufallFavoritenII)});
    m_eAnz->setText(QString::fromStdString(l.anzahl));
    m_auswahl = l.auswahl;
    knoepfeZeigen();
    for (const Meldung& m : l.meldungen) m_kontext.dialoge.zeigen(this, m);
}

void TFZufall::erzeugen() {
    // A click during a running generation is ignored. An empty count field falls back to the
    // default before it is parsed.
    if (m_lauf->laeuft()) return;
    if (m_eAnz->text().trimmed().isEmpty()) m_eAnz->setText(QString::fromLatin1(kZufallAnzahlStandard));
    const auto anzahl = zufallsAnzahl(m_eAnz->text().toStdString());
    if (!anzahl) {
        m_kontext.dialoge.zeigen(this, anzahl.meldung());
        return;
    }
    // The control label from the previous run is hidden and reset.
    m_lKontrolle->hide();
    m_lKontrolle->setText(QStringLiteral("Kontrolle"));
    const Zufallsauftrag auftrag{m_auswahl, *anzahl, m_cbKontrolle->isChecked()};
    // One seed per generation from the program's random source (seeded from the clock).
    const std::uint64_t saat = (std::uint64_t{m_kontext.zustand.zufall().zufall(0xFFFFFFFFu)} << 32) |
                               m_kontext.zustand.zufall().zufall(0xFFFFFFFFu);
    // The shared slot carries the result from the worker to the finish callback, which reads what
    // the worker stored.
    auto ergebnis = std::make_shared<std::optional<Ergebnis<Zufallsergebnis>>>();
    m_lauf->starten(
        [auftrag, saat, ergebnis](const Fortschritt& f) {
            MtZufall zufall(saat);
            ergebnis->emplace(zufallsreihenErzeugen(auftrag, zufall, f));
        },
        [this, ergebnis, auftrag](bool gestoppt) {
            // A stopped run, a missing result, a failed result or a result marked as stopped shows
            // no rows. Only a failed result shows its message.
            if (gestoppt || !*ergebnis) return;
            const Ergebnis<Zufallsergebnis>& e = **ergebnis;
            if (!e) {
                m_kontext.dialoge.zeigen(this, e.meldung());
                return;
            }
            if (e->gestoppt) return;
            ergebnisZeigen(*e, auftrag.auswahl);
        });
}

void TFZufall::ergebnisZeigen(const Zufallsergebnis& e, const Zufallsauswahl& mit) {
    // Set before the table is replaced, so the cell-colour callback and `verteilungFaerben` use
    // the selection these rows came from.
    m_erzeugtMit = mit;
    Reihentabelle t;
    zufallsreihenInTabelle(e.reihen, t);
    m_gZuf->ersetzen(std::move(t), static_cast<qint64>(e.reihen.size()));
    m_lReihen->setText(QStringLiteral("%1 Zufallsreihen").arg(e.reihen.size()));
    Zaehlplatte::Anzahlen a{};
    for (int n = 1; n <= kSpiele; ++n)
        a[static_cast<std::size_t>(n)] = e.nrCount[static_cast<std::size_t>(n)];
    m_platte->setzeAnzahlen(a);
    // A sorted plate is sorted again, so the order follows the new counts.
    if (m_platte->sortiert()) m_platte->sortieren(true);
    verteilungFaerben();
    // The control label appears only when the result carries a control state.
    if (e.kontrolle != Kontrollstand::Keiner) {
        m_lKontrolle->setText(e.kontrolle == Kontrollstand::Kontrolliert ? QStringLiteral("kontrolliert")
                                                                         : QStringLiteral("unkontrolliert"));
        m_lKontrolle->show();
    }
    m_kontext.dialoge.zeigen(this, e.hinweis);
}

// Numbers with a role get its colour. A role-less number is yellow when it occurs at least once
// and has the button colour when it does not occur.
void TFZufall::verteilungFaerben() {
    const QColor neutral = palette().color(QPalette::Button);
    for (int n = 1; n <= kSpiele; ++n) {
        switch (m_erzeugtMit.rolle(n)) {
        case Zufallsrolle::Bank:
            m_platte->faerben(n, kBankKnopf);
            break;
        case Zufallsrolle::Favorit:
            m_platte->faerben(n, kFavoritFarbe);
            break;
        case Zufallsrolle::TopFavorit:
            m_platte->faerben(n, kTopFavoritFarbe, Qt::white);
            break;
        case Zufallsrolle::Ausschluss:
            m_platte->faerben(n, kAusschlussFarbe);
            break;
        case Zufallsrolle::Keine:
            m_platte->faerben(n, m_platte->anzahlen()[static_cast<std::size_t>(n)] >= 1 ? QColor(Qt::yellow)
                                                                                        : neutral);
            break;
        }
    }
}

void TFZufall::laufZustand(bool laeuft) {
    for (QWidget* w : m_sperren) w->setEnabled(!laeuft);
    m_stop->setVisible(laeuft);
    // The progress text is cleared only when the run ends.
    if (!laeuft) m_lFortschritt->clear();
}

void TFZufall::zumFiltern() {
    // An empty table only produces the error message. Otherwise the rows go to the filter window
    // returned by `holen`.
    if (m_gZuf->tabelle().leer()) {
        m_kontext.dialoge.meldung(this, Dialoge::Symbol::Fehler,
                                  leereTabelleText("Es gibt nichts zu filtern."));
        return;
    }
    if (auto* filter = qobject_cast<TFFilter*>(m_kontext.fenster.holen(fensternamen::kFFilter)))
        filter->reihenUebernehmen(m_gZuf->tabelle());
}

void TFZufall::closeEvent(QCloseEvent* e) {
    // "Programm schließen" and every close: a running generation is stopped and waited for.
    if (m_lauf->laeuft()) {
        m_lauf->stoppen();
        m_lauf->warten();
    }
    IniDatei ini = m_kontext.zustand.einstellungen();
    m_kontext.dialoge.zeigen(this, fensterposition::speichern(this, ini, kPositionZufall));
    m_kontext.dialoge.zeigen(this, ini.schreiben(kZufallKontrolle, m_cbKontrolle->isChecked()));
    e->accept();
}

} // namespace remis
