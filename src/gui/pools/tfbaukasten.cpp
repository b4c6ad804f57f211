/*
 * Builds the kit window: a grid of match cards, rule and clear buttons for favourites, exclusions
 * and bank numbers, file buttons, and hand-over buttons. Every card click and rule button goes to
 * the core Baukasten m_kit and is followed by allesZeigen, which redraws every card and counter
 * from the kit, so the widgets hold no decision state of their own. Fixture lists are read into
 * m_plan and their tendencies into the kit; decision files are read and written through the kit's
 * einschaetzungen. The automatic decision file is read at construction and written in closeEvent.
 */
#include "pools/tfbaukasten.h"

#include "pools/tfzufall.h"
#include "systems/tfsystemwahl.h"

#include "dialoge.h"
#include "pools/tffrspiel.h"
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
#include <QList>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <filesystem>

namespace remis {

namespace {

// Help context number handed to the menu strip.
constexpr int kHilfeKontext = 1140;
// Cards per grid row: card n sits at row (n-1)/7, column (n-1)%7, so card 8 opens row 1 and card
// 15 opens row 2.
constexpr int kKartenJeZeile = 7;
// Size given at construction and again by startgroesse on the first showing.
const QSize kStandardGroesse(1046, 738);

// Sunken, bold counter label that starts at "0"; three digits plus padding keep its width steady
// as the value changes.
QLabel* zaehler(QWidget* eltern, const char* name) {
    auto* l = new QLabel(QStringLiteral("0"), eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("888")) + 12);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QCheckBox* schalter(QWidget* eltern, const char* name, const char* text, bool an) {
    auto* c = new QCheckBox(QString::fromUtf8(text), eltern);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(an);
    return c;
}

// Copies a vector of numbers into a Zahlenmenge one at a time, since the random generator's
// selection takes sets.
Zahlenmenge menge(const std::vector<int>& zahlen) {
    Zahlenmenge m;
    for (int z : zahlen) m.einfuegen(z);
    return m;
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// Order matters: both panels are built before the automatic file is read, because reading fills
// m_datei2 and allesZeigen needs every card and counter.
TFBaukasten::TFBaukasten(Kontext& kontext, QWidget* eltern)
    : QWidget(eltern, Qt::Window), m_kontext(kontext) {
    setObjectName(fensternamen::kFBaukasten);
    setWindowTitle(QString::fromUtf8(kProgrammTitel));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(menuPanel(kontext, this, fensternamen::kFBaukasten, kHilfeKontext));

    auto* inhalt = new QWidget(this);
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(5, 5, 5, 5);
    spalte->addWidget(kartenBauen(), 1);
    spalte->addWidget(steuerungBauen());
    aussen->addWidget(fensterposition::rollflaeche(inhalt), 1);
    resize(kStandardGroesse);

    const Datenordner& ordner = m_kontext.zustand.ordner();
    std::error_code ec;
    // Errors while creating the folders go to ec and are ignored, so a missing folder does not
    // stop the window; the write in closeEvent shows its own message.
    std::filesystem::create_directories(ordner.optionen(), ec);
    std::filesystem::create_directories(ordner.spielplaene(), ec);
    const auto automatisch = ordner.optionen() / kSpieltendenzenDatei;
    // Without an automatic file the kit keeps its initial state; a failed read shows its message
    // and leaves the kit as it was.
    if (std::filesystem::exists(automatisch, ec)) einstellungenEinlesen(text(automatisch.string()));
    m_datei2->clear(); // the automatic file is no file the user chose
    // Draws the cards and counters for the state just read, then enables the hand-over buttons
    // according to window availability.
    allesZeigen();
    uebergabenPruefen();
}

QWidget* TFBaukasten::kartenBauen() {
    auto* platte = new QWidget(this);
    platte->setObjectName(QStringLiteral("PSpiele"));
    auto* gitter = new QGridLayout(platte);
    gitter->setContentsMargins(0, 0, 0, 0);
    gitter->setSpacing(3);
    // Cards are numbered from 1 to match m_karten's index; slot 0 stays null.
    for (int n = 1; n <= kSpiele; ++n) {
        auto* k = new TFfrSpiel(n, platte);
        m_karten[static_cast<std::size_t>(n)] = k;
        gitter->addWidget(k, (n - 1) / kKartenJeZeile, (n - 1) % kKartenJeZeile);
        // Each card reports its own match number. The kit handles the click, and the whole window
        // is redrawn so the counters follow as well as the card.
        connect(k, &TFfrSpiel::bankGeklickt, this, [this](int nr) {
            m_kit.klickBank(nr);
            allesZeigen();
        });
        connect(k, &TFfrSpiel::favGeklickt, this, [this](int nr) {
            m_kit.klickFav(nr);
            allesZeigen();
        });
        connect(k, &TFfrSpiel::outGeklickt, this, [this](int nr) {
            m_kit.klickOut(nr);
            allesZeigen();
        });
    }
    return platte;
}

QWidget* TFBaukasten::steuerungBauen() {
    // Below the cards, from left to right: fixture list, favourites, exclusions, bank numbers,
    // decision files, hand-overs.
    auto* p = new QWidget(this);
    p->setObjectName(QStringLiteral("PSteuerung"));
    auto* zeile = new QHBoxLayout(p);
    zeile->setContentsMargins(0, 0, 0, 0);
    // Groups are appended to the row in call order, which fixes their left-to-right order.
    const auto gruppe = [&](const QString& titel) {
        auto* g = new QGroupBox(titel, p);
        zeile->addWidget(g);
        return g;
    };

    // The files: the fixture list with its tendencies and the decisions, each with its name below.
    auto* dateiGruppe = gruppe(QStringLiteral("Dateien"));
    auto* dateiGitter = new QGridLayout(dateiGruppe);
    auto* plan = knopf(p, "BOpen1", "Spielplan öffnen...", "Paarungen und Tendenzen eines Spielplans laden");
    connect(plan, &QPushButton::clicked, this, &TFBaukasten::spielplanOeffnen);
    auto* speichern = knopf(p, "BSave", "Speichern...", "Die Einschätzungen in eine Datei speichern");
    auto* oeffnen = knopf(p, "BOpen2", "Öffnen...", "Einschätzungen aus einer Datei laden");
    m_datei1 = new KuerzendesLabel(dateiGruppe);
    m_datei1->setObjectName(QStringLiteral("LDatei1"));
    m_datei2 = new KuerzendesLabel(dateiGruppe);
    m_datei2->setObjectName(QStringLiteral("LDatei2"));
    // The fixture button and its file name span both columns; the two decision buttons share row
    // 2, with their file name below.
    dateiGitter->addWidget(plan, 0, 0, 1, 2);
    dateiGitter->addWidget(m_datei1, 1, 0, 1, 2);
    dateiGitter->addWidget(speichern, 2, 0);
    dateiGitter->addWidget(oeffnen, 2, 1);
    dateiGitter->addWidget(m_datei2, 3, 0, 1, 2);

    // One group per kind: rule switches with their counters and undo buttons, the button that
    // applies the checked rules with the kind's total and the button that clears the kind.
    const auto regelGruppe = [&](const QString& titel, QCheckBox* r1, QCheckBox* r2, QPushButton* anwenden,
                                 QLabel* z1, QLabel* z2, QLabel* summe, QPushButton* del1, QPushButton* del2,
                                 QPushButton* alle) {
        auto* gitter = new QGridLayout(gruppe(titel));
        gitter->addWidget(r1, 0, 0);
        gitter->addWidget(z1, 0, 1);
        gitter->addWidget(del1, 0, 2);
        gitter->addWidget(r2, 1, 0);
        gitter->addWidget(z2, 1, 1);
        gitter->addWidget(del2, 1, 2);
        gitter->addWidget(anwenden, 2, 0);
        gitter->addWidget(summe, 2, 1);
        gitter->addWidget(alle, 2, 2);
    };

    // Initial switch states: one favourite rule and one exclusion rule start checked.
    m_fav1 = schalter(p, "cbFav1", "1 gleich 2", true);
    m_fav2 = schalter(p, "cbFav2", "0 größer 3", false);
    m_pFav1 = zaehler(p, "PFav1");
    m_pFav2 = zaehler(p, "PFav2");
    m_pFav = zaehler(p, "PFav");
    auto* favSetzen = knopf(p, "BFavSetzen", "Favoriten setzen");
    auto* fav1Del = knopf(p, "BFav1Del", "Löschen", "Die Favoriten der Regel \"1 gleich 2\" zurücknehmen");
    auto* fav2Del = knopf(p, "BFav2Del", "Löschen", "Die Favoriten der Regel \"0 größer 3\" zurücknehmen");
    auto* favDel = knopf(p, "BFavDel", "Alle löschen", "Alle Favoriten löschen");
    regelGruppe(QStringLiteral("Favoriten"), m_fav1, m_fav2, favSetzen, m_pFav1, m_pFav2, m_pFav, fav1Del,
                fav2Del, favDel);

    m_out1 = schalter(p, "cbOut1", "0 kleiner 3", true);
    m_out2 = schalter(p, "cbOut2", "1 oder 2  > 4", false);
    m_pOut1 = zaehler(p, "POut1");
    m_pOut2 = zaehler(p, "POut2");
    m_pOut = zaehler(p, "POut");
    auto* outSetzen = knopf(p, "BOut", "Ausschlüsse setzen");
    auto* out1Del = knopf(p, "BOut1Del", "Löschen", "Die Ausschlüsse der Regel \"0 kleiner 3\" zurücknehmen");
    auto* out2Del =
        knopf(p, "BOut2Del", "Löschen", "Die Ausschlüsse der Regel \"1 oder 2  > 4\" zurücknehmen");
    auto* outDel = knopf(p, "BOutDel", "Alle löschen", "Alle Ausschlüsse löschen");
    regelGruppe(QStringLiteral("Ausschlüsse"), m_out1, m_out2, outSetzen, m_pOut1, m_pOut2, m_pOut, out1Del,
                out2Del, outDel);

    auto* bank = gruppe(QStringLiteral("Bankzahlen"));
    auto* bankGitter = new QGridLayout(bank);
    m_pBZEin = zaehler(p, "PBZEin");
    auto* bzDel = knopf(p, "BBZDel", "Alle löschen", "Alle Bankzahlen löschen");
    auto* alles = knopf(p, "BAllesDel", "Alle Entscheidungen\nlöschen");
    bankGitter->addWidget(new QLabel(QStringLiteral("Anzahl:"), bank), 0, 0);
    bankGitter->addWidget(m_pBZEin, 0, 1);
    bankGitter->addWidget(bzDel, 1, 0, 1, 2);
    bankGitter->addWidget(alles, 2, 0, 1, 2);

    auto* weiter = gruppe(QStringLiteral("Übergabe"));
    auto* weiterSpalte = new QVBoxLayout(weiter);
    m_zufall = knopf(p, "BZufall", "Zufalls- gestützt", "Die Auswahl an den Zufallsgenerator übergeben");
    m_system = knopf(p, "BSystem", "Tipps per System", "Die Auswahl an die Systemauswahl übergeben");
    auto* schliessen = knopf(p, "BClose", "Sch&ließen");
    weiterSpalte->addWidget(m_zufall);
    weiterSpalte->addWidget(m_system);
    weiterSpalte->addStretch(1);
    weiterSpalte->addWidget(schliessen);
    zeile->addStretch(1);
    // Runs after all groups exist and gives each group's layout the same tight margins and
    // spacing; every group received a layout above, so layout() is not null here.
    for (QGroupBox* g : p->findChildren<QGroupBox*>()) {
        g->layout()->setContentsMargins(6, 2, 6, 4);
        g->layout()->setSpacing(4);
    }

    // Wraps an action so that the window is redrawn after it runs; the returned lambda holds its
    // own copy of the action and stays valid after this function returns.
    const auto nachher = [this](auto aktion) {
        return [this, aktion] {
            aktion();
            allesZeigen();
        };
    };
    connect(favSetzen, &QPushButton::clicked, this,
            nachher([this] { m_kit.favRegelnAnwenden(m_fav1->isChecked(), m_fav2->isChecked()); }));
    connect(outSetzen, &QPushButton::clicked, this,
            nachher([this] { m_kit.outRegelnAnwenden(m_out1->isChecked(), m_out2->isChecked()); }));
    // Undoing a rule also turns its switch off.
    const auto regelDel = [this, &nachher](Regel r, QCheckBox* regelSchalter) {
        return nachher([this, r, regelSchalter] {
            m_kit.regelLoeschen(r);
            regelSchalter->setChecked(false);
        });
    };
    // Each undo button is bound to its rule and switch. regelDel itself is used only during this
    // call; the returned handlers own their copies.
    connect(fav1Del, &QPushButton::clicked, this, regelDel(Regel::Fav1, m_fav1));
    connect(fav2Del, &QPushButton::clicked, this, regelDel(Regel::Fav2, m_fav2));
    connect(out1Del, &QPushButton::clicked, this, regelDel(Regel::Out1, m_out1));
    connect(out2Del, &QPushButton::clicked, this, regelDel(Regel::Out2, m_out2));
    connect(favDel, &QPushButton::clicked, this,
            nachher([this] { m_kit.artLoeschen(Entscheidungsart::Fav); }));
    connect(outDel, &QPushButton::clicked, this,
            nachher([this] { m_kit.artLoeschen(Entscheidungsart::Out); }));
    connect(bzDel, &QPushButton::clicked, this,
            nachher([this] { m_kit.artLoeschen(Entscheidungsart::Bank); }));
    // Clearing all decisions goes through alleLoeschen; unlike the single-rule undo buttons, this
    // leaves the rule switches as they are.
    connect(alles, &QPushButton::clicked, this, nachher([this] { m_kit.alleLoeschen(); }));
    connect(speichern, &QPushButton::clicked, this, &TFBaukasten::einschaetzungenSpeichern);
    connect(oeffnen, &QPushButton::clicked, this, &TFBaukasten::einschaetzungenOeffnen);
    connect(m_zufall, &QPushButton::clicked, this, &TFBaukasten::zufallUebergeben);
    connect(m_system, &QPushButton::clicked, this, &TFBaukasten::systemUebergeben);
    // Closing goes through close(), so closeEvent writes the automatic file as it does for any
    // other close.
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);

    return p;
}

// Each card gets its origin and its decision from the kit, both indexed by match number; all
// counters come from one zaehler snapshot.
void TFBaukasten::allesZeigen() {
    for (int n = 1; n <= kSpiele; ++n)
        karte(n)->anzeigen(m_kit.herkunft(n), m_kit.einschaetzungen()[static_cast<std::size_t>(n)]);
    const Baukastenzaehler z = m_kit.zaehler();
    m_pBZEin->setNum(z.PBZEin);
    m_pFav1->setNum(z.PFav1);
    m_pFav2->setNum(z.PFav2);
    m_pFav->setNum(z.PFav);
    m_pOut1->setNum(z.POut1);
    m_pOut2->setNum(z.POut2);
    m_pOut->setNum(z.POut);
}

void TFBaukasten::uebergabenPruefen() {
    // The hand-over buttons lead nowhere while the window they feed is not part of the program.
    m_zufall->setEnabled(m_kontext.fenster.verfuegbar(fensternamen::kFZufall));
    m_system->setEnabled(m_kontext.fenster.verfuegbar(fensternamen::kFSystemwahl));
}

void TFBaukasten::spielplanEinlesen(const QString& pfad) {
    // spielplanLesen also receives the current plan. On failure its message is shown, and m_plan,
    // the cards and the kit stay unchanged.
    const auto plan = spielplanLesen(pfadVon(pfad), m_plan);
    if (!plan) {
        m_kontext.dialoge.zeigen(this, plan.meldung());
        return;
    }
    m_plan = *plan;
    // The label shows only the file name; the tooltip keeps the full path.
    m_datei1->setText(QFileInfo(pfad).fileName());
    m_datei1->setToolTip(pfad);
    QStringList hinweise;
    for (int n = 1; n <= kSpiele; ++n) {
        const auto i = static_cast<std::size_t>(n);
        karte(n)->paarungZeigen(text(m_plan.Heim[i]), text(m_plan.Gast[i]));
        // Builds one "Heim : Gast" hint per match, in match order, for the system selection
        // window.
        hinweise << text(m_plan.Heim[i]) + QStringLiteral(" : ") + text(m_plan.Gast[i]);
    }
    // The tendencies go into the kit, which returns the match numbers it could not read;
    // tendenzMeldung turns these into the message shown at the end.
    const std::vector<int> unlesbar = m_kit.tendenzenUebernehmen(m_plan);
    allesZeigen();
    // The hints reach the system selection only when fenster() returns a TFSystemwahl.
    if (auto* system = qobject_cast<TFSystemwahl*>(m_kontext.fenster.fenster(fensternamen::kFSystemwahl)))
        system->spielHinweiseSetzen(hinweise);
    m_kontext.dialoge.zeigen(this, tendenzMeldung(unlesbar));
}

void TFBaukasten::einstellungenEinlesen(const QString& pfad) {
    const auto gelesen = einschaetzungenLesen(pfadVon(pfad));
    if (!gelesen) {
        m_kontext.dialoge.zeigen(this, gelesen.meldung());
        return;
    }
    // The kit takes over the decisions read; the file label changes only after a successful read.
    m_kit.einlesen(*gelesen);
    m_datei2->setText(QFileInfo(pfad).fileName());
    m_datei2->setToolTip(pfad);
    allesZeigen();
}

void TFBaukasten::spielplanOeffnen() {
    Dialoge::DateiWahl wahl =
        dateiWahlIn(m_kontext.zustand.ordner().spielplaene(), QStringLiteral("Spielplan öffnen"),
                    QStringLiteral("Spielplan|*.sp45"), QStringLiteral("sp45"));
    // Only the first chosen path is used; an empty list reads nothing.
    const QStringList gewaehlt = m_kontext.dialoge.dateienOeffnen(this, wahl, false);
    if (!gewaehlt.isEmpty()) spielplanEinlesen(gewaehlt.front());
}

void TFBaukasten::einschaetzungenSpeichern() {
    Dialoge::DateiWahl wahl =
        dateiWahlIn(m_kontext.zustand.ordner().optionen(), QStringLiteral("Einschätzungen speichern"),
                    QStringLiteral("Datei mit Einschätzungen|*.sptd"), QStringLiteral("sptd"));
    const QString pfad = m_kontext.dialoge.dateiSpeichern(this, wahl);
    // An empty path means no file was chosen, and nothing is written.
    if (pfad.isEmpty()) return;
    // Any message from writing counts as a failure: it is shown, and the file label keeps its
    // previous name.
    if (const Meldung m = einschaetzungenSchreiben(pfadVon(pfad), m_kit.einschaetzungen())) {
        m_kontext.dialoge.zeigen(this, m);
        return;
    }
    m_datei2->setText(QFileInfo(pfad).fileName());
    m_datei2->setToolTip(pfad);
}

void TFBaukasten::einschaetzungenOeffnen() {
    Dialoge::DateiWahl wahl =
        dateiWahlIn(m_kontext.zustand.ordner().optionen(), QStringLiteral("Einschätzungen öffnen"),
                    QStringLiteral("Datei mit Einschätzungen|*.sptd"), QStringLiteral("sptd"));
    const QStringList gewaehlt = m_kontext.dialoge.dateienOeffnen(this, wahl, false);
    if (!gewaehlt.isEmpty()) einstellungenEinlesen(gewaehlt.front());
}

void TFBaukasten::zufallUebergeben() {
    // When holen gives no window, or one that is not a TFZufall, nothing is handed over.
    auto* zufall = qobject_cast<TFZufall*>(m_kontext.fenster.holen(fensternamen::kFZufall));
    if (!zufall) return;
    const Zufallsuebergabe u = m_kit.zufallsuebergabe();
    // The generator clears its lists first and applies its own limits and messages.
    Zufallsauswahl a;
    // Bank numbers, favourites and exclusions are each converted from the kit's vectors into sets.
    a.bank = menge(u.bank);
    a.favoriten = menge(u.fav);
    a.ausschluss = menge(u.out);
    zufall->auswahlUebernehmen(a);
    m_kontext.fenster.zeigen(fensternamen::kFZufall);
}

void TFBaukasten::systemUebergeben() {
    // The kit may refuse the hand-over with a message. This is checked before the system window is
    // fetched, so a refusal never opens that window.
    const auto u = m_kit.systemuebergabe();
    if (!u) {
        m_kontext.dialoge.zeigen(this, u.meldung());
        return;
    }
    auto* system = qobject_cast<TFSystemwahl*>(m_kontext.fenster.holen(fensternamen::kFSystemwahl));
    if (!system) return;
    system->tippsPerSystem(u->wahl, u->bank);
    m_kontext.fenster.zeigen(fensternamen::kFSystemwahl);
}

void TFBaukasten::setVisible(bool sichtbar) {
    // Sized and placed before the window system shows it (the menu bar exists by then).
    if (sichtbar && !isVisible()) {
        // The start size applies only on the first showing; later showings keep the size the user
        // left, while the stored position is applied on every showing.
        if (!m_platziert) fensterposition::startgroesse(this, kStandardGroesse);
        m_platziert = true;
        fensterposition::laden(this, m_kontext.zustand.einstellungen(), kPositionBaukasten);
        // Availability of the target windows is checked again on each showing.
        uebergabenPruefen();
    }
    QWidget::setVisible(sichtbar);
}

void TFBaukasten::closeEvent(QCloseEvent* e) {
    // Every close writes the decisions to the automatic file and passes the write's message to
    // zeigen.
    const auto pfad = m_kontext.zustand.ordner().optionen() / kSpieltendenzenDatei;
    m_kontext.dialoge.zeigen(this, einschaetzungenSchreiben(pfad, m_kit.einschaetzungen()));
    // The position is saved only while the window is visible, so closing a hidden window leaves
    // the stored position as it was.
    if (isVisible()) {
        IniDatei ini = m_kontext.zustand.einstellungen();
        m_kontext.dialoge.zeigen(this, fensterposition::speichern(this, ini, kPositionBaukasten));
    }
    // The close is always accepted, even when a write reported a message.
    e->accept();
}

} // namespace remis
