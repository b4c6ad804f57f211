/*
 * Entry window for normal tickets, built entirely in the constructor: a menu strip, a tab widget
 * with a clickable number grid and an import page around `G2`, the text field `M1` with its
 * overwrite/append choice, and the result table `G1` with its save, export, sort and statistics
 * buttons. Text reaches `G1` only through `inTabelleUebertragen`, while `insTextfeldUebertragen`
 * copies `G2`'s rows into the text. Both tables run their jobs on the one `Hintergrundlauf`
 * created here, and its start and end signals disable and re-enable every button that could start
 * another job. The two transfer options are read from the settings on each show and written back
 * on each close.
 */
#include "eingabe/tfeingaben.h"

#include "common/text.h"
#include "dialoge.h"
#include "eingabe/normaleingabe.h"
#include "pools/hintergrundlauf.h"
#include "pools/reihenansicht.h"
#include "pools/tfstat1.h"
#include "settings/einstellungen.h"
#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "shell/tffrmenu.h"
#include "state/programmzustand.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace remis {

namespace {

// Help context handed to `menuPanel` together with the window name; nothing else here uses it.
constexpr int kHilfeKontext = 1240;

// `TBZahl2`: a number button of the entry page, 40 x 28 with a bold caption.
QPushButton* zahlKnopf(QWidget* eltern, int zahl) {
    auto* b = new QPushButton(QString::number(zahl), eltern);
    b->setObjectName(QStringLiteral("lotE%1").arg(zahl));
    // The click handler captures the number directly, so neither the object name nor the "tag"
    // property is read in this file.
    b->setProperty("tag", zahl);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    b->setMinimumSize(40, 28);
    // With `Qt::TabFocus` a click does not take the focus, so clicking numbers leaves the caret in
    // the text field.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QLabel* wertLabel(QWidget* eltern, const char* name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

// A caption-less `knopf` whose icon comes from the parent's current style.
QPushButton* symbolKnopf(QWidget* eltern, const char* name, QStyle::StandardPixmap bild, const char* tipp) {
    auto* b = knopf(eltern, name, "", tipp);
    b->setIcon(eltern->style()->standardIcon(bild));
    return b;
}

} // namespace

TFEingabeN::TFEingabeN(Kontext& kontext, QWidget* eltern)
    : QWidget(eltern, Qt::Window), m_kontext(kontext), m_lauf(new Hintergrundlauf(this)) {
    setObjectName(fensternamen::kFEingabeN);
    setWindowTitle(QString::fromUtf8(kProgrammTitel));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(4, 0, 4, 4);
    QWidget* pMenu = menuPanel(kontext, this, fensternamen::kFEingabeN, kHilfeKontext);
    aussen->addWidget(pMenu);

    m_g1 = new Reihenansicht(kontext, *m_lauf, this);
    m_g1->setObjectName(QStringLiteral("G1"));
    m_g2 = new Reihenansicht(kontext, *m_lauf, this);
    m_g2->setObjectName(QStringLiteral("G2"));
    m_lReihen = wertLabel(this, "LReihen");
    m_lDatei = wertLabel(this, "LDatei");
    // Only `G1`'s file label is wired here; `G2` gets `LDatei1` in `importSeite`.
    m_g1->setzeLabels(m_lDatei, nullptr);
    Reihenansicht::Dialogtitel titel;
    titel.scheinOeffnen = QStringLiteral("Spielschein-Datei einlesen");
    titel.textOeffnen = QStringLiteral("CSV-/txt-Datei einlesen");
    titel.excelOeffnen = QStringLiteral("Excel-Tabelle einlesen");
    titel.scheinSpeichern = QStringLiteral("Als Spielschein speichern...");
    titel.textSpeichern = QStringLiteral("Als Text-/CSV-Datei speichern...");
    m_g1->setzeDialogtitel(titel);
    m_g2->setzeDialogtitel(titel);

    auto* mitte = new QHBoxLayout;
    aussen->addLayout(mitte, 1);
    m_pc1 = new QTabWidget(this);
    m_pc1->setObjectName(QStringLiteral("PC1"));
    m_pc1->addTab(zahlenSeite(), QStringLiteral("&Manuelle Eingabe"));
    // `importSeite` places `m_g2`, so it must run after `m_g2` is created above.
    m_pc1->addTab(importSeite(), QStringLiteral("&Datei einlesen"));
    mitte->addWidget(m_pc1);

    // The text field with its transfer option.
    auto* textSpalte = new QVBoxLayout;
    mitte->addLayout(textSpalte, 1);
    auto* beispiel = new QLabel(QStringLiteral("Beispiel:   2,7,12,22,38,41"), this);
    beispiel->setObjectName(QStringLiteral("Label2"));
    auto* textLabel = new QLabel(QStringLiteral("&Tippreihen (eine Reihe je Zeile):"), this);
    m_m1 = new QPlainTextEdit(this);
    m_m1->setObjectName(QStringLiteral("M1"));
    m_m1->setTabChangesFocus(true);
    m_m1->setMinimumWidth(180);
    textLabel->setBuddy(m_m1);
    // `tabsErsetzen` calls `setPlainText`, which fires `textChanged` again; the second call finds
    // no tab and returns, so there is no endless loop.
    connect(m_m1, &QPlainTextEdit::textChanged, this, &TFEingabeN::tabsErsetzen);
    // Needed for Ctrl+Return in `eventFilter`.
    m_m1->installEventFilter(this);
    textSpalte->addWidget(textLabel);
    textSpalte->addWidget(beispiel);
    textSpalte->addWidget(m_m1, 1);
    auto* rg1 = new QGroupBox(QStringLiteral("Beim Übertragen sollen..."), this);
    rg1->setObjectName(QStringLiteral("RG1"));
    auto* rgSpalte = new QVBoxLayout(rg1);
    m_ueberschreiben = new QRadioButton(QStringLiteral("...vorhandene Einträge &überschrieben werden"), rg1);
    m_ueberschreiben->setObjectName(QStringLiteral("RG1a"));
    m_anhaengen = new QRadioButton(QStringLiteral("...die neuen Reihen &angehängt werden"), rg1);
    m_anhaengen->setObjectName(QStringLiteral("RG1b"));
    // Default until `showEvent` finds a settings file.
    m_ueberschreiben->setChecked(true);
    rgSpalte->addWidget(m_ueberschreiben);
    rgSpalte->addWidget(m_anhaengen);
    textSpalte->addWidget(rg1);
    auto* uebertragen =
        knopf(this, "bsSkinSpeedButton8", "Reihen in Tabelle ü&bertragen", "Strg+Eingabe im Textfeld");
    auto* textLoeschen = knopf(this, "bsSkinSpeedButton9", "Textfeld &löschen");
    connect(uebertragen, &QPushButton::clicked, this, &TFEingabeN::inTabelleUebertragen);
    connect(textLoeschen, &QPushButton::clicked, m_m1, &QPlainTextEdit::clear);
    textSpalte->addWidget(uebertragen);
    textSpalte->addWidget(textLoeschen);

    // The result table with its actions.
    auto* tabellenSpalte = new QVBoxLayout;
    mitte->addLayout(tabellenSpalte, 1);
    tabellenSpalte->addWidget(m_g1, 1);
    auto* infos = new QGridLayout;
    infos->addWidget(new QLabel(QStringLiteral("Reihen:"), this), 0, 0);
    infos->addWidget(m_lReihen, 0, 1);
    infos->addWidget(new QLabel(QStringLiteral("Datei:"), this), 1, 0);
    infos->addWidget(m_lDatei, 1, 1);
    infos->setColumnStretch(1, 1);
    tabellenSpalte->addLayout(infos);
    auto* knoepfe = new QGridLayout;
    auto* speichern = knopf(this, "bsSkinSpeedButton1", "Als Spielschein s&peichern...");
    auto* loeschen = knopf(this, "bsSkinSpeedButton2", "Reihen löschen");
    auto* csv = knopf(this, "bsSkinSpeedButton3", "Im &CSV-Format speichern...");
    auto* excel = knopf(this, "bsSkinSpeedButton4", "Excel- Export");
    auto* sortieren = symbolKnopf(this, "bsSkinSpeedButton11", QStyle::SP_ArrowDown, "Reihen sortieren");
    auto* stat = symbolKnopf(this, "bsSkinSpeedButton14", QStyle::SP_FileDialogInfoView, "Zahlenstatistik");
    auto* schliessen = knopf(this, "bsSkinSpeedButton5", "Schließen");
    knoepfe->addWidget(speichern, 0, 0);
    knoepfe->addWidget(csv, 0, 1);
    knoepfe->addWidget(excel, 1, 0);
    knoepfe->addWidget(loeschen, 1, 1);
    auto* klein = new QHBoxLayout;
    klein->addWidget(sortieren);
    klein->addWidget(stat);
    klein->addStretch(1);
    klein->addWidget(schliessen);
    knoepfe->addLayout(klein, 2, 0, 1, 2);
    tabellenSpalte->addLayout(knoepfe);
    connect(speichern, &QPushButton::clicked, this, [this] { m_g1->alsScheinSpeichern(); });
    connect(csv, &QPushButton::clicked, this, [this] { m_g1->textSpeichern(); });
    connect(excel, &QPushButton::clicked, this,
            [this] { m_g1->excelExportieren(QStringLiteral("Tippreihen")); });
    connect(loeschen, &QPushButton::clicked, this, [this] {
        // The row count label is cleared by hand, since only the import table's label is refreshed
        // by a signal.
        m_g1->leeren();
        m_lReihen->clear();
    });
    connect(sortieren, &QPushButton::clicked, m_g1, &Reihenansicht::sortieren);
    connect(stat, &QPushButton::clicked, this, &TFEingabeN::statistik);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);

    // Buttons that start a job or change a table wait while one runs.
    const QList<QWidget*> sperren = {speichern,
                                     csv,
                                     excel,
                                     loeschen,
                                     sortieren,
                                     stat,
                                     uebertragen,
                                     findChild<QWidget*>(QStringLiteral("bsSkinSpeedButton6")),
                                     findChild<QWidget*>(QStringLiteral("bsSkinSpeedButton7")),
                                     findChild<QWidget*>(QStringLiteral("bsSkinSpeedButton10")),
                                     findChild<QWidget*>(QStringLiteral("bsSkinSpeedButton13"))};
    // The lambdas hold their own copy of the list, so it outlives the constructor.
    connect(m_lauf, &Hintergrundlauf::gestartet, this, [sperren] {
        for (QWidget* w : sperren) w->setEnabled(false);
    });
    connect(m_lauf, &Hintergrundlauf::beendet, this, [sperren] {
        for (QWidget* w : sperren) w->setEnabled(true);
    });
    // 810 x 533 below the strip, or what the layouts need at larger fonts and scales; never
    // larger than the screen, centred on it.
    layout()->activate();
    QSize groesse(std::max(810, minimumSizeHint().width()),
                  std::max(533 + pMenu->sizeHint().height(), minimumSizeHint().height()));
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        groesse = groesse.boundedTo(bildschirm->availableGeometry().size());
        resize(groesse);
        // Called after `resize`, so `rect()` already has the final size and the window's centre
        // lands on the centre of the available area.
        move(bildschirm->availableGeometry().center() - rect().center());
    } else {
        resize(groesse);
    }
}

QWidget* TFEingabeN::zahlenSeite() {
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("Tab1"));
    auto* spalte = new QVBoxLayout(seite);
    auto* pText = new QWidget(seite);
    pText->setObjectName(QStringLiteral("PText"));
    auto* hinweise = new QVBoxLayout(pText);
    hinweise->setContentsMargins(0, 0, 0, 0);
    hinweise->addWidget(umbrechendesLabel(pText,
                                          "Klicken Sie die Zahlen Ihrer Reihen an oder tippen Sie sie "
                                          "in das Textfeld, je Zeile sechs Zahlen durch Kommas getrennt."));
    hinweise->addWidget(umbrechendesLabel(pText, "Nach sechs Zahlen beginnt die nächste Zeile."));
    spalte->addWidget(pText);
    spalte->addSpacing(12);
    auto* gitter = new QGridLayout;
    gitter->setSpacing(1);
    // Six columns: number a goes to row (a-1)/6 and column (a-1)%6, so 45 lands in row 7, column
    // 2, and the last row holds only 43..45.
    for (int a = 1; a <= 45; ++a) {
        QPushButton* b = zahlKnopf(seite, a);
        gitter->addWidget(b, (a - 1) / 6, (a - 1) % 6);
        connect(b, &QPushButton::clicked, this, [this, a] { zahlGeklickt(a); });
    }
    spalte->addLayout(gitter);
    spalte->addStretch(1);
    return seite;
}

QWidget* TFEingabeN::importSeite() {
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("Tab2"));
    auto* spalte = new QVBoxLayout(seite);
    spalte->addWidget(m_g2, 1);
    m_lReihen1 = wertLabel(seite, "LReihen1");
    m_lDatei1 = wertLabel(seite, "LDatei1");
    m_g2->setzeLabels(m_lDatei1, nullptr);
    auto* infos = new QGridLayout;
    infos->addWidget(new QLabel(QStringLiteral("Reihen:"), seite), 0, 0);
    infos->addWidget(m_lReihen1, 0, 1);
    infos->addWidget(new QLabel(QStringLiteral("Datei:"), seite), 1, 0);
    infos->addWidget(m_lDatei1, 1, 1);
    infos->setColumnStretch(1, 1);
    spalte->addLayout(infos);
    auto* schein = knopf(seite, "bsSkinSpeedButton7", "Spielschein ö&ffnen...");
    auto* excel = knopf(seite, "bsSkinSpeedButton10", "Excel- Import...");
    auto* text = knopf(seite, "bsSkinSpeedButton13", "CSV-/txt-Datei     öffnen...");
    auto* insText = knopf(seite, "bsSkinSpeedButton6", "Ins Textfeld übertragen");
    auto* knoepfe = new QGridLayout;
    knoepfe->addWidget(schein, 0, 0);
    knoepfe->addWidget(excel, 0, 1);
    knoepfe->addWidget(text, 1, 0);
    knoepfe->addWidget(insText, 1, 1);
    spalte->addLayout(knoepfe);
    connect(schein, &QPushButton::clicked, this, [this] { m_g2->scheinOeffnen(); });
    connect(excel, &QPushButton::clicked, this, [this] { m_g2->excelOeffnen(); });
    connect(text, &QPushButton::clicked, this, [this] { m_g2->textOeffnen(); });
    connect(insText, &QPushButton::clicked, this, &TFEingabeN::insTextfeldUebertragen);
    // After each load, the import count shows the last occupied row of `G2`, or 0 for an empty
    // table.
    connect(m_g2, &Reihenansicht::geladen, this, [this] {
        const Reihentabelle& t = m_g2->tabelle();
        m_lReihen1->setText(QString::fromStdString(tausender(t.leer() ? 0 : t.letzteBelegteZeile())));
    });
    return seite;
}

void TFEingabeN::zahlGeklickt(int zahl) {
    // `zahlAnhang` sees the whole current text so it can choose the separator or line break before
    // the number. The piece is always inserted at the end, whatever the caret position, and the
    // caret is left after it.
    const std::string anhang = zahlAnhang(m_m1->toPlainText().toStdString(), zahl, "\n");
    QTextCursor c = m_m1->textCursor();
    c.movePosition(QTextCursor::End);
    c.insertText(QString::fromStdString(anhang));
    m_m1->setTextCursor(c);
}

void TFEingabeN::tabsErsetzen() {
    const QString text = m_m1->toPlainText();
    // Most keystrokes have no tab and leave here without rewriting the text.
    if (!text.contains(QLatin1Char('\t'))) return;
    // Same length: the caret keeps its place.
    const int stelle = m_m1->textCursor().position();
    QString neu = text;
    neu.replace(QLatin1Char('\t'), QLatin1Char(','));
    m_m1->setPlainText(neu);
    QTextCursor c = m_m1->textCursor();
    c.setPosition(std::min(stelle, static_cast<int>(neu.size())));
    m_m1->setTextCursor(c);
}

void TFEingabeN::inTabelleUebertragen() {
    // Ctrl+Return reaches this slot even while the transfer button is disabled, so a running job
    // is checked here as well.
    if (m_lauf->laeuft()) return;
    std::string text = m_m1->toPlainText().toStdString();
    // The text is passed by reference and may be rewritten by the transfer. Append or overwrite
    // follows the radio button. On false, neither the field nor the label changes.
    if (!m_g1->reihentextUebertragen(text, m_anhaengen->isChecked())) return;
    QString neu = QString::fromStdString(text);
    neu.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Line ends are normalized to "\n". The field is reset only when the text really changed,
    // which avoids an extra `textChanged` and a caret jump.
    if (neu != m_m1->toPlainText()) m_m1->setPlainText(neu);
    const Reihentabelle& t = m_g1->tabelle();
    m_lReihen->setText(QString::fromStdString(tausender(t.leer() ? 0 : t.letzteBelegteZeile())));
}

void TFEingabeN::insTextfeldUebertragen() {
    const auto zeilen = tabellenzeilen(m_g2->tabelle());
    // A failed read of `G2` shows its message and leaves the text field untouched.
    if (!zeilen) {
        m_kontext.dialoge.zeigen(this, zeilen.meldung());
        return;
    }
    QString text = m_m1->toPlainText();
    for (const std::string& z : *zeilen) {
        // A line break is added only when the text does not already end in one. Example:
        // "1,2,3,4,5,6" followed by two rows becomes three lines, not a joined line.
        if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
        text += QString::fromStdString(z);
    }
    m_m1->setPlainText(text);
}

void TFEingabeN::statistik() {
    // The statistics are indexed from 0 (number n at n-1), while `Anzahlen` is indexed by the
    // number itself, with slot 0 left at zero.
    const auto anzahl = zahlenStatistik(m_g1->tabelle());
    if (!anzahl) {
        m_kontext.dialoge.zeigen(this, anzahl.meldung());
        return;
    }
    Zaehlplatte::Anzahlen a{};
    for (int n = 1; n <= 45; ++n) a[static_cast<std::size_t>(n)] = (*anzahl)[static_cast<std::size_t>(n - 1)];
    TFStat1* f = TFStat1::zeigen(m_kontext, a);
    // A count equal to the number of data rows means that number occurs in every row.
    const int reihen = m_g1->tabelle().datenzeilen();
    for (int n = 1; n <= 45; ++n) {
        const auto wert = a[static_cast<std::size_t>(n)];
        if (wert == 0) {
            // Numbers never played get red with an empty count label; numbers in every row get
            // green. The label is skipped if the count view has none by that name.
            if (auto* l = f->findChild<QLabel*>(QStringLiteral("BStatW%1").arg(n))) l->clear();
            f->platte()->faerben(n, QColor(255, 0, 0));
        } else if (wert == reihen) {
            f->platte()->faerben(n, QColor(0, 230, 0));
        }
    }
}

bool TFEingabeN::eventFilter(QObject* o, QEvent* e) {
    // Ctrl+Return in the text field transfers the rows.
    if (o == m_m1 && e->type() == QEvent::KeyPress) {
        // The cast is valid because the event type was checked to be `KeyPress` just above.
        const auto* k = static_cast<QKeyEvent*>(e);
        // Covers both the main Return key and the keypad Enter.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            (k->modifiers() & Qt::ControlModifier)) {
            inTabelleUebertragen();
            // Consuming the key stops the field from also inserting a line break.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void TFEingabeN::showEvent(QShowEvent* e) {
    // The settings are read on every show; without a settings file the current choice stays, which
    // on the first show is "overwrite".
    const IniDatei ini = m_kontext.zustand.einstellungen();
    if (ini.existiert()) {
        m_ueberschreiben->setChecked(ini.lesen(kEingabeNUeberschreiben));
        m_anhaengen->setChecked(ini.lesen(kEingabeNAnhaengen));
    }
    QWidget::showEvent(e);
}

void TFEingabeN::closeEvent(QCloseEvent* e) {
    IniDatei ini = m_kontext.zustand.einstellungen();
    // Both options are written in one call, and the result of the write is handed to the dialogs.
    m_kontext.dialoge.zeigen(
        this, ini.schreibenMehrere({IniDatei::eintrag(kEingabeNUeberschreiben, m_ueberschreiben->isChecked()),
                                    IniDatei::eintrag(kEingabeNAnhaengen, m_anhaengen->isChecked())}));
    // The window stays for the rest of the run: its text and tables are kept.
    hide();
    // Ignoring the event stops Qt from finishing the close, while `hide()` above removes the
    // window from view.
    e->ignore();
}

} // namespace remis
