// The recording printer double: what would have been printed, previewed or written as PDF is
// recorded; whether the set-up dialog is accepted is the test's choice.
#pragma once

#include "drucker.h"

#include <functional>

namespace remis {

class TestDrucker final : public Drucker {
public:
    bool einrichtenGelingt = true;
    bool datei = false; // a PDF file was picked in the set-up dialog
    std::vector<std::vector<Scheinseite>> inDateiGedruckt;
    int einrichtungen = 0;
    std::vector<Scheinseite> gedruckt; // one document per slip
    std::vector<std::vector<Scheinseite>> vorschauen;
    std::vector<std::pair<QString, std::vector<Scheinseite>>> pdfs;
    std::function<void()> beimDrucken; // runs after each printed slip

    bool einrichten(QWidget*) override {
        ++einrichtungen;
        return einrichtenGelingt;
    }
    void drucken(const Scheinseite& schein) override {
        gedruckt.push_back(schein);
        if (beimDrucken) beimDrucken();
    }
    bool inDatei() const override { return datei; }
    void alleDrucken(const std::vector<Scheinseite>& scheine) override { inDateiGedruckt.push_back(scheine); }
    void vorschau(QWidget*, const std::vector<Scheinseite>& scheine) override {
        vorschauen.push_back(scheine);
    }
    bool alsPdf(const QString& pfad, const std::vector<Scheinseite>& scheine) override {
        pdfs.emplace_back(pfad, scheine);
        return true;
    }
};

} // namespace remis
