// The charts beside the statistics tables, drawn from the same core results: counts as 45 bars
// in slot order with a line at the mean, ranges as grouped bars, neighbour patterns as bars,
// gaps as five lines, smallest numbers as bars. German titles and axes, exact values as tooltips.
// Every chart exports as PNG or SVG ("Diagramm speichern...").
#pragma once

#include "stats/statistik.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <filesystem>

class QChart;
class QChartView;

namespace remis {

class Dialoge;

// A chart view with its object name and a "Diagramm speichern..." button below it.
class Diagramm : public QWidget {
    Q_OBJECT
public:
    Diagramm(const QString& objektName, Dialoge& dialoge, const std::filesystem::path& ordner,
             QWidget* eltern = nullptr);

    QChartView* ansicht() const { return m_ansicht; }
    QChart* chart() const;

    // Counts of the numbers in the order of their slots (`reihenfolge`: the number of slot 1..45),
    // with a line at the mean `mittel`.
    void verteilung(const std::array<std::int64_t, kSpiele + 1>& anzahl,
                    const std::array<int, kSpiele>& reihenfolge, double mittel, const QString& titel);
    // Grouped bars: records with 0..6 numbers in each named range.
    void bereiche(const Gewinnstatistik& g, const std::array<std::string, 5>& namen);
    void nachbarn(const Gewinnstatistik& g);
    void abstaende(const Gewinnstatistik& g);
    void kleinste(const Gewinnstatistik& g);

    // Writes the chart as PNG or SVG (by the extension) in one atomic replace.
    Meldung speichern(const std::filesystem::path& pfad) const;

private:
    void neu(const QString& titel);
    void speichernFragen();

    QChartView* m_ansicht;
    Dialoge& m_dialoge;
    std::filesystem::path m_ordner;
};

} // namespace remis
