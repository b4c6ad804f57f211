// The detail window of the slip printing: the 45 box positions of every field, editable.
#pragma once

#include <QWidget>

class QTableWidget;

namespace remis {

struct Kontext;
class TFDruck;

// The detail window: the 45 box positions of every field ("Alle A-Werte anzeigen").
class TFDetail : public QWidget {
    Q_OBJECT
public:
    TFDetail(Kontext& kontext, TFDruck& druck, QWidget* eltern = nullptr);
    void anzeigen();

private:
    void alleLoeschen();
    Kontext& m_kontext;
    TFDruck& m_druck;
    QTableWidget* m_tabelle;
    bool m_fuellt = false;
};

} // namespace remis
