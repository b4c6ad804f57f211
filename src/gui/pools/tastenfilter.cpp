/*
 * Key filter for small edit fields: it lets digits and a configured set of extra characters
 * through, and beeps and swallows every other key that types text.
 */
#include "pools/tastenfilter.h"

#include "dialoge.h"

#include <QKeyEvent>

namespace remis {

Tastenfilter::Tastenfilter(Dialoge& dialoge, QString auchErlaubt, QObject* eltern)
    : QObject(eltern), m_dialoge(dialoge), m_auchErlaubt(std::move(auchErlaubt)) {}

bool Tastenfilter::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        const QString text = taste->text();
        // Keys that type nothing (empty text, such as arrows) and the listed editing keys always
        // pass.
        const bool steuer = text.isEmpty() || taste->key() == Qt::Key_Backspace ||
                            taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab ||
                            taste->key() == Qt::Key_Delete || taste->key() == Qt::Key_Return ||
                            taste->key() == Qt::Key_Enter || taste->key() == Qt::Key_Escape;
        const bool erlaubt =
            text.size() == 1 && ((text[0] >= u'0' && text[0] <= u'9') || m_auchErlaubt.contains(text[0]));
        // Ctrl combinations pass as well, so shortcuts such as copy and paste keep working.
        if (!steuer && !erlaubt && !(taste->modifiers() & Qt::ControlModifier)) {
            m_dialoge.piep();
            return true;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}

} // namespace remis
