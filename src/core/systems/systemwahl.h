// The filter of the system selection: the controls that pick systems from the catalogue (pool
// size, bank numbers, guarantee, row count, slip systems only), their couplings, and the filter
// run that lists the matching systems. The window and `remisfuchs-cli systemwahl` both drive
// this state: every change goes through one of the setters, which runs the reactions the window
// shows (an "egal" box unticked by its slider, the guarantee scale limited by the bank numbers,
// the row count fixed by a full guarantee).
#pragma once

#include "common/meldung.h"
#include "common/zahlenmenge.h"
#include "pools/reihentabelle.h"
#include "systems/katalog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace remis {

// `Radio3`: index 0 "mindestens", 1 "genau" (the index is what the settings file stores).
enum class Garantieart { Mindestens = 0, Genau = 1 };
// `Radio5`: index 0 "maximal", 1 "genau".
enum class Bankart { Maximal = 0, Genau = 1 };

// A slider's value and range.
struct Schieber {
    int wert = 0;
    int min = 0;
    int max = 0;
};

// One line of the list `l1` with the catalogue position behind it (the list map).
struct Systemlistenzeile {
    int position = 0;
    std::string zeile; // "* " for a slip system, then SystemZeile
};

struct Systemliste {
    std::vector<Systemlistenzeile> zeilen;
    std::string LSysAnz; // "Keine Systeme gefunden", "Ein System gefunden", "<n> Systeme gefunden"
};

// Does a system with `T` rows fit the row-count slider value `v`? Both at most 12, or both in
// one of the bands 10–20, 18–30, .., 96–124, or T within v / 1.333333 .. v · 1.25 (each rounded
// to the nearest whole number, halves to the even one).
bool reihenzahlPasst(std::int64_t T, int v);

class Systemwahlfilter {
public:
    // The design values: pool 13, bank numbers 0 "genau", guarantee 2 "genau", 24 rows, no
    // "egal" ticked, all systems.
    Systemwahlfilter() = default;

    const Schieber& slider1() const { return m_slider1; } // pool size 4..45
    const Schieber& slider3() const { return m_slider3; } // guarantee 0..6 − bank numbers
    const Schieber& slider4() const { return m_slider4; } // rows 5..1716
    const Schieber& slider5() const { return m_slider5; } // bank numbers 0..3
    bool cb1() const { return m_cb1; }
    bool cb3() const { return m_cb3; }
    bool cb4() const { return m_cb4; }
    bool cb5() const { return m_cb5; }
    Garantieart radio3() const { return m_radio3; }
    Bankart radio5() const { return m_radio5; }
    bool nurSchein() const { return m_nurSchein; }

    // `BInfo3`: the guarantee scale is limited by the bank numbers.
    bool bInfo3() const { return m_slider5.wert > 0; }
    // `BInfo4` (and `LHinweis4`): a full system is asked for, so its row count is fixed; the
    // row-count slider and its "egal" box are hidden meanwhile.
    bool bInfo4() const { return m_bInfo4; }
    // C(pool size − bank numbers, 6 − bank numbers): the row count of the full system asked for.
    std::int64_t zwingendeReihen() const;

    // The value labels: "X" while the criterion is "egal", `LSlider4` the fixed row count while
    // `BInfo4` is shown.
    std::string lSlider1() const;
    std::string lSlider3() const;
    std::string lSlider4() const;
    std::string lSlider5() const;

    // A slider set by the user or the program: the value is kept within the slider's range; a
    // change unticks its "egal" box and runs the couplings.
    void setzeSlider1(int wert);
    void setzeSlider3(int wert);
    void setzeSlider4(int wert);
    void setzeSlider5(int wert);
    void setzeCb1(bool an);
    void setzeCb3(bool an);
    void setzeCb4(bool an);
    void setzeCb5(bool an);
    void setzeRadio3(Garantieart art);
    void setzeRadio5(Bankart art);
    void setzeNurSchein(bool an) { m_nurSchein = an; }

    // "Alles auf \"egal\"": ticks cb1, cb3, cb4 and cb5 in this order.
    void allesEgal();
    // What the number-pool kit sets when it opens the window: pool size 45 − excluded, the bank
    // count "genau" with its box unticked, guarantee and row count "egal".
    void poolOeffnen(int ausgeschlossen, int bankAnzahl);

    // The filter run. It may lower the guarantee to what the bank numbers allow (then "genau").
    Systemliste filtern(const Systemkatalog& katalog);

private:
    // The couplings that follow every change: the guarantee's maximum, the full-guarantee test.
    void anpassen();

    Schieber m_slider1{13, 4, 45};
    Schieber m_slider3{2, 0, 6};
    Schieber m_slider4{24, 5, kMaxVollReihen};
    Schieber m_slider5{0, 0, 3};
    bool m_cb1 = false, m_cb3 = false, m_cb4 = false, m_cb5 = false;
    Garantieart m_radio3 = Garantieart::Genau;
    Bankart m_radio5 = Bankart::Genau;
    bool m_nurSchein = false;
    bool m_bInfo4 = false;
    bool m_cb4Vorher = false; // cb4 as it was when the row count became fixed
};

// The messages of the window's info marks `BInfo3` and `BInfo4`.
inline constexpr const char* kInfoBankGarantie =
    "Die Skala für die Gewinngarantie ist durch die Anzahl der Bankzahlen beschränkt worden.";
inline constexpr const char* kInfoVollsystem =
    "Sie haben sich durch die Wahl der vollen Gewinngarantie für ein Vollsystem - gegebenenfalls mit "
    "Bankzahlen - entschieden, dessen Tippreihenanzahl feststeht. Daher wurden die Wahlmöglichkeiten an "
    "dieser Stelle deaktiviert.";
// A click into the list before a filter run listed a system (information).
Meldung keinSystemGelistet();
// The export buttons on an empty row table (information): "Es gibt nichts zu speichern." /
// "Es gibt nichts zu exportieren." with the closing line.
Meldung nichtsZuSpeichern();
Meldung nichtsZuExportieren();

// The rows of a system application as the row table `G1` shows them: one data row per row, its
// numbers ascending in columns 1..6.
Reihentabelle systemReihenTabelle(const std::vector<Zahlenmenge>& reihen);

// How the pool compares with what the selected system needs (`PBZ3`, `PWZ2`).
enum class Poolvergleich {
    Passt,   // exactly as many as needed: green
    ZuViele, // more than the system takes: light red
    Anders,  // fewer: the normal colour
};
Poolvergleich poolVergleichen(int bedarf, int vorhanden);

} // namespace remis
