/*
 * Builds the binomial-coefficient window: three explanatory labels, two fields for n and k, a
 * calculate button and a result label. An event filter on both fields refuses non-digit keys with
 * a beep and turns Return or Enter into a calculation. berechnen checks the numbers, calls
 * binomial and shows either the result or one of three information messages. The window centres
 * itself on the main window the same way the calendar does.
 */
#include "tools/tfnueberk.h"

#include "common/binomial.h"
#include "common/text.h"
#include "dialoge.h"
#include "shell/fensternamen.h"
#include "shell/fensterposition.h"
#include "shell/fensterverwaltung.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace remis {

namespace {

QString abbruch(const char* meldung) {
    return QString::fromStdString(mitAbbruch(meldung, Abbruch::ErstEinmal, Umbruch::Cr));
}

} // namespace

TFNueberK::TFNueberK(Kontext& kontext, QWidget* eltern) : QWidget(eltern, Qt::Window), m_kontext(kontext) {
    setObjectName(fensternamen::kFNueberK);
    setWindowTitle(QStringLiteral("n über k"));
    // The fixed width gives the word-wrapped labels a width to wrap at; the height follows from
    // adjustSize below.
    setFixedWidth(420);
    auto* spalte = new QVBoxLayout(this);
    for (const char* text : {"Der sogenannte Binomialkoeffizient n über k beschreibt, wie viele "
                             "Möglichkeiten es gibt, aus n vorgegebenen "
                             "Elementen eine Teilmenge von k Elementen auszuwählen.",
                             "Zu wissen, wie viele Möglichkeiten es für Teilmengen gibt, ist beispiels- "
                             "weise für die Errechnung der "
                             "Chancen für 6 Richtige bei der Auswahl- wette wichtig.",
                             "Geben Sie dafür 45 für n und 6 für k ein."}) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setWordWrap(true);
        spalte->addWidget(l);
    }
    auto* gitter = new QGridLayout;
    gitter->addWidget(new QLabel(QStringLiteral("n"), this), 0, 0);
    m_n = new QLineEdit(this);
    m_n->setObjectName(QStringLiteral("e1"));
    gitter->addWidget(m_n, 0, 1);
    gitter->addWidget(new QLabel(QStringLiteral("k"), this), 1, 0);
    m_k = new QLineEdit(this);
    m_k->setObjectName(QStringLiteral("e2"));
    gitter->addWidget(m_k, 1, 1);
    for (QLineEdit* e : {m_n, m_k}) {
        // Two characters, and digits only through eventFilter, so each field holds 0 to 99 or is
        // empty.
        e->setMaxLength(2);
        e->setFixedWidth(50);
        // The window filters the fields' events, so eventFilter sees each key before the field
        // does.
        e->installEventFilter(this);
    }
    auto* rechnen = new QPushButton(QStringLiteral("Berechnen"), this);
    rechnen->setObjectName(QStringLiteral("BCalc"));
    connect(rechnen, &QPushButton::clicked, this, &TFNueberK::berechnen);
    // The button spans both rows in column 2; the stretch in column 3 keeps the fields and the
    // button at the left.
    gitter->addWidget(rechnen, 0, 2, 2, 1);
    gitter->setColumnStretch(3, 1);
    spalte->addLayout(gitter);
    m_ergebnis = new QLabel(this);
    m_ergebnis->setObjectName(QStringLiteral("P1"));
    m_ergebnis->setAlignment(Qt::AlignCenter);
    m_ergebnis->setMinimumHeight(32);
    m_ergebnis->setStyleSheet(
        QStringLiteral("background: white; border: 1px solid #A0A0A0; font-size: 14pt; font-weight: bold;"));
    spalte->addWidget(m_ergebnis);
    auto* schliessen = new QPushButton(QStringLiteral("Sch&ließen"), this);
    schliessen->setObjectName(QStringLiteral("BClose"));
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    spalte->addWidget(schliessen, 0, Qt::AlignRight);
    adjustSize();

    // Centred on the main window when it exists, else on the screen.
    const QWidget* haupt = m_kontext.fenster.fenster(fensternamen::kFMain);
    const QRect bezug = haupt && haupt->isVisible()
                            ? haupt->frameGeometry()
                            : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                                : QRect(0, 0, 1024, 768));
    fensterposition::setzen(this, bezug.center() - rect().center()); // kept in view, below the menu bar
}

bool TFNueberK::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress && (objekt == m_n || objekt == m_k)) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
            // Return is consumed either way; with a field empty it does nothing.
            if (!m_n->text().isEmpty() && !m_k->text().isEmpty()) berechnen();
            return true;
        }
        const QString text = taste->text();
        // Keys without text, such as arrows, function keys or modifiers, pass, as do the listed
        // editing keys; among keys that type text, only a single digit passes.
        const bool steuer = text.isEmpty() || taste->key() == Qt::Key_Backspace ||
                            taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab ||
                            taste->key() == Qt::Key_Delete || taste->key() == Qt::Key_Left ||
                            taste->key() == Qt::Key_Right;
        // Any other typed character, a letter or a minus sign for example, is consumed and
        // answered with a beep.
        if (!steuer && !(text.size() == 1 && text[0].isDigit())) {
            m_kontext.dialoge.piep();
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void TFNueberK::berechnen() {
    const int n = m_n->text().toInt(); // not a number counts as 0
    const int k = m_k->text().toInt();
    m_ergebnis->clear(); // a refused input leaves no result of earlier numbers standing
    // Zero, which an empty field also gives, is refused before n and k are compared.
    if (n <= 0 || k <= 0) {
        m_kontext.dialoge.meldung(this, Dialoge::Symbol::Information, abbruch(kBinomKeineNull));
        return;
    }
    if (n < k) {
        m_kontext.dialoge.meldung(this, Dialoge::Symbol::Information, abbruch(kBinomNKleinerK));
        return;
    }
    // With n = 45 and k = 6 this gives 8145060; an empty optional is reported with kBinomZuGross.
    const auto ergebnis = binomial(n, k);
    if (!ergebnis) {
        m_kontext.dialoge.meldung(this, Dialoge::Symbol::Information, abbruch(kBinomZuGross));
        return;
    }
    m_ergebnis->setText(QString::fromStdString(tausenderU(*ergebnis)));
}

} // namespace remis
