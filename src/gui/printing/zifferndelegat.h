// Digit entry of the slip-printing windows: the cell editor of the position tables (digits only,
// with the beep of the key filter, at most five characters) and the single-line digit field.
#pragma once

#include <QLineEdit>
#include <QStyledItemDelegate>

namespace remis {

// A named digit field of `stellen` places whose keys pass the key filter `tasten`.
inline QLineEdit* ziffernfeld(const QString& name, int stellen, QObject* tasten, QWidget* eltern) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(name);
    e->setMaxLength(stellen);
    e->installEventFilter(tasten);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(stellen + 2, QLatin1Char('0'))));
    return e;
}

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
