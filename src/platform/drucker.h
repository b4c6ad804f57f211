// The printer seam of the slip printing: the printer set-up dialog, one print document per
// slip, the preview and the PDF file. `QtDrucker` in the program; window tests hand in a
// recording double. Every slip is painted by `scheinMalen`, full page, a mark at its position in
// tenths of a millimetre from the paper's top-left corner.
#pragma once

#include "printing/druckplan.h"

#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace remis {

class Drucker {
public:
    virtual ~Drucker() = default;
    // The printer set-up dialog; false when cancelled.
    virtual bool einrichten(QWidget* eltern) = 0;
    // Prints one slip as its own document on the printer chosen last.
    virtual void drucken(const Scheinseite& schein) = 0;
    // Whether the printer chosen last is a file (a PDF picked in the set-up dialog): then the
    // whole range goes into that one file, a page per slip, without questions.
    virtual bool inDatei() const = 0;
    virtual void alleDrucken(const std::vector<Scheinseite>& scheine) = 0;
    // The preview of the slips, a page each.
    virtual void vorschau(QWidget* eltern, const std::vector<Scheinseite>& scheine) = 0;
    // The slips as a PDF file (A4 portrait), a page each; false when it cannot be written.
    virtual bool alsPdf(const QString& pfad, const std::vector<Scheinseite>& scheine) = 0;
};

// Paints the marks of one slip onto a page of `drucker` (full page, no margins).
void scheinMalen(QPainter& maler, const QPrinter& drucker, const Scheinseite& schein);

class QtDrucker final : public Drucker {
public:
    QtDrucker();
    ~QtDrucker() override;
    bool einrichten(QWidget* eltern) override;
    void drucken(const Scheinseite& schein) override;
    bool inDatei() const override;
    void alleDrucken(const std::vector<Scheinseite>& scheine) override;
    void vorschau(QWidget* eltern, const std::vector<Scheinseite>& scheine) override;
    bool alsPdf(const QString& pfad, const std::vector<Scheinseite>& scheine) override;

private:
    std::unique_ptr<QPrinter> m_drucker;
};

} // namespace remis
