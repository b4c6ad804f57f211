/*
 * Runs the coverage test of one catalogue system and shows the results in an 11 × 8 table. Row 0
 * and column 0 hold headings, and each k from 2 to 6 gets a count row 2k−3 and a percentage row
 * 2k−2. testStarten resets the table, the gauge and the labels, then runs abdeckungstest in the
 * Hintergrundlauf. The worker queues each finished row to zeileZeigen on the UI thread, and its
 * completion callback calls testEnde. A running number, m_testNummer, tags each start so that rows
 * and endings from an older run are dropped. Closing only hides the window; closeEvent and the
 * destructor both stop the worker and wait for it.
 */
#include "systems/tfsystemtest.h"

#include "common/text.h"
#include "desktop.h"
#include "dialoge.h"
#include "pools/hintergrundlauf.h"
#include "settings/adressen.h"
#include "settings/einstellungen.h"
#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "shell/fensterposition.h"
#include "shell/symbole.h"
#include "state/programmzustand.h"
#include "systems/systemanwendung.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace remis {

namespace {

// The columns are the row heading, the combination count, and one column for each count of correct
// numbers from 1 to 6.
constexpr int kSpalten = 8;
// One heading row plus two rows for each k from 2 to 6: 1 + 2 × 5 = 11.
constexpr int kZeilen = 11;
const QColor kOrange(255, 223, 128);
const QColor kGruen(0, 213, 0);

QLabel* textLabel(QWidget* eltern, const char* name, const char* text, bool fett = false) {
    QLabel* l = umbrechendesLabel(eltern, text);
    l->setObjectName(QString::fromLatin1(name));
    if (fett) l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

} // namespace

TFSystemtest::TFSystemtest(Kontext& kontext, QWidget* eltern)
    : QWidget(eltern, Qt::Window), m_kontext(kontext), m_lauf(new Hintergrundlauf(this)) {
    setObjectName(fensternamen::kFSystemtest);
    setWindowTitle(QString::fromUtf8(kProgrammTitel));
    auto* aussen = new QVBoxLayout(this);

    auto* kopf = new QHBoxLayout;
    auto* erklaerung = new QVBoxLayout;
    erklaerung->addWidget(textLabel(this, "Label14", "Wie ein System getestet wird", true));
    erklaerung->addWidget(textLabel(
        this, "Label15",
        "Für jede mögliche Anzahl k von Gewinnzahlen unter den Wahlzahlen wird jede k-Kombination der "
        "Wahlzahlen mit allen Tippreihen des Systems verglichen. Gezählt wird, wie viele Richtige die "
        "beste Reihe jeweils enthält."));
    erklaerung->addWidget(textLabel(
        this, "Label16",
        "Streng genommen werden hier nicht die Tippreihen sondern das System, das ihnen zugrundeliegt, "
        "getestet."));
    erklaerung->addWidget(
        textLabel(this, "Label17", "Zur Behandlung von Bankzahlen bei der Systemauswertung", true));
    erklaerung->addWidget(textLabel(
        this, "Label18",
        "Bankzahlen stehen in jeder Tippreihe. Sie nehmen am Test nicht teil: Jede getroffene Bankzahl "
        "kommt zu den hier gezeigten Richtigen hinzu."));
    kopf->addLayout(erklaerung, 1);
    auto* logoSpalte = new QVBoxLayout;
    auto* logo = new QToolButton(this);
    logo->setObjectName(QStringLiteral("Image3"));
    logo->setIcon(symbol(QStringLiteral("RF"), QColor(0xE07000)));
    logo->setIconSize(QSize(64, 64));
    logo->setAutoRaise(true);
    logo->setCursor(Qt::PointingHandCursor);
    logo->setToolTip(QStringLiteral("Zur Projektseite"));
    connect(logo, &QToolButton::clicked, this, &TFSystemtest::quelleOeffnen);
    logoSpalte->addWidget(logo, 0, Qt::AlignHCenter);
    logoSpalte->addWidget(textLabel(this, "Label19", "Systeme und Hintergründe auf der Projektseite"));
    logoSpalte->addStretch(1);
    kopf->addLayout(logoSpalte);
    aussen->addLayout(kopf);

    // The table is display only: headers are hidden, and editing and selection are off.
    m_g2 = new QTableWidget(kZeilen, kSpalten, this);
    m_g2->setObjectName(QStringLiteral("G2"));
    m_g2->horizontalHeader()->hide();
    m_g2->verticalHeader()->hide();
    m_g2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_g2->setSelectionMode(QAbstractItemView::NoSelection);
    // Allows about 24 pixels for each of the eleven rows.
    m_g2->setMinimumHeight(kZeilen * 24);
    aussen->addWidget(m_g2, 1);
    G2Fuellen();

    auto* unten = new QGridLayout;
    unten->addWidget(textLabel(this, "Label20", "Rechenoperationen:"), 0, 0);
    m_kombiAnz = new QLabel(this);
    m_kombiAnz->setObjectName(QStringLiteral("LKombiAnz"));
    m_kombiAnz->setStyleSheet(QStringLiteral("font-weight: bold;"));
    unten->addWidget(m_kombiAnz, 0, 1);
    unten->addWidget(textLabel(this, "Label21", "Fortschritt:"), 1, 0);
    m_gauge = new QProgressBar(this);
    m_gauge->setObjectName(QStringLiteral("Gauge1"));
    m_gauge->setRange(0, 1);
    m_gauge->setValue(0);
    unten->addWidget(m_gauge, 1, 1);
    unten->setColumnStretch(1, 1);
    aussen->addLayout(unten);
    aussen->addWidget(
        textLabel(this, "Label22",
                  "Große Systeme brauchen viele Rechenoperationen. Ein Test lässt sich jederzeit "
                  "stoppen; die fertigen Zeilen bleiben stehen."));

    auto* knoepfe = new QHBoxLayout;
    m_stoppen = knopf(this, "BStoppen", "Test stoppen");
    m_stoppen->setVisible(false);
    connect(m_stoppen, &QPushButton::clicked, this, &TFSystemtest::stoppen);
    m_abbruch = new QLabel(QStringLiteral("Test wurde wunschgemäß abgebrochen"), this);
    m_abbruch->setObjectName(QStringLiteral("LAbbruch"));
    m_abbruch->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    m_abbruch->setVisible(false);
    auto* schliessen = knopf(this, "BTRBilden", "Sch&ließen");
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    knoepfe->addWidget(m_stoppen);
    knoepfe->addWidget(m_abbruch, 1);
    knoepfe->addWidget(schliessen);
    aussen->addLayout(knoepfe);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(3000);
    m_timer->setSingleShot(true);
    // The single-shot timer only hides the stop message three seconds after testEnde starts it.
    connect(m_timer, &QTimer::timeout, m_abbruch, &QWidget::hide);

    // The gauge follows the worker's reports (a UI timer reads them), not a signal per combination.
    connect(m_lauf, &Hintergrundlauf::fortschritt, this,
            [this](int, qint64 position, qint64) { m_gauge->setValue(static_cast<int>(position)); });

    // Client height 628; the width the grid and the texts need.
    resize(groesseMitText(this, QSize(620, 628)));
    fensterposition::anwenden(this, {kFensterMitte, kFensterMitte});
}

TFSystemtest::~TFSystemtest() {
    // The worker posts finished rows to this window: end it before the window goes.
    m_lauf->stoppen();
    // Waiting after the stop request means the worker can no longer use members or post rows once
    // the window's members are destroyed.
    m_lauf->warten();
}

void TFSystemtest::G2Fuellen() {
    // The documented widths, widened where a heading or a count of several millions in bold would
    // not fit.
    const int breiten[kSpalten] = {65, 97, 63, 63, 63, 63, 63, 63};
    QFont fett = m_g2->font();
    fett.setBold(true);
    // Every data column is at least as wide as "88.888.888" in bold plus 10. Column 0 holds only
    // headings and skips this minimum.
    const int zahlbreite = QFontMetrics(fett).horizontalAdvance(QStringLiteral("88.888.888")) + 10;
    const QFontMetrics normal(m_g2->font());
    for (int s = 0; s < kSpalten; ++s) {
        // The width is measured with one heading per column kind; "6 Richtige" serves for every
        // hit column, since those headings differ only in their digit.
        const QString kopf = s == 0   ? QStringLiteral("6 Treffer")
                             : s == 1 ? QStringLiteral("Kombinationen")
                                      : QStringLiteral("6 Richtige");
        const int kopfbreite = normal.horizontalAdvance(kopf) + 12;
        m_g2->setColumnWidth(s, std::max({breiten[s], kopfbreite, s == 0 ? 0 : zahlbreite}));
    }
    // The minimum width is the sum of the columns plus both frame edges plus room for a vertical
    // scroll bar, so the columns fit without a horizontal bar.
    int summe = 2 * m_g2->frameWidth() + m_g2->verticalScrollBar()->sizeHint().width();
    for (int s = 0; s < kSpalten; ++s) summe += m_g2->columnWidth(s);
    m_g2->setMinimumWidth(summe);
    // If the new minimum is wider than the window, the window is widened at once.
    if (width() < minimumSizeHint().width()) resize(minimumSizeHint().width(), height());
    const QColor kopfgrund = palette().color(QPalette::Button);
    for (int z = 0; z < kZeilen; ++z)
        for (int s = 0; s < kSpalten; ++s) {
            auto* item = new QTableWidgetItem;
            // Heading cells take the palette's button colour. Data cells are bold, right-aligned
            // and banded: even rows (the percentage rows) are orange and odd rows (the count rows)
            // are white.
            if (z == 0 || s == 0) {
                item->setBackground(kopfgrund);
            } else {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                item->setBackground(z % 2 == 0 ? kOrange : QColor(Qt::white));
            }
            m_g2->setItem(z, s, item);
        }
    m_g2->item(0, 1)->setText(QStringLiteral("Kombinationen"));
    // Column m+1 holds m correct, so column 2 is "1 Richtige" and column 7 is "6 Richtige".
    for (int m = 1; m <= 6; ++m) m_g2->item(0, m + 1)->setText(QStringLiteral("%1 Richtige").arg(m));
    for (int k = 2; k <= 6; ++k) {
        // For k = 2 this fills rows 1 and 2; for k = 6 it fills rows 9 and 10.
        m_g2->item(2 * k - 3, 0)->setText(QStringLiteral("%1 Treffer").arg(k));
        m_g2->item(2 * k - 2, 0)->setText(QStringLiteral("      in %"));
    }
}

// Clears only the data cells, from row 1 and column 1 on, so the headings stay. It also restores
// the banded colours that zeileZeigen may have turned green.
void TFSystemtest::datenLeeren() {
    for (int z = 1; z < kZeilen; ++z)
        for (int s = 1; s < kSpalten; ++s) {
            QTableWidgetItem* item = m_g2->item(z, s);
            item->setText(QString());
            item->setBackground(z % 2 == 0 ? kOrange : QColor(Qt::white));
        }
}

void TFSystemtest::zeileZeigen(const SystemtestZeile& zeile) {
    const int k = zeile.k;
    // A row for a k outside 2..6 has no place in the table and is ignored.
    if (k < 2 || k > 6) return;
    const int anzahlZeile = 2 * k - 3, prozentZeile = 2 * k - 2;
    m_g2->item(anzahlZeile, 1)->setText(QString::fromStdString(tausenderU(zeile.kombinationen)));
    // Only columns for 1..k correct are filled, since k hits can give at most k correct: for k = 3
    // the columns for 4 to 6 stay empty.
    for (int m = 1; m <= k; ++m) {
        const std::uint64_t h = zeile.treffer[static_cast<std::size_t>(m)];
        QTableWidgetItem* anzahl = m_g2->item(anzahlZeile, m + 1);
        QTableWidgetItem* prozent = m_g2->item(prozentZeile, m + 1);
        anzahl->setText(QString::fromStdString(systemtestAnzahlText(h)));
        const QString p = QString::fromStdString(systemtestProzentText(h, zeile.kombinationen));
        prozent->setText(p);
        // A count cell turns green when every combination of this k reached m correct; a count of
        // zero never turns green.
        anzahl->setBackground(h != 0 && h == zeile.kombinationen ? kGruen : QColor(Qt::white));
        // The percentage cell turns green only when its formatted text is exactly "100,00", so
        // this test follows the format of systemtestProzentText.
        prozent->setBackground(p == QStringLiteral("100,00") ? kGruen : kOrange);
    }
}

void TFSystemtest::testStarten(int systemNr, int aufruf) {
    // A new request stops a running test and waits for it, so only one worker runs at a time.
    if (m_lauf->laeuft()) {
        m_lauf->stoppen();
        m_lauf->warten();
    }
    const Systemkatalog& katalog = m_kontext.zustand.katalog();
    auto reihen = systemPositionsReihen(katalog, systemNr);
    // If no rows can be built, the message is shown, and the table, gauge and labels keep their
    // earlier content.
    if (!reihen) {
        m_kontext.dialoge.zeigen(this, reihen.meldung());
        return;
    }
    const TSysteme s = katalog[systemNr];
    // Any aufruf other than the Zauber value is treated as Auswahl.
    const TestAufruf von =
        aufruf == static_cast<int>(TestAufruf::Zauber) ? TestAufruf::Zauber : TestAufruf::Auswahl;
    const int k0 = systemtestK0(s, von);
    m_kombiAnz->setText(QString::fromStdString(tausenderU(LKombiAnz(s, k0))));
    const std::uint64_t gesamt = systemtestKombinationen(s.WZ, s.RG, k0);
    // The lower bound of 1 keeps the range valid when the test has no combinations.
    m_gauge->setRange(0, static_cast<int>(std::max<std::uint64_t>(gesamt, 1)));
    m_gauge->setValue(0);
    m_stoppen->setVisible(true);
    // Reset here so that testEnde starts the hide timer only after a stop the user asked for.
    m_nutzerStopp = false;
    datenLeeren();

    // The number goes up before the worker starts. Both callbacks compare their captured copy with
    // m_testNummer and do nothing once a newer test has begun.
    const quint64 nummer = ++m_testNummer;
    // The rows move into a shared pointer to const that the worker lambda captures, so they live
    // as long as the worker needs them, however long testStarten took to return.
    auto zeilen = std::make_shared<const std::vector<Zahlenmenge>>(std::move(*reihen));
    const int rg = s.RG, wz = s.WZ;
    m_lauf->starten(
        [this, zeilen, rg, wz, k0, nummer](const Fortschritt& f) {
            SystemtestSteuerung st;
            // Passes the run's stop flag to abdeckungstest, which is how m_lauf->stoppen reaches
            // the test.
            st.stopp = f.stop;
            // Progress is reported on channel 1 with the done count and the total; the gauge
            // lambda in the constructor reads only the position.
            st.fortschritt = [&f](std::uint64_t erledigt, std::uint64_t alle) {
                f.melden(1, static_cast<std::int64_t>(erledigt), static_cast<std::int64_t>(alle));
            };
            // Each finished k goes to the window at once, on the UI thread.
            st.zeileFertig = [this, nummer](const SystemtestZeile& z) {
                // The queued call runs the lambda later on this object's thread. The row is
                // captured by value, so it outlives the worker's stack frame.
                QMetaObject::invokeMethod(
                    this,
                    [this, nummer, z] {
                        if (nummer == m_testNummer) zeileZeigen(z);
                    },
                    Qt::QueuedConnection);
            };
            (void)abdeckungstest(*zeilen, rg, wz, k0, st);
        },
        [this, nummer](bool gestoppt) {
            // An ending from a test that a newer start has already replaced is dropped.
            if (nummer == m_testNummer) testEnde(gestoppt);
        });
}

void TFSystemtest::testEnde(bool gestoppt) {
    // A test that ran to its end fills the gauge. A stopped test starts the hide timer only when
    // the user pressed "Test stoppen"; a stop caused by closing the window leaves m_nutzerStopp
    // false.
    if (!gestoppt) {
        m_gauge->setValue(m_gauge->maximum());
        return;
    }
    // Hide the stop message three seconds after the stopped test has ended.
    if (m_nutzerStopp) m_timer->start();
}

// Reached through the "Test stoppen" button.
void TFSystemtest::stoppen() {
    // Without a running test there is nothing to stop: the button only goes.
    if (m_lauf->laeuft()) {
        // The message shows at once, even though the worker only stops at its next check.
        m_abbruch->setVisible(true);
        m_nutzerStopp = true;
        m_lauf->stoppen();
    }
    m_stoppen->setVisible(false);
}

void TFSystemtest::quelleOeffnen() {
    // Without a connection, a message appears and no address is opened.
    if (!m_kontext.desktop.internetVerbindung()) {
        m_kontext.dialoge.meldung(
            this, Dialoge::Symbol::Information,
            QStringLiteral("Für den Aufruf der Quelle muss eine Verbindung zum Internet bestehen."));
        return;
    }
    const IniDatei ini = m_kontext.zustand.einstellungen();
    const std::string adresse(ini.lesen(kProjektseite));
    // The address read from the settings is checked first; if the check returns a message, that
    // message is shown and nothing is opened.
    if (const Meldung m = adressePruefen(kProjektseite, adresse, ini.pfad())) {
        m_kontext.dialoge.zeigen(this, m);
        return;
    }
    m_kontext.desktop.oeffnen(QString::fromStdString(adresse));
}

// A running test is stopped and waited for. The event is then ignored after hiding, so the window
// object survives for the next testStarten.
void TFSystemtest::closeEvent(QCloseEvent* e) {
    if (m_lauf->laeuft()) {
        m_lauf->stoppen();
        m_lauf->warten();
    }
    hide();
    e->ignore();
}

} // namespace remis
