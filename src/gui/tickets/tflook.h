// The row search "Zahlenkombi-Suche": works on a copy of one normal ticket's rows with their
// class columns and shows the rows that contain all of up to six given numbers.
#pragma once

#include "shell/kontext.h"
#include "tickets/rastermodell.h"

#include <QValidator>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace remis {

// The copied rows of the search window, in the order shown.
class LookModell final : public ErgebnisModellBasis {
    Q_OBJECT
public:
    struct Eintrag {
        int nr = 0;
        Reihenzahlen zahlen{};
        int klasse = 0;
    };
    explicit LookModell(const Spieltag& tag, QObject* eltern = nullptr);
    int rowCount(const QModelIndex& eltern = {}) const override;
    void setZeilen(std::vector<Eintrag> zeilen, bool ergebnis);
    void nachKlasseSortieren();

protected:
    Zeile zeileAn(int i) const override;
    bool ergebnisanzeige() const override { return m_ergebnis; }

private:
    std::vector<Eintrag> m_zeilen;
    bool m_ergebnis = false;
};

// The character filter of the combination field: digits, comma and blank. Pasted or dropped
// text is filtered like typed text.
class KombiFilter final : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& eingabe, int& pos) const override;
};

class TFLook final : public QWidget {
    Q_OBJECT
public:
    explicit TFLook(Kontext& kontext, QWidget* eltern = nullptr);

    // Takes over the rows of a ticket's grid as they are shown now, with their classes.
    void oeffnen(const Raster& raster);
    void suchen();
    void alleReihen();
    void fotoAufnehmen();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Kontext& m_kontext;
    std::vector<LookModell::Eintrag> m_liste;
    std::vector<Zahlenmenge> m_mengen;
    bool m_ergebnis = false;
    LookModell* m_modell;
    QTableView* m_gitter;
    QLineEdit* m_kombi;
    QLabel* m_erg;
    QWidget* m_gitterFlaeche;
    QPushButton* m_klasse;
    QPushButton* m_foto;
    QLabel* m_sucheNach;
    bool m_positioniert = false;
};

} // namespace remis
