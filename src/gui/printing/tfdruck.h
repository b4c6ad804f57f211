// The slip-printing window: left the slip layout (arrangement, field tables, distances, slip
// number, additional games, correction; completion, save and open), right the print run over
// the rows of a normal ticket (the part `Druckseite`).
// The entries live in a core `Formateingabe`; the window copies its controls into it before
// each operation and shows it again after.
#pragma once

#include "printing/druckplan.h"
#include "printing/formateingabe.h"
#include "printing/scheinformat.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace remis {

struct Kontext;
class Drucker;
class Druckseite;

class TFDruck : public QWidget {
    Q_OBJECT
public:
    // `drucker`: the printer seam (nullptr: the Qt printer).
    explicit TFDruck(Kontext& kontext, Drucker* drucker = nullptr, QWidget* eltern = nullptr);
    ~TFDruck() override;

    Formateingabe& eingabe() { return m_eingabe; }
    const std::optional<Scheinformat>& aktuellesFormat() const { return m_format; }

    // Left half.
    void automatischAusfuellen();
    void extrahieren();
    void alleFelder();
    void rueckgaengig();
    void formatSpeichern();
    void formatOeffnen();

signals:
    // The detail table changed (extraction, opening a format).
    void detailGeaendert();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* formatSeite();
    void ausFenster();
    void insFenster();
    void sichtbarkeit();
    void formatLesen(const QString& pfad);
    Druckwerte druckwerte() const;
    void einstellungenSchreiben();

    Kontext& m_kontext;
    std::unique_ptr<Drucker> m_eigenerDrucker;
    Drucker* m_drucker;
    Formateingabe m_eingabe;
    std::optional<Scheinformat> m_format;
    bool m_gezeigt = false;

    QButtonGroup *m_rg1, *m_rg2, *m_rg3;
    std::array<QGroupBox*, kFelderHoechstens> m_rahmen{};
    std::array<QTableWidget*, kFelderHoechstens> m_gxy{};
    QLineEdit *m_b, *m_c, *m_hori, *m_vert, *m_nrX, *m_nrY, *m_nr;
    std::array<std::array<QLineEdit*, 4>, 4> m_zusatz{};
    std::array<QCheckBox*, 4> m_zusatzJa{};
    QCheckBox* m_cbNr;
    QPushButton *m_extrahieren, *m_undo;
    QLabel* m_datei;
    Druckseite* m_druck;
};

} // namespace remis
