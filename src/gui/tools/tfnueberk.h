// The n-over-k tool: the binomial coefficient of two numbers up to 99.
#pragma once

#include "shell/kontext.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace remis {

class TFNueberK : public QWidget {
    Q_OBJECT
public:
    explicit TFNueberK(Kontext& kontext, QWidget* eltern = nullptr);

    void berechnen();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    Kontext& m_kontext;
    QLineEdit* m_n;
    QLineEdit* m_k;
    QLabel* m_ergebnis;
};

} // namespace remis
