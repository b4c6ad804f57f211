/*
 * Builds the system-selection window. The left column holds the number plate, the pool counters
 * and the filter bar; the right column holds the filtered system list, the description, the row
 * table G1, the distribution plate and the action buttons. tippsPerSystem takes in a pool of
 * chosen and bank numbers, opens the filter for it and lists the matching systems. Picking a list
 * entry sets m_systemNr, which systemAnwenden and systemTesten both use. m_listenPositionen maps
 * list rows to catalogue positions and is rebuilt with the list in filtern. Jobs on G1 run in
 * m_lauf and lock the buttons that change or write the table; closing stops any job and saves the
 * filter and the window position.
 */
#include "systems/tfsystemwahl.h"

#include "systems/tfsystemtest.h"
#include "systems/tfzauber.h"

#include "dialoge.h"
#include "pools/hintergrundlauf.h"
#include "pools/reihenansicht.h"
#include "pools/tffilter.h"
#include "pools/zaehlplatte.h"
#include "settings/einstellungen.h"
#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "shell/fensterposition.h"
#include "shell/fensterverwaltung.h"
#include "shell/tffrmenu.h"
#include "state/programmzustand.h"
#include "systems/lotplatte.h"
#include "systems/systemfilterleiste.h"
#include "systems/testaufruf.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace remis {

namespace {

constexpr int kHilfeKontext = 1260;
const QColor kBankGrund(179, 255, 179);
const QColor kZuViele(255, 91, 91);

// Makes a sunken, bold count panel that starts at "0". The auto-filled background is needed for
// the Window colour set by panelFaerben to be painted.
QLabel* zahlPanel(QWidget* eltern, const char* name) {
    auto* l = new QLabel(QStringLiteral("0"), eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumSize(40, 24);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAutoFillBackground(true);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Passt paints the panel green and ZuViele red; Anders puts back the style's standard palette,
// which removes any earlier colour.
void panelFaerben(QLabel* panel, Poolvergleich v) {
    QPalette p = panel->palette();
    switch (v) {
    case Poolvergleich::Passt:
        p.setColor(QPalette::Window, QColor(Qt::green));
        break;
    case Poolvergleich::ZuViele:
        p.setColor(QPalette::Window, kZuViele);
        break;
    case Poolvergleich::Anders:
        p = panel->style()->standardPalette();
        break;
    }
    panel->setPalette(p);
}

// Turns every carriage return into a line feed, so a CR LF pair becomes two line feeds, which adds
// an empty line.
QString zeilenumbrueche(std::string text) {
    QString t = QString::fromStdString(text);
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace

TFSystemwahl::TFSystemwahl(Kontext& kontext, QWidget* eltern)
    : QWidget(eltern, Qt::Window), m_kontext(kontext), m_lauf(new Hintergrundlauf(this)) {
    setObjectName(fensternamen::kFSystemwahl);
    setWindowTitle(QString::fromUtf8(kProgrammTitel));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(4, 0, 4, 4);
    aussen->addWidget(menuPanel(kontext, this, fensternamen::kFSystemwahl, kHilfeKontext));
    auto* inhalt = new QWidget(this);
    auto* spalten = new QHBoxLayout(inhalt);
    spalten->setContentsMargins(0, 0, 0, 0);
    spalten->addWidget(baueLinks());
    spalten->addWidget(baueRechts(), 1);
    // The content sits in a scroll area; setVisible later reads that scroll area's content to size
    // the window.
    aussen->addWidget(fensterposition::rollflaeche(inhalt), 1);
    // Hints are set here once, so a loaded fixture list shows on the plate before any pool
    // arrives.
    hinweiseSetzen();

    const IniDatei ini = m_kontext.zustand.einstellungen();
    // The window position comes from the settings under kPositionSystemwahl;
    // einstellungenSchreiben saves it under the same key.
    fensterposition::anwenden(this, fensterposition::lesen(ini, kPositionSystemwahl));
}

QWidget* TFSystemwahl::baueLinks() {
    auto* links = new QWidget(this);
    // The pool and the filter take what they need; the list and the rows get the rest.
    links->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* spalte = new QVBoxLayout(links);
    spalte->setContentsMargins(0, 0, 0, 0);

    auto* poolKasten = new QGroupBox(QStringLiteral("Zahlenpool"), links);
    auto* pool = new QVBoxLayout(poolKasten);
    m_zahlen = new Lotplatte(poolKasten);
    pool->addWidget(m_zahlen);
    auto* zaehler = new QGridLayout;
    m_pbz3 = zahlPanel(poolKasten, "PBZ3");
    m_pwz2 = zahlPanel(poolKasten, "PWZ2");
    m_pOut = zahlPanel(poolKasten, "POut");
    zaehler->addWidget(new QLabel(QStringLiteral("Bänke"), poolKasten), 0, 0);
    zaehler->addWidget(m_pbz3, 1, 0);
    zaehler->addWidget(new QLabel(QStringLiteral("Wahl- spiele:"), poolKasten), 0, 1);
    zaehler->addWidget(m_pwz2, 1, 1);
    zaehler->addWidget(new QLabel(QStringLiteral("Ausge- schlossen:"), poolKasten), 0, 2);
    zaehler->addWidget(m_pOut, 1, 2);
    pool->addLayout(zaehler);
    auto* anpassen = new QLabel(QStringLiteral("<a href=\"#\">Für Anpassungen von Spielaus- schlüssen und "
                                               "Bankzahlen an ein System hier klicken.</a>"),
                                poolKasten);
    anpassen->setObjectName(QStringLiteral("bsSkinStdLabel7"));
    anpassen->setWordWrap(true);
    // The link is disabled when the input window is not available.
    anpassen->setEnabled(m_kontext.fenster.verfuegbar(fensternamen::kFEingabe));
    connect(anpassen, &QLabel::linkActivated, this,
            [this] { m_kontext.fenster.zeigen(fensternamen::kFEingabe); });
    pool->addWidget(anpassen);
    spalte->addWidget(poolKasten);

    auto* filterKasten = new QGroupBox(QStringLiteral("Systemfilter"), links);
    auto* filter = new QVBoxLayout(filterKasten);
    // The bar works on this window's m_filter by reference, so the bar and this window share one
    // filter state.
    m_leiste = new Systemfilterleiste(m_kontext, m_filter, filterKasten);
    filter->addWidget(m_leiste);
    connect(m_leiste, &Systemfilterleiste::filternGewuenscht, this, &TFSystemwahl::filtern);
    spalte->addWidget(filterKasten);
    spalte->addStretch(1);
    return links;
}

QWidget* TFSystemwahl::baueRechts() {
    auto* rechts = new QWidget(this);
    auto* spalte = new QVBoxLayout(rechts);
    spalte->setContentsMargins(0, 0, 0, 0);

    m_l1 = new QListWidget(rechts);
    m_l1->setObjectName(QStringLiteral("l1"));
    m_l1->setMinimumHeight(80);
    // The viewport's event filter catches clicks into an empty list; see eventFilter.
    m_l1->viewport()->installEventFilter(this);
    // A change of the current row and a click both lead to auswahl, so clicking the row that is
    // already current still refreshes the description and the panels.
    connect(m_l1, &QListWidget::currentRowChanged, this, &TFSystemwahl::auswahl);
    connect(m_l1, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { auswahl(m_l1->row(i)); });
    m_sysAnz = new QLabel(rechts);
    m_sysAnz->setObjectName(QStringLiteral("LSysAnz"));
    spalte->addWidget(m_l1, 1);
    spalte->addWidget(m_sysAnz);
    auto* beschreibung = new QHBoxLayout;
    m_img1 = new QLabel(rechts);
    m_img1->setObjectName(QStringLiteral("Img1"));
    m_img1->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(24, 24));
    m_img1->hide();
    m_beschreibung = new QLabel(rechts);
    m_beschreibung->setObjectName(QStringLiteral("LSysBeschreibung"));
    m_beschreibung->setWordWrap(true);
    beschreibung->addWidget(m_img1, 0, Qt::AlignTop);
    beschreibung->addWidget(m_beschreibung, 1);
    spalte->addLayout(beschreibung);

    auto* unten = new QHBoxLayout;
    spalte->addLayout(unten, 2);
    auto* tabelle = new QVBoxLayout;
    unten->addLayout(tabelle, 1);
    // G1 runs its save and export jobs in m_lauf, so they trigger the button lock set up at the
    // end of this method.
    m_g1 = new Reihenansicht(m_kontext, *m_lauf, rechts);
    m_g1->setObjectName(QStringLiteral("G1"));
    m_g1->setzeBreiten(38, 28);
    m_g1->modell()->setzeFarben(Qt::black, Qt::white);
    Reihenansicht::Dialogtitel titel;
    titel.scheinSpeichern = QStringLiteral("Als Spielschein speichern...");
    titel.textSpeichern = QStringLiteral("Als Text-/CSV-Datei speichern...");
    m_g1->setzeDialogtitel(titel);
    m_label9 = new QLabel(QStringLiteral("Anzahl Tippreihen"), rechts);
    m_label9->setObjectName(QStringLiteral("Label9"));
    m_lDatei = new QLabel(QStringLiteral("Gespeichert in:"), rechts);
    m_lDatei->setObjectName(QStringLiteral("LDatei"));
    connect(m_g1, &Reihenansicht::gespeichert, this, [this](const QString& pfad) {
        m_lDatei->setText(QStringLiteral("Gespeichert in: ") + QFileInfo(pfad).fileName());
    });
    tabelle->addWidget(m_g1, 1);
    tabelle->addWidget(m_label9);
    tabelle->addWidget(m_lDatei);

    auto* verteilung = new QGroupBox(QStringLiteral("Verteilung der Tippzahlen"), rechts);
    verteilung->setObjectName(QStringLiteral("P1"));
    auto* vLayout = new QVBoxLayout(verteilung);
    m_p1 = new Zaehlplatte(NullAnzahl::Zuerst, QSize(40, 16), QSize(40, 20), verteilung);
    vLayout->addWidget(m_p1);
    unten->addWidget(verteilung);
    // The plate starts with an empty distribution and a TR of 1.
    werteAnzeigen(Verteilung{}, 1);

    auto* knoepfe = new QGridLayout;
    auto* bilden = knopf(rechts, "BTRBilden", "Tippreihen bilden");
    auto* zeigen = knopf(rechts, "bsSkinSpeedButton5", "Verteilung anzeigen");
    auto* testen = knopf(rechts, "bsSkinSpeedButton1", "System testen");
    auto* speichern = knopf(rechts, "BSpeichern", "Als Spielschein s&peichern...");
    auto* csv = knopf(rechts, "BCSV", "txt-/-csv-Datei speichern...");
    auto* excel = knopf(rechts, "bsSkinSpeedButton6", "Excel- Export");
    auto* zumFilter = knopf(rechts, "BFilter", "Tippreihen    zum Filtern");
    auto* schliessen = knopf(rechts, "bsSkinSpeedButton3", "Sch&ließen");
    knoepfe->addWidget(bilden, 0, 0);
    knoepfe->addWidget(zeigen, 0, 1);
    knoepfe->addWidget(testen, 0, 2);
    knoepfe->addWidget(speichern, 1, 0);
    knoepfe->addWidget(csv, 1, 1);
    knoepfe->addWidget(excel, 1, 2);
    knoepfe->addWidget(zumFilter, 2, 0);
    knoepfe->addWidget(schliessen, 2, 2);
    spalte->addLayout(knoepfe);
    // The test and filter buttons work only when their windows are available.
    testen->setEnabled(m_kontext.fenster.verfuegbar(fensternamen::kFSystemtest));
    zumFilter->setEnabled(m_kontext.fenster.verfuegbar(fensternamen::kFFilter));

    connect(bilden, &QPushButton::clicked, this, [this] { systemAnwenden(true); });
    connect(zeigen, &QPushButton::clicked, this, [this] { systemAnwenden(false); });
    connect(testen, &QPushButton::clicked, this, &TFSystemwahl::systemTesten);
    connect(speichern, &QPushButton::clicked, m_g1, &Reihenansicht::alsScheinSpeichern);
    connect(csv, &QPushButton::clicked, this, [this] {
        if (m_g1->tabelle().leer())
            m_kontext.dialoge.zeigen(this, nichtsZuSpeichern());
        else
            m_g1->textSpeichern();
    });
    connect(excel, &QPushButton::clicked, this, [this] {
        if (m_g1->tabelle().leer())
            m_kontext.dialoge.zeigen(this, nichtsZuExportieren());
        else
            m_g1->excelExportieren(QStringLiteral("Tippreihen aus System"));
    });
    connect(zumFilter, &QPushButton::clicked, this, &TFSystemwahl::zumFilter);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);

    // While a save or export of G1 runs, nothing may change or write the table.
    const QList<QWidget*> sperren = {bilden, speichern, csv, excel, zumFilter};
    // Runs when a job starts and disables every button in sperren.
    connect(m_lauf, &Hintergrundlauf::gestartet, this, [sperren] {
        for (QWidget* w : sperren) w->setEnabled(false);
    });
    connect(m_lauf, &Hintergrundlauf::beendet, this, [this, sperren] {
        for (QWidget* w : sperren) w->setEnabled(true);
        // After a job, the filter button, the last entry in sperren, goes back to its availability
        // rather than simply being enabled.
        sperren.back()->setEnabled(m_kontext.fenster.verfuegbar(fensternamen::kFFilter));
    });
    return rechts;
}

// The given pairings take precedence over the fixture list, but only while there are exactly
// kSpiele of them.
void TFSystemwahl::spielHinweiseSetzen(const QStringList& paarungen) {
    m_kitHinweise = paarungen;
    hinweiseSetzen();
}

void TFSystemwahl::hinweiseSetzen() {
    std::array<QString, kSpiele + 1> hinweise;
    const Spieltag& tag = m_kontext.zustand.spieltag();
    // Hints come from the stored pairings if there are exactly kSpiele, else from the loaded
    // fixture list as "Heim : Gast", else they stay empty, which removes every tooltip; a list of
    // kSpiele − 1 pairings is ignored.
    if (m_kitHinweise.size() == kSpiele) {
        for (int n = 1; n <= kSpiele; ++n) hinweise[static_cast<std::size_t>(n)] = m_kitHinweise[n - 1];
    } else if (tag.SpielplanGeladen()) {
        const Spielplan& plan = tag.plan();
        for (int n = 1; n <= kSpiele; ++n)
            hinweise[static_cast<std::size_t>(n)] = QString::fromStdString(
                plan.Heim[static_cast<std::size_t>(n)] + " : " + plan.Gast[static_cast<std::size_t>(n)]);
    }
    m_zahlen->setzeHinweise(hinweise);
}

void TFSystemwahl::tippsPerSystem(Zahlenmenge wahl, Zahlenmenge bank) {
    Zahlenmenge spiele;
    // The full set 1..kSpiele is used to drop numbers that are not on the plate.
    for (int n = 1; n <= kSpiele; ++n) spiele.einfuegen(n);
    bank = bank.schnitt(spiele);
    // Bank numbers are taken out of the chosen set: wahl {1,2,3} with bank {3,4} gives wahl {1,2}
    // and bank {3,4}.
    wahl = wahl.schnitt(spiele).ohne(bank);
    m_pool = {wahl, bank};
    // Every number that is neither chosen nor bank counts as excluded: 10 chosen and 3 bank
    // numbers leave kSpiele − 13.
    const int ausgeschlossen = kSpiele - wahl.groesse() - bank.groesse();
    m_zahlen->poolZeigen(wahl, bank);
    hinweiseSetzen();
    // The filter is opened for the new pool before the bar is redrawn, so the bar shows the state
    // the filter set for it.
    m_filter.poolOeffnen(ausgeschlossen, bank.groesse());
    m_leiste->anzeigen();
    m_pOut->setText(QString::number(ausgeschlossen));
    m_pwz2->setText(QString::number(wahl.groesse()));
    m_pbz3->setText(QString::number(bank.groesse()));
    // Both panels lose any colour from an earlier choice; auswahl colours them again once a system
    // is picked.
    panelFaerben(m_pwz2, Poolvergleich::Anders);
    panelFaerben(m_pbz3, Poolvergleich::Anders);
    // The matching systems are listed at once, and the distribution plate is cleared.
    filtern();
    werteAnzeigen(Verteilung{}, 1);
    // When the window manager's zeigen returns false, the window shows and raises itself.
    if (!m_kontext.fenster.zeigen(fensternamen::kFSystemwahl)) {
        show();
        raise();
    }
}

void TFSystemwahl::filtern() {
    // The list is hidden while it is rebuilt, and its signals are blocked during the clear and the
    // fill, so currentRowChanged never calls auswahl on a half-built list.
    m_img1->hide();
    m_l1->hide();
    {
        const QSignalBlocker b(m_l1);
        m_l1->clear();
    }
    // Rebuilt together with the items: index i holds the catalogue position of list row i.
    m_listenPositionen.clear();
    const Systemliste liste = m_filter.filtern(m_kontext.zustand.katalog());
    // The bar is redrawn after filtering, showing whatever state the filter holds then.
    m_leiste->anzeigen();
    {
        const QSignalBlocker b(m_l1);
        for (const Systemlistenzeile& z : liste.zeilen) {
            m_l1->addItem(QString::fromStdString(z.zeile));
            m_listenPositionen.push_back(z.position);
        }
        // No row is current after the rebuild, so nothing is picked until the user clicks.
        m_l1->setCurrentRow(-1);
    }
    m_l1->show();
    m_sysAnz->setText(QString::fromStdString(liste.LSysAnz));
}

bool TFSystemwahl::eventFilter(QObject* o, QEvent* e) {
    // A click into the list before any system is listed.
    if (o == m_l1->viewport() && e->type() == QEvent::MouseButtonPress && m_l1->count() == 0) {
        // Shows the message and consumes the press, so the empty list does nothing more with it.
        m_kontext.dialoge.zeigen(this, keinSystemGelistet());
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void TFSystemwahl::auswahl(int zeile) {
    // An empty list means no system can be picked, so the user gets the same message as for a
    // click into it.
    if (m_l1->count() == 0) {
        m_kontext.dialoge.zeigen(this, keinSystemGelistet());
        return;
    }
    // Rows outside the mapping, such as −1 after a clear, are ignored.
    if (zeile < 0 || zeile >= static_cast<int>(m_listenPositionen.size())) return;
    m_systemNr = m_listenPositionen[static_cast<std::size_t>(zeile)];
    const Systemkatalog& katalog = m_kontext.zustand.katalog();
    const TSysteme& s = katalog[m_systemNr];
    m_img1->show();
    m_beschreibung->setText(zeilenumbrueche(katalog.SystemBeschreibung(m_systemNr)));
    // The panels compare the system's bank count and WZ with the pool's counts.
    panelFaerben(m_pbz3, poolVergleichen(s.bankzahlen(), m_pool.BankAnzahl()));
    panelFaerben(m_pwz2, poolVergleichen(s.WZ, m_pool.WahlAnzahl()));
}

bool TFSystemwahl::systemAnwenden(bool reihen) {
    // Refused while a G1 job runs, because the table must not change during a save or export.
    if (m_lauf->laeuft()) return false;
    auto a = SystemAnwenden(m_kontext.zustand.katalog(), m_systemNr, m_pool, m_kontext.zustand.kopfReihen(),
                            reihen);
    if (!a) {
        m_kontext.dialoge.zeigen(this, a.meldung());
        return false;
    }
    // With reihen set, the rows are built and shown in G1; without it, only the distribution plate
    // is updated.
    if (reihen) {
        m_g1->hide();
        const Zahlenmenge bank = m_pool.BankMenge;
        // Cells whose number is a bank number of the pool get the light green background; any
        // other cell returns false and keeps the default colours. The bank set is captured as a
        // copy, so a later pool does not recolour the rows already shown.
        m_g1->modell()->setzeZellfarbe([bank](int zahl, QColor&, QColor& grund) {
            if (zahl < 1 || zahl > kSpiele || !bank.enthaelt(zahl)) return false;
            grund = kBankGrund;
            return true;
        });
        m_g1->ersetzen(systemReihenTabelle(a->reihen), a->TR);
        m_label9->setText(QString::fromStdString(a->tippreihenText));
        m_g1->show();
    }
    werteAnzeigen(a->verteilung, a->TR);
    return true;
}

// Copies the counts for 1..kSpiele to the plate, then styles each value label according to
// werteStil for its count and TR.
void TFSystemwahl::werteAnzeigen(const Verteilung& verteilung, std::int32_t TR) {
    Zaehlplatte::Anzahlen anzahl{};
    for (int n = 1; n <= kSpiele; ++n)
        anzahl[static_cast<std::size_t>(n)] = verteilung[static_cast<std::size_t>(n)];
    m_p1->setzeAnzahlen(anzahl);
    for (int n = 1; n <= kSpiele; ++n) {
        // This relies on the plate's value labels being named "BStatW" followed by the number.
        auto* w = m_p1->findChild<QLabel*>(QStringLiteral("BStatW%1").arg(n));
        const VerteilungsStil stil = werteStil(verteilung[static_cast<std::size_t>(n)], TR);
        // The style is also stored as text in the label's "stil" property.
        w->setProperty("stil", stil == VerteilungsStil::Hervorgehoben ? QStringLiteral("Hervorgehoben")
                               : stil == VerteilungsStil::Normal      ? QStringLiteral("Normal")
                                                                      : QStringLiteral("Fehlt"));
        switch (stil) {
        case VerteilungsStil::Hervorgehoben:
            m_p1->faerben(n, QColor(0, 230, 0));
            break;
        case VerteilungsStil::Normal:
            m_p1->faerben(n, QColor(Qt::white));
            break;
        // A number marked Fehlt gets the window background and an empty label.
        case VerteilungsStil::Fehlt:
            m_p1->faerben(n, palette().color(QPalette::Window));
            w->clear();
            break;
        }
    }
}

void TFSystemwahl::systemTesten() {
    // A negative m_systemNr means no system has been picked yet.
    if (m_systemNr < 0) {
        m_kontext.dialoge.zeigen(this, keinSystemGewaehlt());
        return;
    }
    // If the window manager does not return a TFSystemtest, nothing happens. Otherwise the test is
    // started before the window is shown.
    auto* test = qobject_cast<TFSystemtest*>(m_kontext.fenster.holen(fensternamen::kFSystemtest));
    if (!test) return;
    test->testStarten(m_systemNr, static_cast<int>(TestAufruf::Auswahl));
    m_kontext.fenster.zeigen(fensternamen::kFSystemtest);
}

void TFSystemwahl::zumFilter() {
    // If the filter window cannot be had, the rows are not passed on.
    auto* filter = qobject_cast<TFFilter*>(m_kontext.fenster.holen(fensternamen::kFFilter));
    if (!filter) return;
    const Reihentabelle& t = m_g1->tabelle();
    // An empty table is refused by the filter with its message; nothing runs then.
    filter->reihenUebernehmen(t);
    if (t.leer()) return;
    // The wizard's rows no longer feed the filter: its table is the one shown.
    if (auto* zauber = qobject_cast<TFZauber*>(m_kontext.fenster.fenster(fensternamen::kFZauber)))
        zauber->tabelleWiederZeigen();
    // The filter runs on the rows it has just taken over.
    filter->filtern();
}

void TFSystemwahl::setVisible(bool sichtbar) {
    // Sized when first shown, before the window system places it.
    if (sichtbar && !m_platziert) {
        // Set before sizing, so the start size is applied only on the first show.
        m_platziert = true;
        // Wider where the pool, the seven row columns and the count plate need it.
        const int breite = findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly)
                               ->widget()
                               ->minimumSizeHint()
                               .width() +
                           layout()->contentsMargins().left() + layout()->contentsMargins().right();
        // The start width is at least 935, or the scroll content's minimum width plus the outer
        // left and right margins if wider; the height is 720.
        fensterposition::startgroesse(this, QSize(std::max(935, breite), 720));
    }
    QWidget::setVisible(sichtbar);
}

// Writes the sliders, radio choices, "egal" boxes, slip-systems box and window position in one
// call, and shows any message that the write returns.
void TFSystemwahl::einstellungenSchreiben() {
    IniDatei ini = m_kontext.zustand.einstellungen();
    const Systemwahlfilter& f = m_filter;
    const QPoint p = fensterposition::position(this);
    m_kontext.dialoge.zeigen(
        this, ini.schreibenMehrere({IniDatei::eintrag(kSystemwahlPool, f.slider1().wert),
                                    IniDatei::eintrag(kSystemwahlGarantie, f.slider3().wert),
                                    IniDatei::eintrag(kSystemwahlReihen, f.slider4().wert),
                                    IniDatei::eintrag(kSystemwahlBank, f.slider5().wert),
                                    IniDatei::eintrag(kSystemwahlGarantieArt, static_cast<int>(f.radio3())),
                                    IniDatei::eintrag(kSystemwahlBankArt, static_cast<int>(f.radio5())),
                                    IniDatei::eintrag(kSystemwahlNurSchein, f.nurSchein()),
                                    IniDatei::eintrag(kSystemwahlPoolEgal, f.cb1()),
                                    IniDatei::eintrag(kSystemwahlGarantieEgal, f.cb3()),
                                    IniDatei::eintrag(kSystemwahlReihenEgal, f.cb4()),
                                    IniDatei::eintrag(kSystemwahlBankEgal, f.cb5()),
                                    IniDatei::eintrag(kPositionSystemwahl.links, p.x()),
                                    IniDatei::eintrag(kPositionSystemwahl.oben, p.y())}));
}

// A running G1 job is stopped and waited for, then the settings are saved; unlike the test window,
// this window accepts the close.
void TFSystemwahl::closeEvent(QCloseEvent* e) {
    if (m_lauf->laeuft()) {
        m_lauf->stoppen();
        m_lauf->warten();
    }
    einstellungenSchreiben();
    e->accept();
}

} // namespace remis
