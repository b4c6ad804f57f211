/*
 * Implements the recording dialog double and the test environment. Messages are stored, while
 * questions and file dialogs take their answers from queues the test fills beforehand. A dialog
 * that finds its queue empty is noted in unerwartet and gets a cancel or empty answer, so the code
 * under test carries on. pruefen() then reports those dialogs, queued answers never used and
 * messages not taken with nimmMeldungen().
 */
#include "testdialoge.h"

namespace remis {

void TestDialoge::meldung(QWidget*, Symbol symbol, const QString& text) {
    meldungen.append({symbol, text});
}

Dialoge::Antwort TestDialoge::frage(QWidget*, const QString& text, bool, const QString& titel) {
    fragen.append(text);
    fragenTitel.append(titel);
    // With no queued answer the question counts as cancelled, and the test fails later in
    // pruefen() instead of here.
    if (antworten.isEmpty()) {
        unerwartet.append(QStringLiteral("Frage ohne Antwort: ") + text);
        return Antwort::Abbrechen;
    }
    return antworten.dequeue();
}

QStringList TestDialoge::dateienOeffnen(QWidget*, DateiWahl& wahl, bool) {
    dateiDialoge.append(wahl);
    // The picked filter is written into the caller's DateiWahl even when no file answer is left,
    // but only after the copy is recorded, so dateiDialoge shows the state the dialog was opened
    // with.
    if (!filterAntworten.isEmpty()) wahl.filterIndex = filterAntworten.dequeue();
    if (oeffnenAntworten.isEmpty()) {
        unerwartet.append(QStringLiteral("Öffnen-Dialog ohne Antwort: ") + wahl.titel);
        return {};
    }
    return oeffnenAntworten.dequeue();
}

QString TestDialoge::dateiSpeichern(QWidget*, DateiWahl& wahl) {
    dateiDialoge.append(wahl);
    if (!filterAntworten.isEmpty()) wahl.filterIndex = filterAntworten.dequeue();
    if (speichernAntworten.isEmpty()) {
        unerwartet.append(QStringLiteral("Speichern-Dialog ohne Antwort: ") + wahl.titel);
        return {};
    }
    return speichernAntworten.dequeue();
}

QStringList TestDialoge::nimmMeldungen() {
    QStringList texte;
    for (const auto& m : meldungen) texte << m.text;
    meldungen.clear();
    return texte;
}

QString TestDialoge::pruefen() const {
    QStringList fehler = unerwartet;
    if (!antworten.isEmpty())
        fehler << QStringLiteral("%1 Antwort(en) nicht abgerufen").arg(antworten.size());
    if (!oeffnenAntworten.isEmpty()) fehler << QStringLiteral("Öffnen-Antworten nicht abgerufen");
    if (!speichernAntworten.isEmpty()) fehler << QStringLiteral("Speichern-Antworten nicht abgerufen");
    if (!filterAntworten.isEmpty()) fehler << QStringLiteral("Filter-Antworten nicht abgerufen");
    for (const auto& m : meldungen) fehler << QStringLiteral("Meldung nicht geprüft: ") + m.text;
    return fehler.join(QStringLiteral("; "));
}

// The state lives in a "Remisfuchs" folder below the temporary directory, with the clock fixed at
// jetzt and the random source seeded with 12345, so every run gives the same results.
TestUmgebung::TestUmgebung(double jetzt) {
    zustand = std::make_unique<Programmzustand>(
        Datenordner{std::filesystem::path(ordner.path().toStdString()) / "Remisfuchs"},
        std::make_unique<FesteUhr>(jetzt), std::make_unique<MtZufall>(12345));
    kontext = std::make_unique<Kontext>(Kontext{*zustand, dialoge, desktop, fenster});
}

std::filesystem::path TestUmgebung::wurzel() const {
    return zustand->ordner().wurzel;
}

} // namespace remis
