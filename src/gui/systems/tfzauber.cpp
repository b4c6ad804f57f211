/*
 * Builds the window where a number pool is marked, a system from the catalogue or a full system is
 * chosen, and the resulting rows are shown and passed on. Every control reports its change to
 * `m_zauber`, and `anzeigen` then redraws the buttons, counters and combos from that state. The
 * system list is rebuilt only when pool size or bank count differ from the values last listed.
 * Rows go into the table `g1` through `reihenZeigen`; a full system flagged `imKopf` goes only
 * into the program state's `kopfReihen`, with the table hidden behind `Label13`. While the
 * background job `m_lauf` runs, the job and table buttons are locked, and closing only hides the
 * window.
 */
#include "systems/tfzauber.h"

#include "systems/tfsystemtest.h"

#include "common/text.h"
#include "dialoge.h"
#include "pools/filter.h"
#include "pools/hintergrundlauf.h"
#include "pools/reihenansicht.h"
#include "pools/tffilter.h"
#include "pools/tfstat1.h"
#include "settings/einstellungen.h"
#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "shell/fensterposition.h"
#include "shell/fensterverwaltung.h"
#include "shell/tffrmenu.h"
#include "state/programmzustand.h"
#include "systems/testaufruf.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace remis {

namespace {

// Help context handed to the menu bar built in the constructor.
constexpr int kHilfeKontext = 1280;

// Bold value label; the object name lets `findChild` and style sheets reach it.
QLabel* wertLabel(QWidget* eltern, const char* name, const QString& text = {}) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

// A `knopf` with empty text that shows a standard icon from the parent's style, so `tipp` is the
// button's only text.
QPushButton* symbolKnopf(QWidget* eltern, const char* name, QStyle::StandardPixmap bild, const char* tipp) {
    auto* b = knopf(eltern, name, "", tipp);
    b->setIcon(eltern->style()->standardIcon(bild));
    return b;
}

// The three looks of a number button.
QString zahlStil(ZauberZahl z) {
    // `Normal` breaks out to the shared plain style, so every enumerator gets a return value and
    // the compiler can flag a missing case.
    switch (z) {
    case ZauberZahl::Gewaehlt:
        return QStringLiteral("background-color: #FFD54F; font-weight: bold;");
    case ZauberZahl::Bank:
        return QStringLiteral("background-color: #66BB6A; color: white; font-weight: bold;");
    case ZauberZahl::Normal:
        break;
    }
    return QStringLiteral("font-weight: bold;");
}

// Item `i` holds `von + i` as both text and data. With `von` = `kZauberPoolMin`, index 3 holds
// `kZauberPoolMin + 3`, which is why `anzeigen` selects by value minus `von`.
void zahlenFuellen(QComboBox* c, int von, int bis) {
    for (int n = von; n <= bis; ++n) c->addItem(QString::number(n), n);
}

} // namespace

// `m_lauf` is created in the initializer list because `m_g1` and the lock connections below need
// it.
TFZauber::TFZauber(Kontext& kontext, QWidget* eltern)
    : QWidget(eltern, Qt::Window), m_kontext(kontext), m_lauf(new Hintergrundlauf(this)) {
    setObjectName(fensternamen::kFZauber);
    setWindowTitle(QString::fromUtf8(kProgrammTitel));
    setToolTip(QStringLiteral(
        "Tippreihen über Systeme mit Gewinngarantie oder als Grundlage für`s Filtern erstellen."));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(4, 0, 4, 4);
    auto* pMenu = new QWidget(this);
    pMenu->setObjectName(QStringLiteral("PMenu"));
    auto* menuZeile = new QHBoxLayout(pMenu);
    menuZeile->setContentsMargins(0, 0, 0, 0);
    // The menu bar receives this window, its name, the help context and the names of the buttons
    // it is to offer.
    menuZeile->addWidget(
        new TFfrMenu(kontext, this, fensternamen::kFZauber, kHilfeKontext,
                     {QStringLiteral("BFMain"), QStringLiteral("BFZufall"), QStringLiteral("BFGZEingabe"),
                      QStringLiteral("BFEingabeSys"), QStringLiteral("BFKal")}));
    aussen->addWidget(pMenu);

    // `g1` must exist before `baueReihen` runs, because that method puts it into its column and
    // hands it the file label.
    m_g1 = new Reihenansicht(kontext, *m_lauf, this);
    m_g1->setObjectName(QStringLiteral("g1"));
    m_g1->setzeBreiten(45, 40);

    auto* mitte = new QHBoxLayout;
    aussen->addLayout(mitte, 1);
    auto* links = new QVBoxLayout;
    // The two builders create every control that `anzeigen` touches, so they must run before the
    // first `anzeigen` below.
    links->addWidget(bauePool());
    links->addWidget(baueSysteme());
    links->addStretch(1);
    mitte->addLayout(links);
    mitte->addWidget(baueReihen(), 1);

    // Settings, the shuffle list (core) and the systems for 24 and 0.
    const IniDatei ini = m_kontext.zustand.einstellungen();
    // The stored value replaces the design value `true`.
    m_keineBZ->setChecked(ini.lesen(kZauberKeineBZ));
    // `setChecked` emits `toggled` only on a real change, so when the stored value equals the
    // design value `m_zauber` would not hear of it; this call sets it either way.
    m_zauber.setzeKeineBZ(m_keineBZ->isChecked());
    // The first redraw brings the buttons, counters, combos and system list in line with
    // `m_zauber`.
    anzeigen();

    // Buttons that start a job or change the table wait while one runs.
    const QList<QWidget*> sperren = {m_bilden,
                                     findChild<QWidget*>(QStringLiteral("BVoll")),
                                     findChild<QWidget*>(QStringLiteral("bsSkinSpeedButton5")),
                                     findChild<QWidget*>(QStringLiteral("bsSkinSpeedButton7")),
                                     findChild<QWidget*>(QStringLiteral("BSortier")),
                                     findChild<QWidget*>(QStringLiteral("bsSkinSpeedButton3")),
                                     findChild<QWidget*>(QStringLiteral("bsSkinSpeedButton4")),
                                     findChild<QWidget*>(QStringLiteral("bsSkinSpeedButton6"))};
    connect(m_lauf, &Hintergrundlauf::gestartet, this, [sperren] {
        for (QWidget* w : sperren) w->setEnabled(false);
    });
    // After the lock is lifted, `anzeigen` sets `Tippreihen bilden` again, so it stays disabled
    // when no system is listed instead of being switched on with the rest.
    connect(m_lauf, &Hintergrundlauf::beendet, this, [this, sperren] {
        for (QWidget* w : sperren) w->setEnabled(true);
        anzeigen(); // the system buttons follow the list again
    });

    // Client height 746 below nothing but the layouts' needs; placed as stored.
    layout()->activate();
    // The window opens at least 1000 by 746, or larger if the layouts need it; the stored position
    // read next may then move or resize it.
    resize(std::max(1000, minimumSizeHint().width()), std::max(746, minimumSizeHint().height()));
    fensterposition::laden(this, ini, kPositionZauber);
}

// Stops the job and waits for it to end before the child widgets are destroyed, among them `g1`,
// which was given a reference to the job.
TFZauber::~TFZauber() {
    m_lauf->stoppen();
    m_lauf->warten();
}

// Number buttons sit six to a row: number 1 goes to row 0, column 0; number 7 to row 1, column 0;
// number 12 to row 1, column 5.
QWidget* TFZauber::bauePool() {
    auto* p = new QGroupBox(QStringLiteral("Zahlenpool"), this);
    p->setObjectName(QStringLiteral("PPool"));
    auto* spalte = new QVBoxLayout(p);
    auto* gitter = new QGridLayout;
    gitter->setSpacing(1);
    gitter->setContentsMargins(10, 10, 10, 10);
    for (int n = 1; n <= kSpiele; ++n) {
        auto* b = new QPushButton(QString::number(n), p);
        b->setObjectName(QStringLiteral("lotti%1").arg(n));
        b->setMinimumSize(45, 30);
        QFont f = b->font();
        f.setPointSize(8);
        f.setBold(true);
        b->setFont(f);
        // With tab focus only, a mouse click does not move the keyboard focus onto the button.
        b->setFocusPolicy(Qt::TabFocus);
        gitter->addWidget(b, (n - 1) / 6, (n - 1) % 6);
        // A click changes the number's state in `m_zauber`; the full redraw then refreshes every
        // button and both counters, since the pool and bank counts follow from it.
        connect(b, &QPushButton::clicked, this, [this, n] {
            m_zauber.klick(n);
            anzeigen();
        });
        // `m_zahlen` is indexed by the number itself, from 1 up to `kSpiele`.
        m_zahlen[static_cast<std::size_t>(n)] = b;
    }
    spalte->addLayout(gitter);

    m_keineBZ = new QCheckBox(QStringLiteral("Keine BZ-Wahl"), p);
    m_keineBZ->setObjectName(QStringLiteral("cbKeineBZ"));
    // Design value; the constructor then replaces it with the stored setting.
    m_keineBZ->setChecked(true);
    // Only `m_zauber` learns of the change; nothing on screen depends on it directly, so no redraw
    // follows.
    connect(m_keineBZ, &QCheckBox::toggled, this, [this](bool an) { m_zauber.setzeKeineBZ(an); });
    auto* zaehler = new QGridLayout;
    m_pAnz = wertLabel(p, "PAnz", QStringLiteral("0"));
    m_lbzAnz = wertLabel(p, "LBZAnz", QStringLiteral("0"));
    zaehler->addWidget(m_keineBZ, 0, 0, 1, 2);
    zaehler->addWidget(new QLabel(QStringLiteral("Poolgröße:"), p), 1, 0);
    zaehler->addWidget(m_pAnz, 1, 1);
    zaehler->addWidget(new QLabel(QStringLiteral("Bankzahlen:"), p), 2, 0);
    zaehler->addWidget(m_lbzAnz, 2, 1);
    spalte->addLayout(zaehler);

    auto* knoepfe = new QHBoxLayout;
    auto* leeren = symbolKnopf(p, "BG2Del", QStyle::SP_DialogResetButton, "Pool leeren");
    auto* alle = symbolKnopf(p, "bsSkinSpeedButton1", QStyle::SP_DialogYesButton, "Alle 45 Zahlen wählen");
    auto* speichern = symbolKnopf(p, "BSave", QStyle::SP_DialogSaveButton, "Pool speichern");
    m_oeffnen = symbolKnopf(p, "BOpen", QStyle::SP_DialogOpenButton, "Gespeicherten Pool laden");
    // Enabled only when a saved pool file exists now. Saving enables it, and a load that finds no
    // file disables it again.
    m_oeffnen->setEnabled(std::filesystem::exists(poolDatei()));
    knoepfe->addWidget(leeren);
    knoepfe->addWidget(alle);
    knoepfe->addWidget(speichern);
    knoepfe->addWidget(m_oeffnen);
    knoepfe->addStretch(1);
    spalte->addLayout(knoepfe);
    connect(leeren, &QPushButton::clicked, this, [this] {
        m_zauber.leeren();
        anzeigen();
    });
    connect(alle, &QPushButton::clicked, this, [this] {
        m_zauber.alle();
        anzeigen();
    });
    connect(speichern, &QPushButton::clicked, this, &TFZauber::poolSpeichern);
    connect(m_oeffnen, &QPushButton::clicked, this, &TFZauber::poolLaden);

    auto* paste = knopf(p, "BPaste", "Zahlen aus Zwischenablage");
    connect(paste, &QPushButton::clicked, this, &TFZauber::einfuegen);
    spalte->addWidget(paste);
    auto* zufallZeile = new QHBoxLayout;
    auto* zufall = knopf(p, "BZufall", "Zufall");
    m_comboZuf = new QComboBox(p);
    m_comboZuf->setObjectName(QStringLiteral("ComboZuf"));
    zahlenFuellen(m_comboZuf, kZauberPoolMin, kZauberPoolMax);
    // Preselects 24, since index equals value minus `kZauberPoolMin`.
    m_comboZuf->setCurrentIndex(24 - kZauberPoolMin);
    // Only the amount for the next random draw is stored; `anzeigen` never sets this combo, so no
    // redraw is needed.
    connect(m_comboZuf, &QComboBox::currentIndexChanged, this,
            [this] { m_zauber.setzeComboZuf(m_comboZuf->currentData().toInt()); });
    // The draw uses the program state's shared random source, and the redraw shows the new pool.
    connect(zufall, &QPushButton::clicked, this, [this] {
        m_zauber.zufall(m_kontext.zustand.zufall());
        anzeigen();
    });
    zufallZeile->addWidget(zufall);
    zufallZeile->addWidget(m_comboZuf);
    zufallZeile->addWidget(new QLabel(QStringLiteral("Zufallszahlen"), p));
    zufallZeile->addStretch(1);
    spalte->addLayout(zufallZeile);
    return p;
}

QWidget* TFZauber::baueSysteme() {
    auto* p = new QGroupBox(QStringLiteral("Systeme"), this);
    p->setObjectName(QStringLiteral("PSysteme"));
    auto* gitter = new QGridLayout(p);
    m_comboWZ = new QComboBox(p);
    m_comboWZ->setObjectName(QStringLiteral("ComboWZ"));
    zahlenFuellen(m_comboWZ, kZauberPoolMin, kZauberPoolMax);
    m_comboBZ = new QComboBox(p);
    m_comboBZ->setObjectName(QStringLiteral("ComboBZ"));
    // The bank combo starts at 0, so its index equals its value, and `anzeigen` selects it by
    // `comboBZ()` without an offset.
    zahlenFuellen(m_comboBZ, 0, kZauberBankMax);
    m_bzText = new QLabel(QStringLiteral("Bankzahlen"), p);
    m_bzText->setObjectName(QStringLiteral("LBankzahlen"));
    gitter->addWidget(new QLabel(QStringLiteral("Poolgröße"), p), 0, 0);
    gitter->addWidget(m_comboWZ, 0, 1);
    gitter->addWidget(new QLabel(QStringLiteral("davon"), p), 0, 2);
    gitter->addWidget(m_comboBZ, 0, 3);
    gitter->addWidget(m_bzText, 0, 4);
    // Changing pool size or bank count changes the listed values, so the redraw rebuilds the
    // system list.
    connect(m_comboWZ, &QComboBox::currentIndexChanged, this, [this] {
        m_zauber.setzeComboWZ(m_comboWZ->currentData().toInt());
        anzeigen();
    });
    connect(m_comboBZ, &QComboBox::currentIndexChanged, this, [this] {
        m_zauber.setzeComboBZ(m_comboBZ->currentData().toInt());
        anzeigen();
    });
    gitter->addWidget(new QLabel(QStringLiteral("Systeme (* = Spielschein-Systeme)"), p), 1, 0, 1, 5);
    m_comboSys = new QComboBox(p);
    m_comboSys->setObjectName(QStringLiteral("ComboSys"));
    m_comboSys->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    gitter->addWidget(m_comboSys, 2, 0, 1, 5);
    // Kept as a member because `anzeigen` decides whether it is enabled.
    m_bilden = knopf(p, "bsSkinSpeedButton2", "Tippreihen bilden");
    m_testen = knopf(p, "BTesten", "System testen");
    connect(m_bilden, &QPushButton::clicked, this, &TFZauber::systemReihenBilden);
    connect(m_testen, &QPushButton::clicked, this, &TFZauber::systemTesten);
    auto* sysKnoepfe = new QHBoxLayout;
    sysKnoepfe->addWidget(m_bilden);
    sysKnoepfe->addWidget(m_testen);
    gitter->addLayout(sysKnoepfe, 3, 0, 1, 5);

    m_spVoll = new QSpinBox(p);
    m_spVoll->setObjectName(QStringLiteral("spVoll"));
    m_spVoll->setRange(kZauberVollMin, kZauberVollMax);
    // Design value of the full system's number count.
    m_spVoll->setValue(24);
    m_lKombi = wertLabel(p, "LKombi");
    // The row count text follows the spin box at once; `anzeigen` also writes it after any other
    // change.
    connect(m_spVoll, &QSpinBox::valueChanged, this, [this](int n) {
        m_zauber.setzeSpVoll(n);
        m_lKombi->setText(QString::fromStdString(zauberKombiText(m_zauber.spVoll())));
    });
    // Not a member; the constructor finds it by its object name to lock it during a job.
    auto* voll = knopf(p, "BVoll", "Vollsystem entwickeln");
    connect(voll, &QPushButton::clicked, this, &TFZauber::vollsystemBilden);
    auto* vollZeile = new QHBoxLayout;
    vollZeile->addWidget(new QLabel(QStringLiteral("Vollsystem"), p));
    vollZeile->addWidget(m_spVoll);
    vollZeile->addWidget(new QLabel(QStringLiteral("Zahlen"), p));
    vollZeile->addWidget(new QLabel(QStringLiteral("Reihenanzahl:"), p));
    vollZeile->addWidget(m_lKombi);
    vollZeile->addStretch(1);
    gitter->addLayout(vollZeile, 4, 0, 1, 5);
    gitter->addWidget(voll, 5, 0, 1, 5);
    return p;
}

// `g1` and `Label13` share one column; `zeileGezeigt` shows exactly one of the two.
QWidget* TFZauber::baueReihen() {
    auto* w = new QWidget(this);
    auto* spalte = new QVBoxLayout(w);
    spalte->setContentsMargins(0, 0, 0, 0);
    m_label13 = new QLabel(w);
    m_label13->setObjectName(QStringLiteral("Label13"));
    m_label13->setAlignment(Qt::AlignCenter);
    m_label13->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt;"));
    // Hidden at start; it appears only when the rows are kept in memory instead of the table.
    m_label13->setVisible(false);
    spalte->addWidget(m_g1, 1);
    spalte->addWidget(m_label13, 1);
    m_lReihen = wertLabel(w, "LReihen");
    m_lDatei = wertLabel(w, "LDatei");
    // `g1` writes the saved file name into `LDatei`; it gets no second label.
    m_g1->setzeLabels(m_lDatei, nullptr);
    Reihenansicht::Dialogtitel titel;
    titel.scheinSpeichern = QStringLiteral("Als Spielschein speichern...");
    titel.textSpeichern = QStringLiteral("Als Text-/CSV-Datei speichern...");
    m_g1->setzeDialogtitel(titel);
    auto* infos = new QGridLayout;
    infos->addWidget(new QLabel(QStringLiteral("Reihen:"), w), 0, 0);
    infos->addWidget(m_lReihen, 0, 1);
    infos->addWidget(new QLabel(QStringLiteral("Gespeichert in:"), w), 1, 0);
    infos->addWidget(m_lDatei, 1, 1);
    infos->setColumnStretch(1, 1);
    spalte->addLayout(infos);

    auto* knoepfe = new QGridLayout;
    auto* speichern = knopf(w, "bsSkinSpeedButton5", "Als Spielschein s&peichern...");
    auto* loeschen = knopf(w, "bsSkinSpeedButton7", "Reihen löschen");
    auto* sortieren = symbolKnopf(w, "BSortier", QStyle::SP_ArrowDown, "Reihen sortieren");
    auto* text = knopf(w, "bsSkinSpeedButton3", "Text-Datei speichern...");
    auto* excel = knopf(w, "bsSkinSpeedButton4", "Excel- Export");
    auto* kopie = knopf(w, "BCopy2", "Tippreihen in die Zwischenablage");
    auto* stat = symbolKnopf(w, "bsSkinSpeedButton14", QStyle::SP_FileDialogInfoView, "Zahlenstatistik");
    auto* filtern = knopf(w, "bsSkinSpeedButton6", "Tippreihen zum Filtern");
    auto* schliessen = knopf(w, "BClose", "Sch&ließen");
    knoepfe->addWidget(speichern, 0, 0);
    knoepfe->addWidget(text, 0, 1);
    knoepfe->addWidget(excel, 0, 2);
    knoepfe->addWidget(loeschen, 1, 0);
    knoepfe->addWidget(kopie, 1, 1);
    knoepfe->addWidget(filtern, 1, 2);
    auto* klein = new QHBoxLayout;
    klein->addWidget(sortieren);
    klein->addWidget(stat);
    klein->addStretch(1);
    klein->addWidget(schliessen);
    knoepfe->addLayout(klein, 2, 0, 1, 3);
    spalte->addLayout(knoepfe);
    connect(speichern, &QPushButton::clicked, this, [this] { m_g1->alsScheinSpeichern(); });
    connect(text, &QPushButton::clicked, this, [this] { m_g1->textSpeichern(); });
    connect(excel, &QPushButton::clicked, this,
            [this] { m_g1->excelExportieren(QStringLiteral("Tippreihen")); });
    // Clears the table and the row count, but does not touch the rows kept in memory.
    connect(loeschen, &QPushButton::clicked, this, [this] {
        m_g1->leeren();
        m_lReihen->clear();
    });
    // Connected straight to `g1`, so sorting needs nothing from this window.
    connect(sortieren, &QPushButton::clicked, m_g1, &Reihenansicht::sortieren);
    connect(kopie, &QPushButton::clicked, this, [this] { m_g1->inZwischenablage(); });
    connect(stat, &QPushButton::clicked, this, &TFZauber::statistik);
    connect(filtern, &QPushButton::clicked, this, &TFZauber::zumFiltern);
    // Closing goes through `closeEvent`, which only hides the window.
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    return w;
}

// Redraws every control from `m_zauber`; each click, paste, load and combo change ends here.
void TFZauber::anzeigen() {
    for (int n = 1; n <= kSpiele; ++n)
        m_zahlen[static_cast<std::size_t>(n)]->setStyleSheet(zahlStil(m_zauber.zahl(n)));
    m_pAnz->setText(QString::number(m_zauber.poolGroesse()));
    m_lbzAnz->setText(QString::number(m_zauber.bankAnzahl()));
    {
        // Blocking signals keeps these programmatic changes from firing `currentIndexChanged` or
        // `valueChanged`. Otherwise they would write the value back into `m_zauber` and call
        // `anzeigen` again from within itself.
        const QSignalBlocker a(m_comboWZ), b(m_comboBZ), c(m_spVoll);
        m_comboWZ->setCurrentIndex(m_zauber.comboWZ() - kZauberPoolMin);
        m_comboBZ->setCurrentIndex(m_zauber.comboBZ());
        m_spVoll->setValue(m_zauber.spVoll());
    }
    // Singular text for exactly one bank number, plural for any other count, 0 included.
    m_bzText->setText(m_zauber.comboBZ() == 1 ? QStringLiteral("Bankzahl") : QStringLiteral("Bankzahlen"));
    m_lKombi->setText(QString::fromStdString(zauberKombiText(m_zauber.spVoll())));
    // Rebuilding only on change keeps the user's chosen system during redraws caused by number
    // clicks.
    if (m_zauber.comboWZ() != m_gelistetWZ || m_zauber.comboBZ() != m_gelistetBZ) systemeListen();
    const bool gelistet = m_comboSys->count() > 0;
    // Building needs a listed system and no running job; testing needs only a listed system.
    m_bilden->setEnabled(gelistet && !m_lauf->laeuft());
    m_testen->setEnabled(gelistet);
}

// The listed values are stored first, so the next `anzeigen` with the same pool size and bank
// count skips the rebuild.
void TFZauber::systemeListen() {
    m_gelistetWZ = m_zauber.comboWZ();
    m_gelistetBZ = m_zauber.comboBZ();
    const Systemkatalog& katalog = m_kontext.zustand.katalog();
    m_comboSys->clear();
    for (int p : m_zauber.systeme(katalog))
        m_comboSys->addItem(QString::fromStdString(katalog.ZauberSystemZeile(p)), p);
    // Selects the first system; an empty list leaves both system buttons disabled in `anzeigen`.
    if (m_comboSys->count() > 0) m_comboSys->setCurrentIndex(0);
}

// Shows either the table or the message label, never both.
void TFZauber::zeileGezeigt(bool sichtbar) {
    m_g1->setVisible(sichtbar);
    m_label13->setVisible(!sichtbar);
}

// Puts the waiting text into the label, then brings the table back into view.
void TFZauber::tabelleWiederZeigen() {
    m_label13->setText(QStringLiteral("Einen Moment bitte..."));
    zeileGezeigt(true);
}

// Row `r` of the list fills table row `r + 1`, from column 1 on, so row 0 and column 0 stay empty.
// Two rows {1,5,9} and {2,3,4} give a table of 3 rows, whose row 1 holds 1, 5, 9 in columns 1 to
// 3.
void TFZauber::reihenZeigen(const std::vector<Zahlenmenge>& reihen) {
    Reihentabelle t;
    t.setzeZeilenAnzahl(static_cast<int>(reihen.size()) + 1);
    for (std::size_t r = 0; r < reihen.size(); ++r) {
        int spalte = 1;
        for (int z : reihen[r]) t.setzeZahl(spalte++, static_cast<int>(r) + 1, z);
    }
    m_g1->ersetzen(std::move(t), static_cast<qint64>(reihen.size()));
    m_lReihen->setText(QString::fromStdString(tausender(static_cast<std::int64_t>(reihen.size()))));
    // The rows now sit in the table, so the memory copy is marked inactive for the filter.
    m_kontext.zustand.setzeKopfReihenAktiv(false);
    zeileGezeigt(true);
}

void TFZauber::einfuegen() {
    const QString text = QApplication::clipboard()->text();
    // A truthy `Meldung` means the text was refused; it is shown, and the pool is not redrawn.
    if (const Meldung m = m_zauber.einfuegen(text.toStdString())) {
        m_kontext.dialoge.zeigen(this, m);
        return;
    }
    anzeigen();
}

// The saved pool lives in the options folder of the program state.
std::filesystem::path TFZauber::poolDatei() const {
    return zauberPoolPfad(m_kontext.zustand.ordner().optionen());
}

void TFZauber::poolSpeichern() {
    if (const Meldung m = zauberPoolSpeichern(poolDatei(), m_zauber)) {
        m_kontext.dialoge.zeigen(this, m);
        return;
    }
    m_oeffnen->setEnabled(true);
}

// If the file has vanished since the button was enabled, the button is disabled without a message.
void TFZauber::poolLaden() {
    if (!std::filesystem::exists(poolDatei())) {
        m_oeffnen->setEnabled(false);
        return;
    }
    if (const Meldung m = zauberPoolLaden(poolDatei(), m_zauber)) {
        m_kontext.dialoge.zeigen(this, m);
        return;
    }
    anzeigen();
}

void TFZauber::systemReihenBilden() {
    if (m_comboSys->count() == 0 || m_lauf->laeuft()) return;
    // The rows come from the system at the catalogue position of the selected item, applied to the
    // current pool; a failed result carries the message shown below.
    const auto reihen = m_zauber.systemReihen(m_kontext.zustand.katalog(), m_comboSys->currentData().toInt());
    if (!reihen) {
        m_kontext.dialoge.zeigen(this, reihen.meldung());
        return;
    }
    reihenZeigen(*reihen);
}

// A full system whose rows are flagged `imKopf` does not go into the table; any other full system
// is shown like a system's rows.
void TFZauber::vollsystemBilden() {
    if (m_lauf->laeuft()) return;
    auto voll = m_zauber.vollsystem();
    if (!voll) {
        m_kontext.dialoge.zeigen(this, voll.meldung());
        return;
    }
    m_label13->setText(QStringLiteral("Einen Moment bitte..."));
    // The count is read before the rows are moved away in either branch.
    const std::size_t anzahl = voll->reihen.size();
    if (voll->imKopf) {
        // Too many rows for the table: they stay in memory, where the filter takes them from.
        m_kontext.zustand.kopfReihen().ersetzen(std::move(voll->reihen));
        m_kontext.zustand.setzeKopfReihenAktiv(true);
        m_label13->setText(QStringLiteral("Reihen habe ich im Kopf"));
        m_lReihen->setText(QString::fromStdString(tausender(static_cast<std::int64_t>(anzahl))));
        // Hiding the table is also how `zumFiltern` later tells the filter to take the rows from
        // memory.
        zeileGezeigt(false);
        return;
    }
    reihenZeigen(voll->reihen);
    // Must follow `reihenZeigen`, which reads `voll->reihen`; the move leaves a memory copy whose
    // flag `reihenZeigen` has just cleared.
    m_kontext.zustand.kopfReihen().ersetzen(std::move(voll->reihen));
}

void TFZauber::systemTesten() {
    if (m_comboSys->count() == 0) return;
    auto* test = qobject_cast<TFSystemtest*>(m_kontext.fenster.holen(fensternamen::kFSystemtest));
    if (!test) return;
    // The test window gets the selected system's catalogue position and the caller code `Zauber`;
    // it is shown only when it could be fetched as a system test window.
    test->testStarten(m_comboSys->currentData().toInt(), static_cast<int>(TestAufruf::Zauber));
    m_kontext.fenster.zeigen(fensternamen::kFSystemtest);
}

void TFZauber::statistik() {
    Zaehlplatte::Anzahlen anzahl{};
    // Counts how often each number occurs in the table; on failure the message text appears as an
    // error and no statistics window opens.
    if (const Meldung m = zahlenHaeufigkeit(m_g1->tabelle(), anzahl)) {
        m_kontext.dialoge.meldung(this, Dialoge::Symbol::Fehler, QString::fromStdString(m.text));
        return;
    }
    TFStat1::zeigen(m_kontext, anzahl);
}

void TFZauber::zumFiltern() {
    auto* filter = qobject_cast<TFFilter*>(m_kontext.fenster.holen(fensternamen::kFFilter));
    if (!filter) return;
    // Whether g1 is shown tells the filter where the rows are: in the table or only in memory.
    const bool sichtbar = !m_g1->isHidden();
    m_kontext.zustand.setzeKopfReihenAktiv(!sichtbar);
    // A null table tells the filter to use the rows in memory; the row count goes along as the
    // text of `LReihen`.
    filter->zauberUebergabe(sichtbar ? &m_g1->tabelle() : nullptr, m_lReihen->text());
}

// The hints are refreshed on every showing. Without a loaded fixture list the previous hints stay,
// and the plan's `Heim` and `Gast` are read by number from 1.
void TFZauber::showEvent(QShowEvent* e) {
    // The number buttons' hints: the pairings of the fixture list loaded now.
    const Spieltag& tag = m_kontext.zustand.spieltag();
    if (tag.SpielplanGeladen())
        for (int n = 1; n <= kSpiele; ++n)
            m_zahlen[static_cast<std::size_t>(n)]->setToolTip(
                QString::fromStdString(tag.plan().Heim[static_cast<std::size_t>(n)] + " : " +
                                       tag.plan().Gast[static_cast<std::size_t>(n)]));
    QWidget::showEvent(e);
}

// The box setting and the position are written on every close, and each returned message goes to
// the dialogs. Hiding and ignoring the event keeps the window alive, with its pool and rows, for
// the next opening.
void TFZauber::closeEvent(QCloseEvent* e) {
    IniDatei ini = m_kontext.zustand.einstellungen();
    m_kontext.dialoge.zeigen(this, ini.schreiben(kZauberKeineBZ, m_keineBZ->isChecked()));
    m_kontext.dialoge.zeigen(this, fensterposition::speichern(this, ini, kPositionZauber));
    hide();
    e->ignore();
}

} // namespace remis
