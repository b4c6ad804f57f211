// The exclusion-combination list of the filter window: its switch cbKombi with the counter LKK,
// the list MStreich, the entry field eKombi with "Hinzufügen" (checked by the core's
// KombiPruefen; Enter adds), pasting, clearing, and the three quick slots "Quick-1..3.kbi"
// (save BSave1..3, load BOp1..3, each load button enabled while its file exists).
#pragma once

#include "shell/kontext.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace remis {

class Streichliste : public QWidget {
    Q_OBJECT
public:
    explicit Streichliste(Kontext& kontext, QWidget* eltern = nullptr);

    bool aktiv() const;
    void setzeAktiv(bool an);
    // The lines of the list after MKombiKlar (the list shows them so).
    std::vector<std::string> klareZeilen();
    void zaehlerZeigen(std::int64_t n);

    // Appends every combination as a new line (the pool combinations' "Transfer"); with
    // `vorherLeeren` the list is emptied first.
    void anhaengen(const std::vector<std::string>& kombis, bool vorherLeeren);

    void hinzufuegen();
    void einfuegen();
    void leeren();
    void speichern(int slot);
    void laden(int slot);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void zeilenZeigen(const std::vector<std::string>& zeilen);
    void ladeknoepfePruefen();

    Kontext& m_kontext;
    QCheckBox* m_aktiv;
    QLabel* m_lkk;
    QPlainTextEdit* m_liste;
    QLineEdit* m_eingabe;
    std::array<QPushButton*, 3> m_laden{};
};

} // namespace remis
