// "FEingabeN": the normal-ticket entry. Rows are typed or clicked into the text field `M1`,
// or read into the import table `G2` and passed on into the text; they reach the result table
// `G1` only through the validating transfer. `G1` is saved as a ticket, as text or CSV, or
// exported to a workbook; its number statistics open a count view. Created on request, then
// kept: closing hides the window, so the text and both tables stay for the rest of the run.
#pragma once

#include "shell/kontext.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;

namespace remis {

class Hintergrundlauf;
class Reihenansicht;

class TFEingabeN : public QWidget {
    Q_OBJECT
public:
    explicit TFEingabeN(Kontext& kontext, QWidget* eltern = nullptr);

    Reihenansicht* g1() const { return m_g1; }
    Reihenansicht* g2() const { return m_g2; }
    Hintergrundlauf* lauf() const { return m_lauf; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* zahlenSeite();
    QWidget* importSeite();
    void zahlGeklickt(int zahl);
    void tabsErsetzen();
    void inTabelleUebertragen();
    void insTextfeldUebertragen();
    void statistik();

    Kontext& m_kontext;
    Hintergrundlauf* m_lauf;
    QTabWidget* m_pc1 = nullptr;
    QPlainTextEdit* m_m1 = nullptr;
    QRadioButton* m_ueberschreiben = nullptr;
    QRadioButton* m_anhaengen = nullptr;
    Reihenansicht* m_g1 = nullptr;
    Reihenansicht* m_g2 = nullptr;
    QLabel* m_lReihen = nullptr;
    QLabel* m_lDatei = nullptr;
    QLabel* m_lReihen1 = nullptr;
    QLabel* m_lDatei1 = nullptr;
};

} // namespace remis
