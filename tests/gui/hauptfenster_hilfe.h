// Shared helpers of the main-window tests: ticket and fixture files written with the core
// writers, arrow clicks on the score spin edits, and the colour a widget is painted in.
#pragma once

#include "matchday/spielplan.h"
#include "shell/fensterverwaltung.h"
#include "shell/programmstart.h"
#include "state/programmzustand.h"
#include "testdialoge.h"
#include "tickets/scheindatei.h"
#include "tickets/scheintabs.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

#include <array>
#include <filesystem>
#include <vector>

namespace remis::testhilfe {

inline QString normalschein(const TestUmgebung& u, const std::string& name,
                            const std::vector<std::array<int, 6>>& reihen) {
    std::vector<TNormalSchein> r;
    for (const auto& z : reihen) {
        TNormalSchein s;
        for (std::size_t i = 0; i < 6; ++i) s.WZ[i] = static_cast<std::uint8_t>(z[i]);
        r.push_back(s);
    }
    const std::filesystem::path p = u.zustand->ordner().spielscheine() / name;
    std::filesystem::create_directories(p.parent_path());
    if (normalscheinSchreiben(p, r)) qFatal("Normalschein nicht geschrieben");
    return QString::fromStdString(p.string());
}

inline QString systemschein(const TestUmgebung& u, const std::string& name,
                            const std::vector<TSySSchein>& felder) {
    const std::filesystem::path p = u.zustand->ordner().spielscheine() / name;
    std::filesystem::create_directories(p.parent_path());
    if (systemscheinSchreiben(p, felder)) qFatal("Systemschein nicht geschrieben");
    return QString::fromStdString(p.string());
}

// Waits until the ticket tabs of the match-day window have applied their background load.
inline void warteAufLaden(const QWidget* haupt) {
    const auto* tabs = haupt->findChild<const Scheintabs*>();
    QVERIFY(tabs);
    QTRY_VERIFY(!tabs->laedt());
}

// "Spielschein öffnen..." answered with `dateien`; returns once the tickets are loaded.
inline void scheineOeffnen(TestUmgebung& u, const QWidget* haupt, const QStringList& dateien) {
    u.dialoge.oeffnenAntworten.enqueue(dateien);
    QTest::mouseClick(haupt->findChild<QPushButton*>("BOpen"), Qt::LeftButton);
    warteAufLaden(haupt);
}

// Clicks the up or down arrow of a spin edit with the mouse.
inline void pfeil(QSpinBox* s, bool hoch) {
    QStyleOptionSpinBox opt;
    opt.initFrom(s);
    opt.frame = true;
    opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    opt.buttonSymbols = s->buttonSymbols();
    opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect r = s->style()->subControlRect(QStyle::CC_SpinBox, &opt,
                                               hoch ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, s);
    QTest::mouseClick(s, Qt::LeftButton, {}, r.center());
}

inline QColor hintergrund(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}
inline QColor textfarbe(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

// Deletes every top-level window left by a test (screenshot windows included).
// A fresh environment with its data folders and every window of the program registered.
inline std::unique_ptr<TestUmgebung> umgebungMitFenstern() {
    auto u = std::make_unique<TestUmgebung>();
    u->zustand->ordner().anlegen();
    fensterAnmelden(*u->kontext);
    return u;
}

inline void fensterAufraeumen() {
    QList<QPointer<QWidget>> alle;
    for (QWidget* w : QApplication::topLevelWidgets()) alle << w;
    for (const QPointer<QWidget>& w : alle)
        if (w) delete w.data();
}

// Counts evaluation runs of the match day.
struct Zaehler final : SpieltagBeobachter {
    int laeufe = 0;
    void Auswerten(const Spieltag&) override { ++laeufe; }
};

} // namespace remis::testhilfe
