// The recording dialog double for window tests: every message is recorded, questions and
// file dialogs are answered from queues. A dialog with an empty queue is recorded as an
// unexpected dialog, which the test's cleanup() reports (pruefen()).
#pragma once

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
    QQueue<Antwort> antworten;
    QQueue<QStringList> oeffnenAntworten;
    QQueue<int> filterAntworten; // the filter the user picks in the next open dialog
    QQueue<QString> speichernAntworten;
    QList<DateiWahl> dateiDialoge; // what each file dialog was opened with
    QStringList unerwartet;
    int piepse = 0;

    void meldung(QWidget*, Symbol symbol, const QString& text) override;
    Antwort frage(QWidget*, const QString& text, bool mitAbbrechen) override;
    QStringList dateienOeffnen(QWidget*, DateiWahl& wahl, bool mehrere) override;
    QString dateiSpeichern(QWidget*, DateiWahl& wahl) override;
    void piep() override { ++piepse; }

    // Texts of all messages so far, then forgets them.
    QStringList nimmMeldungen();
    // Empty when every queued answer was used and no dialog came unexpectedly; else what went wrong.
    QString pruefen() const;
};

// A fresh program state below a temporary data root, with a fixed clock and random source,
// the recording dialogs and an empty window registry.
struct TestUmgebung {
    QTemporaryDir ordner;
    std::unique_ptr<Programmzustand> zustand;
    TestDialoge dialoge;
    Fensterverwaltung fenster;
    std::unique_ptr<Kontext> kontext;

    explicit TestUmgebung(double jetzt = 45367.5);
    std::filesystem::path wurzel() const;
};

} // namespace remis
