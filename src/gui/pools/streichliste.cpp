/*
 * Builds and drives the exclusion list: a switch with a counter label, a multi-line list of
 * combinations, an entry line with add, paste and clear buttons, and three numbered quick slots.
 * Entries reach the list by typing plus Enter or the add button (checked by kombiPruefen), by
 * pasting (then normalised through klareZeilen) or from outside through anhaengen. The slot
 * buttons save or load the list through a per-slot file path under the data folder.
 * ladeknoepfePruefen enables each load button only while its slot file exists, so it runs at the
 * end of construction and after every save.
 */
#include "pools/streichliste.h"

#include "dialoge.h"
#include "pools/reihendateien.h"
#include "pools/tastenfilter.h"
#include "shell/bausteine.h"
#include "state/programmzustand.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace remis {

Streichliste::Streichliste(Kontext& kontext, QWidget* eltern) : QWidget(eltern), m_kontext(kontext) {
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(3);
    auto* kopf = new QHBoxLayout;
    m_aktiv = new QCheckBox(
        QStringLiteral("Tippreihen mit folgenden Kombinationen herausfiltern (Zahlen kommagetrennt)"), this);
    m_aktiv->setObjectName(QStringLiteral("cbKombi"));
    m_lkk = new QLabel(QStringLiteral("0"), this);
    m_lkk->setObjectName(QStringLiteral("LKK"));
    // The counter is at least as wide as seven digits, so growing counts do not shift the switch
    // beside it.
    m_lkk->setMinimumWidth(m_lkk->fontMetrics().horizontalAdvance(QStringLiteral("8888888")));
    m_lkk->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lkk->setStyleSheet(QStringLiteral("font-weight: bold; color: #A00000;"));
    kopf->addWidget(m_aktiv, 1);
    kopf->addWidget(m_lkk);
    spalte->addLayout(kopf);

    auto* mitte = new QHBoxLayout;
    m_liste = new QPlainTextEdit(this);
    m_liste->setObjectName(QStringLiteral("MStreich"));
    m_liste->setMinimumHeight(90);
    mitte->addWidget(m_liste, 1);
    auto* plaetze = new QGridLayout;
    plaetze->setSpacing(2);
    // Slots run from 1 to 3; each lambda captures its own s by value, and m_laden[s - 1] keeps the
    // load button so that ladeknoepfePruefen can enable it.
    for (int s = 1; s <= 3; ++s) {
        auto* sichern = new QPushButton(QStringLiteral("S%1").arg(s), this);
        sichern->setObjectName(QStringLiteral("BSave%1").arg(s));
        sichern->setToolTip(QStringLiteral("Liste in Schnellspeicher %1 sichern").arg(s));
        auto* ladeKnopf = new QPushButton(QStringLiteral("L%1").arg(s), this);
        ladeKnopf->setObjectName(QStringLiteral("BOp%1").arg(s));
        ladeKnopf->setToolTip(QStringLiteral("Liste aus Schnellspeicher %1 laden").arg(s));
        for (QPushButton* b : {sichern, ladeKnopf})
            b->setMaximumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("SS8")) + 16);
        connect(sichern, &QPushButton::clicked, this, [this, s] { speichern(s); });
        connect(ladeKnopf, &QPushButton::clicked, this, [this, s] { laden(s); });
        m_laden[static_cast<std::size_t>(s - 1)] = ladeKnopf;
        plaetze->addWidget(sichern, s - 1, 0);
        plaetze->addWidget(ladeKnopf, s - 1, 1);
    }
    mitte->addLayout(plaetze);
    spalte->addLayout(mitte, 1);

    auto* unten = new QHBoxLayout;
    m_eingabe = new QLineEdit(this);
    m_eingabe->setObjectName(QStringLiteral("eKombi"));
    // The key filter has this widget as parent, so Qt deletes it together with the list; besides
    // digits it lets the comma through.
    m_eingabe->installEventFilter(new Tastenfilter(kontext.dialoge, QStringLiteral(","), this));
    m_eingabe->installEventFilter(this); // Enter adds (after the key rule let it through)
    unten->addWidget(m_eingabe, 1);
    auto* hinzu = knopf(this, "BHinzu", "Hinzufügen");
    connect(hinzu, &QPushButton::clicked, this, &Streichliste::hinzufuegen);
    auto* paste = knopf(this, "BPaste", "Einfügen", "Kombinationen aus der Zwischenablage einfügen");
    connect(paste, &QPushButton::clicked, this, &Streichliste::einfuegen);
    auto* weg = knopf(this, "BListeLoeschen", "Liste löschen");
    connect(weg, &QPushButton::clicked, this, &Streichliste::leeren);
    for (QPushButton* b : {hinzu, paste, weg}) unten->addWidget(b);
    spalte->addLayout(unten);
    // Load buttons start disabled for every slot whose file does not exist yet.
    ladeknoepfePruefen();
}

bool Streichliste::aktiv() const {
    return m_aktiv->isChecked();
}

void Streichliste::setzeAktiv(bool an) {
    m_aktiv->setChecked(an);
}

void Streichliste::zaehlerZeigen(std::int64_t n) {
    m_lkk->setText(QString::number(n));
}

// A newline goes only between lines, so no trailing empty line appears; an empty vector empties
// the list.
void Streichliste::zeilenZeigen(const std::vector<std::string>& zeilen) {
    QString text;
    for (const auto& z : zeilen) {
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += QString::fromStdString(z);
    }
    m_liste->setPlainText(text);
}

std::vector<std::string> Streichliste::klareZeilen() {
    // The whole text is split into lines and passed through mKombiKlar, and the list is rewritten
    // with the result, so what is shown matches what a filter run receives.
    const auto zeilen = mKombiKlar(textZeilen(m_liste->toPlainText().toStdString()));
    zeilenZeigen(zeilen);
    return zeilen;
}

bool Streichliste::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == m_eingabe && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        // Both the main Return key and the keypad Enter add the entry; returning true keeps the
        // key from reaching the line edit.
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            hinzufuegen();
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void Streichliste::hinzufuegen() {
    // kombiPruefen returns either the checked text or a message; on refusal the entry field keeps
    // what was typed so it can be corrected.
    const auto geprueft = kombiPruefen(m_eingabe->text().toStdString());
    if (!geprueft) {
        m_kontext.dialoge.zeigen(window(), geprueft.meldung());
        return;
    }
    m_eingabe->setText(QString::fromStdString(*geprueft));
    m_liste->appendPlainText(QString::fromStdString(*geprueft));
    m_eingabe->clear();
}

void Streichliste::anhaengen(const std::vector<std::string>& kombis, bool vorherLeeren) {
    // One text for the whole list: thousands of single appends would each lay out the memo.
    QString text = vorherLeeren ? QString() : m_liste->toPlainText();
    // A separator is added only when old text exists, lacks a trailing newline, and there is
    // something to add. For example, list "1,2" with kombis {"3,4","5,6"} gives "1,2\n3,4\n5,6".
    // An empty kombis leaves the text as it was, unless vorherLeeren empties it.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')) && !kombis.empty()) text += QLatin1Char('\n');
    for (std::size_t i = 0; i < kombis.size(); ++i) {
        if (i > 0) text += QLatin1Char('\n');
        text += QString::fromStdString(kombis[i]);
    }
    m_liste->setPlainText(text);
}

void Streichliste::einfuegen() {
    // An empty paragraph first puts the pasted text on its own line after existing entries;
    // klareZeilen then rewrites the whole list in normalised form.
    if (!m_liste->toPlainText().isEmpty()) m_liste->appendPlainText(QString());
    m_liste->moveCursor(QTextCursor::End);
    m_liste->insertPlainText(QGuiApplication::clipboard()->text());
    klareZeilen();
}

void Streichliste::leeren() {
    m_liste->clear();
}

void Streichliste::speichern(int slot) {
    // The list is saved as its split lines. Only when saving returns no message is the list
    // redrawn from those lines; the message is shown either way.
    std::vector<std::string> zeilen = textZeilen(m_liste->toPlainText().toStdString());
    const Meldung m = kombiDateiSpeichern(zeilen, kombiSlotPfad(m_kontext.zustand.ordner(), slot));
    if (!m) zeilenZeigen(zeilen);
    m_kontext.dialoge.zeigen(window(), m);
    ladeknoepfePruefen();
}

void Streichliste::laden(int slot) {
    const std::filesystem::path pfad = kombiSlotPfad(m_kontext.zustand.ordner(), slot);
    std::error_code ec;
    // The file is checked before reading: only when the slot file existed is the list replaced,
    // otherwise it stays and only the reading message is shown. ec keeps a failing check from
    // throwing; such a failure counts as no file.
    const bool da = std::filesystem::is_regular_file(pfad, ec);
    std::vector<std::string> zeilen;
    const Meldung m = kombiDateiEinlesen(zeilen, pfad);
    if (da) zeilenZeigen(zeilen);
    m_kontext.dialoge.zeigen(window(), m);
}

void Streichliste::ladeknoepfePruefen() {
    for (int s = 1; s <= 3; ++s) {
        std::error_code ec;
        m_laden[static_cast<std::size_t>(s - 1)]->setEnabled(
            std::filesystem::is_regular_file(kombiSlotPfad(m_kontext.zustand.ordner(), s), ec));
    }
}

} // namespace remis
