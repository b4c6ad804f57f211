// The pool-combination window "FPoolkombis" ("Alle Kombis aus Pool..." in the filter): the pool
// of draw-exclusion candidates on 45 number buttons "lotti3"+n (PZ) with its size PAnz, the
// combination size RGKombi ("2er"/"3er") and the expected count LAnz2, the developed
// combinations in the list l1 (several selectable, count LAnz3), the pool file
// "Optionen/Zahlen.kpool", the combination file (.kbi/.txt) and "Transfer" into the filter's
// exclusion list MStreich. A start-up window: closing hides it; pool and list stay for the run.
#pragma once

#include "common/zahlenmenge.h"
#include "shell/kontext.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QListView;
class QPushButton;
class QRadioButton;

namespace remis {

class Kombimodell;

class TFPoolkombis : public QWidget {
    Q_OBJECT
public:
    explicit TFPoolkombis(Kontext& kontext, QWidget* eltern = nullptr);
    ~TFPoolkombis() override;

    Zahlenmenge pool() const { return m_pool; }
    const std::vector<std::string>& kombinationen() const;

    void zahlUmschalten(int zahl);
    void poolLeeren();
    void alleZahlen();
    void poolSpeichern();
    void poolOeffnen();
    void ausZwischenablage();
    void entwickeln();
    void markierteLoeschen();
    void kombinationenSpeichern();
    void transfer();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* bauePool();
    QWidget* baueKombinationen();
    void setzePool(Zahlenmenge pool);
    int groesse() const; // k: 2 or 3
    void anzahlZeigen();

    Kontext& m_kontext;
    Zahlenmenge m_pool;
    std::array<QPushButton*, kSpiele + 1> m_zahlen{};
    QLabel* m_pAnz = nullptr;
    QPushButton* m_oeffnen = nullptr;
    QRadioButton* m_zweier = nullptr;
    QRadioButton* m_dreier = nullptr;
    QLabel* m_lAnz2 = nullptr;
    QLabel* m_lAnz3 = nullptr;
    QLabel* m_lDatei = nullptr;
    QCheckBox* m_dran = nullptr;
    QCheckBox* m_dran2 = nullptr;
    QListView* m_liste = nullptr;
    Kombimodell* m_modell = nullptr;
};

} // namespace remis
