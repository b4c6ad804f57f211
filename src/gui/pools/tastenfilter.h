// The key rule of the pools windows' small edit fields: digits, backspace and the given extra
// characters are typed; any other key that would type something is swallowed with a beep
// (navigation, Tab and Delete pass). Installed as an event filter on each field.
#pragma once

#include <QObject>
#include <QString>

namespace remis {

class Dialoge;

class Tastenfilter : public QObject {
    Q_OBJECT
public:
    Tastenfilter(Dialoge& dialoge, QString auchErlaubt, QObject* eltern);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    Dialoge& m_dialoge;
    QString m_auchErlaubt;
};

} // namespace remis
