// Every message box, question and file dialog of the program goes through this interface:
// the program uses QtDialoge, window tests a recording double that answers from a script.
#pragma once

#include "common/meldung.h"

#include <QString>
#include <QStringList>

#include <filesystem>

class QWidget;

namespace remis {

class Dialoge {
public:
    enum class Symbol { Information, Fehler, Warnung, Bestaetigung };
    enum class Antwort { Ja, Nein, Abbrechen };

    virtual ~Dialoge() = default;

    // A modal message with an icon. Line breaks may be written as "\r" or "\n".
    virtual void meldung(QWidget* eltern, Symbol symbol, const QString& text) = 0;
    // A message of the core: an information as information, any other as an error; nothing
    // when the message is empty (the operation succeeded).
    void zeigen(QWidget* eltern, const Meldung& m);
    // Yes/No (and Cancel when mitAbbrechen) question; an empty title is the program's name.
    virtual Antwort frage(QWidget* eltern, const QString& text, bool mitAbbrechen = false,
                          const QString& titel = {}) = 0;

    struct DateiWahl {
        QString titel;
        QString ordner;         // start folder
        QString vorschlag;      // proposed file name (save)
        QString filter;         // "Name|*.ext|Name2|*.a;*.b" as the program writes its filters
        int filterIndex = 1;    // 1-based, in and out
        QString standardEndung; // default extension without dot (save)
    };
    // Empty list when cancelled.
    virtual QStringList dateienOeffnen(QWidget* eltern, DateiWahl& wahl, bool mehrere) = 0;
    // Empty string when cancelled.
    virtual QString dateiSpeichern(QWidget* eltern, DateiWahl& wahl) = 0;

    // Input refused at keyboard level: a short beep.
    virtual void piep() = 0;
};

// The common set-up of a file dialog in one of the data folders: the folder is created when
// it is missing (the dialog would otherwise start somewhere else), title, filter and default
// extension as given.
Dialoge::DateiWahl dateiWahlIn(const std::filesystem::path& ordner, const QString& titel,
                               const QString& filter, const QString& standardEndung);

// Converts a "Name|*.a;*.b|Name2|*.c" filter into Qt's "Name (*.a *.b);;Name2 (*.c)".
QString qtFilter(const QString& filter);

class QtDialoge final : public Dialoge {
public:
    // nativ = false: Qt's own dialogs instead of the desktop's (tests drive them).
    explicit QtDialoge(bool nativ = true) : m_nativ(nativ) {}
    void meldung(QWidget* eltern, Symbol symbol, const QString& text) override;
    Antwort frage(QWidget* eltern, const QString& text, bool mitAbbrechen, const QString& titel) override;
    QStringList dateienOeffnen(QWidget* eltern, DateiWahl& wahl, bool mehrere) override;
    QString dateiSpeichern(QWidget* eltern, DateiWahl& wahl) override;
    void piep() override;

private:
    bool m_nativ;
};

} // namespace remis
