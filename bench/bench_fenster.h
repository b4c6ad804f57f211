// Shared set-up of the benchmarks that drive the real window objects on the offscreen platform:
// a program state below a temporary data root, a dialog seam that allows no message, large
// tickets of random rows, and a ticket load that waits until the ticket tabs have applied it.
#pragma once

#include "desktop.h"
#include "dialoge.h"
#include "shell/fensterverwaltung.h"
#include "shell/kontext.h"
#include "state/programmzustand.h"
#include "tickets/scheindatei.h"
#include "tickets/scheintabs.h"

#include <QApplication>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace remis::benchfenster {

// No dialog is expected while a benchmark runs; one would be a fault of the set-up.
class StilleDialoge final : public Dialoge {
public:
    void meldung(QWidget*, Symbol, const QString& text) override { qFatal("Meldung: %s", qPrintable(text)); }
    Antwort frage(QWidget*, const QString&, bool, const QString&) override { return Antwort::Nein; }
    QStringList dateienOeffnen(QWidget*, DateiWahl&, bool) override { return {}; }
    QString dateiSpeichern(QWidget*, DateiWahl&) override { return {}; }
    void piep() override {}
};

struct Umgebung {
    explicit Umgebung(const std::string& name)
        : wurzel(std::filesystem::temp_directory_path() / name),
          zustand(Datenordner{wurzel / "Remisfuchs"}, std::make_unique<FesteUhr>(45367.5),
                  std::make_unique<MtZufall>(1)),
          kontext{zustand, dialoge, desktop, fenster} {
        zustand.ordner().anlegen();
    }
    ~Umgebung() {
        std::error_code ec;
        std::filesystem::remove_all(wurzel, ec);
    }
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

    // A normal ticket of `anzahl` random rows of six distinct numbers, ascending when `sortiert`,
    // else in the order drawn. Empty path when it could not be written.
    std::filesystem::path zufallsschein(const std::string& name, std::size_t anzahl, unsigned saat,
                                        bool sortiert) {
        std::mt19937 zufall(saat);
        std::vector<TNormalSchein> reihen(anzahl);
        for (TNormalSchein& r : reihen) {
            std::array<std::uint8_t, 45> zahlen{};
            for (std::size_t i = 0; i < 45; ++i) zahlen[i] = static_cast<std::uint8_t>(i + 1);
            for (std::size_t i = 0; i < 6; ++i) std::swap(zahlen[i], zahlen[i + zufall() % (45 - i)]);
            std::copy_n(zahlen.begin(), 6, r.WZ.begin());
            if (sortiert) std::sort(r.WZ.begin(), r.WZ.end());
        }
        const std::filesystem::path pfad = wurzel / name;
        if (normalscheinSchreiben(pfad, reihen)) return {};
        return pfad;
    }

    std::filesystem::path wurzel;
    StilleDialoge dialoge;
    SystemDesktop desktop;
    Fensterverwaltung fenster;
    Programmzustand zustand;
    Kontext kontext;
};

// Loads a ticket into the tabs (in the background, as the window does) and waits until its tab
// is there; false when it was refused.
inline bool ladenUndWarten(Scheintabs& tabs, const std::filesystem::path& pfad) {
    const std::size_t vorher = tabs.findChild<QTabWidget*>(QStringLiteral("PC1"))->count();
    tabs.laden({QString::fromStdString(pfad.string())});
    while (tabs.laedt()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return static_cast<std::size_t>(tabs.findChild<QTabWidget*>(QStringLiteral("PC1"))->count()) > vorher;
}

// The main function of a window benchmark: the offscreen platform and one application object.
inline int ausfuehren(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace remis::benchfenster
