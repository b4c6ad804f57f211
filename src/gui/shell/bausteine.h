// Small building blocks the windows share: a named push button, a word-wrapping and a shortening
// label and the path of a file the user chose.
#pragma once

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QString>

#include <algorithm>
#include <filesystem>

namespace remis {

// A push button with its documented objectName and, where given, a tooltip.
inline QPushButton* knopf(QWidget* eltern, const char* name, const char* text, const char* tipp = nullptr) {
    auto* b = new QPushButton(QString::fromUtf8(text), eltern);
    b->setObjectName(QString::fromLatin1(name));
    if (tipp) b->setToolTip(QString::fromUtf8(tipp));
    return b;
}

// A label whose text wraps within the width the layout gives it.
inline QLabel* umbrechendesLabel(QWidget* eltern, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), eltern);
    l->setWordWrap(true);
    return l;
}

// A one-line label that takes the width the layout gives it and shortens a longer text with "…"
// when painting; text() stays whole (set the whole text as tooltip where it matters).
class KuerzendesLabel : public QLabel {
public:
    explicit KuerzendesLabel(QWidget* eltern = nullptr) : QLabel(eltern) {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        const QRect r = contentsRect();
        maler.drawText(r, static_cast<int>(alignment()),
                       fontMetrics().elidedText(text(), Qt::ElideRight, r.width()));
    }
};

// Controls placed at fixed pixel positions (the match tiles, the direct entry's number field, the
// splash) grow with the font resolution: at 144 dpi instead of 96 their sizes are half as large
// again, so the texts in them keep their room. Scale factors of the desktop need nothing here.
inline double schriftMassstab() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? std::max(1.0, s->logicalDotsPerInchY() / 96.0) : 1.0;
}
inline int skaliert(int px) {
    return static_cast<int>(px * schriftMassstab() + 0.5);
}
inline QRect skaliert(const QRect& r) {
    return {skaliert(r.x()), skaliert(r.y()), skaliert(r.width()), skaliert(r.height())};
}

// The size a window opens with: its default size, wider where its controls need it, and high
// enough for its wrapped texts at that width.
inline QSize groesseMitText(QWidget* fenster, QSize standard) {
    if (fenster->layout()) fenster->layout()->activate();
    QSize g = standard.expandedTo(fenster->minimumSizeHint());
    if (fenster->hasHeightForWidth()) g.setHeight(std::max(g.height(), fenster->heightForWidth(g.width())));
    return g;
}

// The tooltip of a control whose window this build does not contain yet.
inline QString nochNichtEnthalten(const QString& hinweis) {
    return hinweis + QStringLiteral(" (in dieser Version noch nicht enthalten)");
}

// The file-system path of a file name as a dialog returns it.
inline std::filesystem::path pfadVon(const QString& s) {
    return std::filesystem::path(s.toStdString());
}

} // namespace remis
