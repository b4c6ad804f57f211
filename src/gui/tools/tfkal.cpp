/*
 * Builds the calendar window: a German month calendar with weeks starting on Monday above a close
 * button. The window is sized to its contents and then centred by aufHauptfensterZentrieren, which
 * other tool windows may call too.
 */
#include "tools/tfkal.h"

#include "shell/fensternamen.h"
#include "shell/fensterposition.h"
#include "shell/fensterverwaltung.h"

#include <QCalendarWidget>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace remis {

void aufHauptfensterZentrieren(Kontext& kontext, QWidget* fenster) {
    const QWidget* haupt = kontext.fenster.fenster(fensternamen::kFMain);
    // The reference is the main window's frame while it is visible, else the primary screen, else
    // a fixed 1024 by 768 area when no screen is reported.
    const QRect bezug = haupt && haupt->isVisible()        ? haupt->frameGeometry()
                        : QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                           : QRect(0, 0, 1024, 768);
    // Subtracting the window's own centre turns the reference centre into a top-left corner:
    // centre (960, 540) and a 300 by 250 window with centre (149, 124) give (811, 416).
    fensterposition::setzen(fenster, bezug.center() - fenster->rect().center()); // kept in view
}

TFKal::TFKal(Kontext& kontext, QWidget* eltern) : QWidget(eltern, Qt::Window) {
    setObjectName(fensternamen::kFKal);
    setWindowTitle(QString::fromUtf8(kProgrammTitel));
    auto* spalte = new QVBoxLayout(this);
    auto* kalender = new QCalendarWidget(this);
    kalender->setObjectName(QStringLiteral("MonthCalendar1"));
    kalender->setLocale(QLocale(QLocale::German, QLocale::Germany));
    kalender->setFirstDayOfWeek(Qt::Monday);
    kalender->setGridVisible(true);
    spalte->addWidget(kalender);
    auto* schliessen = new QPushButton(QStringLiteral("Sch&ließen"), this);
    schliessen->setObjectName(QStringLiteral("BClose"));
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    spalte->addWidget(schliessen, 0, Qt::AlignRight);
    adjustSize();
    aufHauptfensterZentrieren(kontext, this);
}

} // namespace remis
