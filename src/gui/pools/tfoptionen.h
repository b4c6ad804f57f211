// The number-range window "FOptionen": "von" and "bis" of the five ranges, checked and stored
// by "Bereiche speichern". A saved set of ranges replaces the ranges of the program state at
// once, so the filter's range criterion, captions and pool statistics follow. Closing with
// unsaved changes asks whether to save them.
#pragma once

#include "pools/zahlenbereiche.h"
#include "shell/kontext.h"

#include <QWidget>

#include <array>

class QLineEdit;

namespace remis {

class TFOptionen : public QWidget {
    Q_OBJECT
public:
    explicit TFOptionen(Kontext& kontext, QWidget* eltern = nullptr);

    // "Bereiche speichern": true when the ranges were checked, taken over and stored.
    bool speichern();
    bool geaendert() const { return m_geaendert; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void laden();
    void anzeigen(const Zahlenbereiche& b);
    Zahlenbereiche eingabe() const;

    Kontext& m_kontext;
    std::array<QLineEdit*, 10> m_spanne{};
    bool m_geaendert = false;
};

} // namespace remis
