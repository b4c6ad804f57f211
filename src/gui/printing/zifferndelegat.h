// The cell editor of the position tables of the slip-printing windows: digits only (with the
// beep of the key filter), at most five characters.
#pragma once

#include <QLineEdit>
#include <QStyledItemDelegate>

namespace remis {

// Cell editors of the position tables take digits only, like the tables themselves.
class ZiffernDelegat : public QStyledItemDelegate {
public:
    ZiffernDelegat(QObject* tasten, QObject* eltern) : QStyledItemDelegate(eltern), m_tasten(tasten) {}
    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& o,
                          const QModelIndex& i) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(eltern, o, i);
        if (auto* zeile = qobject_cast<QLineEdit*>(editor)) {
            zeile->setMaxLength(5);
            zeile->installEventFilter(m_tasten);
        }
        return editor;
    }

private:
    QObject* m_tasten;
};

} // namespace remis
