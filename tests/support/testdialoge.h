// The recording dialog double for window tests: every message is recorded, questions and
// file dialogs are answered from queues. A dialog with an empty queue is recorded as an
// unexpected dialog, which the test's cleanup() reports (pruefen()).
#pragma once

#include "desktop.h"
#include "dialoge.h"
#include "shell/fensterverwaltung.h"
#include "shell/kontext.h"
#include "state/programmzustand.h"

#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace remis {

class TestDialoge final : public Dialoge {
public:
    struct Meldung {
        Symbol symbol;
        QString text;
    };
    QList<Meldung> meldungen;
    QStringList fragen;
    QStringList fragenTitel; // the title of each question (empty: the program's name)
    QQueue<Antwort> antworten;
    QQueue<QStringList> oeffnenAntworten;
    QQueue<int> filterAntworten; // the filter entry the user picks in the next file dialog
    QQueue<QString> speichernAntworten;
    QList<DateiWahl> dateiDialoge; // what each file dialog was opened with
    QStringList unerwartet;
    int piepse = 0;

    void meldung(QWidget*, Symbol symbol, const QString& text) override;
    Antwort frage(QWidget*, const QString& text, bool mitAbbrechen, const QString& titel) override;
    QStringList dateienOeffnen(QWidget*, DateiWahl& wahl, bool mehrere) override;
    QString dateiSpeichern(QWidget*, DateiWahl& wahl) override;
    void piep() override { ++piepse; }

    // Texts of all messages so far, then forgets them.
    QStringList nimmMeldungen();
    // Empty when every queued answer was used and no dialog came unexpectedly; else what went wrong.
    QString pruefen() const;
};

// The recording desktop double: what would have been opened is recorded, nothing is started;
// the connection state and whether opening succeeds are the test's choice.
class TestDesktop final : public Desktop {
public:
    QStringList geoeffnet;      // every path or address handed to oeffnen(), in order
    bool oeffnenGelingt = true; // what oeffnen() answers
    bool verbunden = true;      // what internetVerbindung() answers
    bool rechnerDa = true;      // what taschenrechnerStarten() answers
    int rechnerStarts = 0;
    int toene = 0; // how often the chime was started

    bool oeffnen(const QString& pfadOderUrl) override {
        geoeffnet << pfadOderUrl;
        return oeffnenGelingt;
    }
    bool internetVerbindung() override { return verbunden; }
    bool taschenrechnerStarten() override {
        ++rechnerStarts;
        return rechnerDa;
    }
    void tonSpielen() override { ++toene; }
};

// A fresh program state below a temporary data root, with a fixed clock and random source,
// the recording dialogs and desktop, and an empty window registry.
struct TestUmgebung {
    QTemporaryDir ordner;
    std::unique_ptr<Programmzustand> zustand;
    TestDialoge dialoge;
    TestDesktop desktop;
    Fensterverwaltung fenster;
    std::unique_ptr<Kontext> kontext;

    explicit TestUmgebung(double jetzt = 45367.5);
    std::filesystem::path wurzel() const;
};

} // namespace remis
