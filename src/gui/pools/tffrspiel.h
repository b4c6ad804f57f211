// One match card of the number pool kit ("frSpiel" + n): the match number coloured by its
// decision, the two clubs, the tendency counts under "1", "0", "2" and the check boxes "Bank",
// "Fav" and "Out". The card shows what the kit holds and reports clicks; the kit decides.
#pragma once

#include "pools/baukasten.h"

#include <QFrame>

class QCheckBox;
class QLabel;

namespace remis {

class TFfrSpiel : public QFrame {
    Q_OBJECT
public:
    TFfrSpiel(int nummer, QWidget* eltern = nullptr);

    int nummer() const { return m_nummer; }
    // Check boxes and colour of the decision, the tendency counts of the record.
    void anzeigen(Herkunft herkunft, const Einschaetzung& e);
    // Club names and the card's hint (home + " : " + away).
    void paarungZeigen(const QString& heim, const QString& gast);

signals:
    void bankGeklickt(int nummer);
    void favGeklickt(int nummer);
    void outGeklickt(int nummer);

private:
    int m_nummer;
    QLabel* m_nr;
    QLabel* m_heim;
    QLabel* m_gast;
    QLabel* m_tendenz1;
    QLabel* m_tendenz0;
    QLabel* m_tendenz2;
    QCheckBox* m_bank;
    QCheckBox* m_fav;
    QCheckBox* m_out;
};

} // namespace remis
