/*
 * Diagramm pairs a QChartView with a save button. Each chart method starts with neu, which puts a
 * fresh chart into the view and deletes the old one, and then adds series, axes and hover
 * tooltips. speichern renders the view into SVG or PNG bytes in memory and writes them with
 * atomarSchreiben. speichernFragen first asks for a file name in m_ordner.
 */
#include "stats/statistikdiagramme.h"

#include "common/dateien.h"
#include "dialoge.h"
#include "shell/bausteine.h"

#include <QAbstractSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QSvgGenerator>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace remis {

namespace {

// A value axis from 0 to a little above the largest value, whole numbers.
QValueAxis* werteAchse(double hoechst, const QString& titel) {
    // The top of the axis is 10% above the largest value, for example 55 for a largest value of
    // 50. When every value is 0 the top is 1, so the axis never has an empty range.
    auto* y = new QValueAxis;
    y->setTitleText(titel);
    y->setRange(0, std::max(1.0, hoechst * 1.1));
    y->setLabelFormat(QStringLiteral("%.0f"));
    return y;
}

// Takes the category labels in the given order; the bars are attached in that same order.
QBarCategoryAxis* kategorien(const QStringList& namen, const QString& titel) {
    auto* x = new QBarCategoryAxis;
    x->append(namen);
    x->setTitleText(titel);
    // Dense categories (45 numbers) keep their labels whole instead of showing "…".
    x->setTruncateLabels(false);
    return x;
}

// The exact value of a bar under the mouse, with its category.
void balkenTipps(QBarSeries* reihe, const QStringList& namen, const QString& einheit) {
    // Leaving a bar hides the tooltip. Hovering shows "category: value unit", prefixed by the
    // set's label when it has one. For example, the set "Anzahl" at category 7 with value 12 and
    // unit "mal" gives "Anzahl, 7: 12 mal".
    QObject::connect(reihe, &QBarSeries::hovered, reihe, [namen, einheit](bool drauf, int i, QBarSet* satz) {
        if (!drauf) {
            QToolTip::hideText();
            return;
        }
        QString text =
            namen.value(i) + QStringLiteral(": ") + QString::number(satz->at(i)) + QLatin1Char(' ') + einheit;
        if (!satz->label().isEmpty()) text = satz->label() + QStringLiteral(", ") + text;
        QToolTip::showText(QCursor::pos(), text);
    });
}

// Both bounds are included, so nummern(0, 6) gives the seven labels "0" to "6".
QStringList nummern(int von, int bis) {
    QStringList l;
    for (int i = von; i <= bis; ++i) l << QString::number(i);
    return l;
}

} // namespace

Diagramm::Diagramm(const QString& objektName, Dialoge& dialoge, const std::filesystem::path& ordner,
                   QWidget* eltern)
    : QWidget(eltern), m_ansicht(new QChartView(this)), m_dialoge(dialoge), m_ordner(ordner) {
    setObjectName(objektName);
    m_ansicht->setObjectName(objektName + QStringLiteral("Ansicht"));
    m_ansicht->setRenderHint(QPainter::Antialiasing);
    m_ansicht->setMinimumSize(320, 220);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(m_ansicht, 1);
    auto* b = knopf(this, "BDiagrammSpeichern", "Diagramm speichern...");
    connect(b, &QPushButton::clicked, this, &Diagramm::speichernFragen);
    spalte->addWidget(b, 0, Qt::AlignRight);
    // Starts the view with an empty, untitled chart that has the same legend, animation and margin
    // settings as every later chart.
    neu(QString());
}

QChart* Diagramm::chart() const {
    return m_ansicht->chart();
}

// setChart releases the view's ownership of the previous chart without deleting it, so the old
// chart is deleted here, after the view has switched away from it.
void Diagramm::neu(const QString& titel) {
    auto* c = new QChart;
    c->setTitle(titel);
    c->legend()->setVisible(false);
    c->setAnimationOptions(QChart::NoAnimation);
    c->setMargins(QMargins(4, 4, 4, 4));
    QChart* alt = m_ansicht->chart();
    m_ansicht->setChart(c);
    delete alt;
}

// Bars appear in the order given by reihenfolge, and each count is looked up by the number z
// itself. hoechst starts at the mean so that the mean line stays inside the value axis.
void Diagramm::verteilung(const std::array<std::int64_t, kSpiele + 1>& anzahl,
                          const std::array<int, kSpiele>& reihenfolge, double mittel, const QString& titel) {
    neu(titel);
    auto* satz = new QBarSet(QStringLiteral("Anzahl"));
    QStringList namen;
    double hoechst = mittel;
    for (int z : reihenfolge) {
        const auto n = anzahl[static_cast<std::size_t>(z)];
        *satz << static_cast<double>(n);
        namen << QString::number(z);
        hoechst = std::max(hoechst, static_cast<double>(n));
    }
    auto* reihe = new QBarSeries;
    reihe->setObjectName(QStringLiteral("Anzahlen"));
    reihe->append(satz);
    reihe->setBarWidth(0.8);
    auto* linie = new QLineSeries;
    linie->setObjectName(QStringLiteral("Mittelwert"));
    linie->setName(QStringLiteral("Mittelwert"));
    // Categories sit at x = 0 to kSpiele−1, so drawing from −0.5 to kSpiele−0.5 stretches the mean
    // line across every bar.
    linie->append(-0.5, mittel);
    linie->append(kSpiele - 0.5, mittel);
    QPen stift(QColor(0xC6, 0x28, 0x28));
    stift.setWidth(2);
    linie->setPen(stift);
    QChart* c = chart();
    c->addSeries(reihe);
    c->addSeries(linie);
    auto* x = kategorien(namen, QStringLiteral("Zahl"));
    auto* y = werteAchse(hoechst, QStringLiteral("Anzahl"));
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    // Both series are attached to both axes, so the line and the bars share one coordinate system.
    for (QAbstractSeries* s : c->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    x->setLabelsAngle(-90);
    balkenTipps(reihe, namen, QStringLiteral("mal"));
    // The mean is shown in German number format with two decimals, for example 12.5 as "12,50".
    connect(linie, &QLineSeries::hovered, linie, [mittel](const QPointF&, bool drauf) {
        if (drauf)
            QToolTip::showText(QCursor::pos(), QStringLiteral("Mittelwert: ") +
                                                   QLocale(QLocale::German).toString(mittel, 'f', 2));
    });
}

// Ranges with an empty name are skipped. Each remaining range becomes one bar set over the
// categories 0 to 6, and the legend is turned on because there can be several sets.
void Diagramm::bereiche(const Gewinnstatistik& g, const std::array<std::string, 5>& namen) {
    neu(QStringLiteral("GZ-Verteilung auf Zahlen-Bereiche"));
    auto* reihe = new QBarSeries;
    reihe->setObjectName(QStringLiteral("Bereiche"));
    double hoechst = 0;
    for (std::size_t b = 0; b < 5; ++b) {
        if (namen[b].empty()) continue;
        auto* satz = new QBarSet(QString::fromStdString(namen[b]));
        for (auto n : g.bereiche[b]) {
            *satz << static_cast<double>(n);
            hoechst = std::max(hoechst, static_cast<double>(n));
        }
        reihe->append(satz);
    }
    QChart* c = chart();
    c->addSeries(reihe);
    c->legend()->setVisible(true);
    c->legend()->setAlignment(Qt::AlignBottom);
    const QStringList spalten = nummern(0, 6);
    auto* x = kategorien(spalten, QStringLiteral("Gewinnzahlen im Bereich"));
    auto* y = werteAchse(hoechst, QStringLiteral("Gewinnreihen"));
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    reihe->attachAxis(x);
    reihe->attachAxis(y);
    balkenTipps(reihe, spalten, QStringLiteral("Gewinnreihen"));
}

void Diagramm::nachbarn(const Gewinnstatistik& g) {
    neu(QStringLiteral("Nachbarn"));
    auto* satz = new QBarSet(QStringLiteral("Gewinnreihen"));
    QStringList namen;
    double hoechst = 0;
    // One bar per entry of kNachbarmuster, labelled with that pattern's text.
    for (std::size_t i = 0; i < kNachbarmuster.size(); ++i) {
        *satz << static_cast<double>(g.nachbarn[i]);
        namen << QString::fromUtf8(kNachbarmuster[i]);
        hoechst = std::max(hoechst, static_cast<double>(g.nachbarn[i]));
    }
    auto* reihe = new QBarSeries;
    reihe->setObjectName(QStringLiteral("Nachbarn"));
    reihe->append(satz);
    QChart* c = chart();
    c->addSeries(reihe);
    auto* x = kategorien(namen, QStringLiteral("Nachbarmuster"));
    auto* y = werteAchse(hoechst, QStringLiteral("Gewinnreihen"));
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    reihe->attachAxis(x);
    reihe->attachAxis(y);
    balkenTipps(reihe, namen, QStringLiteral("Gewinnreihen"));
}

// Draws five lines, one per column label from "1.-2." to "5.-6.". Each line gives, for every gap d
// from 1 to kMaxAbstand, the count stored at abstaende[d][k].
void Diagramm::abstaende(const Gewinnstatistik& g) {
    neu(QStringLiteral("Gewinnzahlen-Abstände"));
    static const char* const kSpalten[] = {"1.-2.", "2.-3.", "3.-4.", "4.-5.", "5.-6."};
    QChart* c = chart();
    double hoechst = 0;
    for (std::size_t k = 0; k < 5; ++k) {
        auto* linie = new QLineSeries;
        linie->setName(QString::fromLatin1(kSpalten[k]));
        linie->setObjectName(QString::fromLatin1(kSpalten[k]));
        for (int d = 1; d <= kMaxAbstand; ++d) {
            const auto n = g.abstaende[static_cast<std::size_t>(d)][k];
            linie->append(d, static_cast<double>(n));
            hoechst = std::max(hoechst, static_cast<double>(n));
        }
        const QString name = linie->name();
        // The hovered point is rounded back to whole numbers for the tooltip, because the position
        // Qt reports lies anywhere along the line.
        connect(linie, &QLineSeries::hovered, linie, [name](const QPointF& p, bool drauf) {
            if (drauf)
                QToolTip::showText(QCursor::pos(), name + QStringLiteral(", Abstand ") +
                                                       QString::number(qRound(p.x())) + QStringLiteral(": ") +
                                                       QString::number(qRound(p.y())) +
                                                       QStringLiteral(" Gewinnreihen"));
        });
        c->addSeries(linie);
    }
    c->legend()->setVisible(true);
    c->legend()->setAlignment(Qt::AlignBottom);
    auto* x = new QValueAxis;
    x->setTitleText(QStringLiteral("Abstand"));
    x->setRange(1, kMaxAbstand);
    // A value axis is used here instead of categories, showing 14 ticks from 1 to kMaxAbstand.
    x->setTickCount(14);
    x->setLabelFormat(QStringLiteral("%.0f"));
    auto* y = werteAchse(hoechst, QStringLiteral("Gewinnreihen"));
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : c->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
}

// One bar per number from 1 to kMaxKleinste; the labels are turned upright because the categories
// are dense.
void Diagramm::kleinste(const Gewinnstatistik& g) {
    neu(QStringLiteral("Häufigkeit einer Zahl als kleinste Gewinnzahl"));
    auto* satz = new QBarSet(QStringLiteral("Gewinnreihen"));
    const QStringList namen = nummern(1, kMaxKleinste);
    double hoechst = 0;
    for (int z = 1; z <= kMaxKleinste; ++z) {
        *satz << static_cast<double>(g.kleinste[static_cast<std::size_t>(z)]);
        hoechst = std::max(hoechst, static_cast<double>(g.kleinste[static_cast<std::size_t>(z)]));
    }
    auto* reihe = new QBarSeries;
    reihe->setObjectName(QStringLiteral("Kleinste"));
    reihe->append(satz);
    QChart* c = chart();
    c->addSeries(reihe);
    auto* x = kategorien(namen, QStringLiteral("kleinste Gewinnzahl"));
    x->setLabelsAngle(-90);
    auto* y = werteAchse(hoechst, QStringLiteral("Gewinnreihen"));
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    reihe->attachAxis(x);
    reihe->attachAxis(y);
    balkenTipps(reihe, namen, QStringLiteral("Gewinnreihen"));
}

// The SVG path renders the view scaled to at least 640×400. The PNG path grabs the view at its
// on-screen size. Only ".svg" and ".SVG" select SVG; any other extension, including mixed case,
// produces PNG.
Meldung Diagramm::speichern(const std::filesystem::path& pfad) const {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    const QSize groesse = m_ansicht->size().expandedTo(QSize(640, 400));
    if (pfad.extension() == ".svg" || pfad.extension() == ".SVG") {
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setSize(groesse);
        svg.setViewBox(QRect(QPoint(0, 0), groesse));
        svg.setTitle(chart()->title());
        // The painter is destroyed when this block ends, which finishes the SVG output before the
        // buffer is closed and its bytes are written.
        QPainter maler(&svg);
        m_ansicht->render(&maler, QRectF(QPointF(0, 0), groesse), m_ansicht->rect());
    } else {
        const QImage bild = m_ansicht->grab().toImage();
        if (!bild.save(&puffer, "PNG"))
            return Meldung::fehler("Das Diagramm lässt sich nicht als Bild darstellen.");
    }
    puffer.close();
    return atomarSchreiben(pfad, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void Diagramm::speichernFragen() {
    Dialoge::DateiWahl wahl =
        dateiWahlIn(m_ordner, QStringLiteral("Diagramm speichern..."),
                    QStringLiteral("PNG-Bild|*.png|SVG-Grafik|*.svg"), QStringLiteral("png"));
    // Suggests the chart's object name plus ".png" as the default file name. An empty name means
    // the dialog was cancelled.
    wahl.vorschlag = objectName() + QStringLiteral(".png");
    QString name = m_dialoge.dateiSpeichern(this, wahl);
    if (name.isEmpty()) return;
    // A name with neither extension gets one from the chosen filter: index 2, the SVG entry, gives
    // ".svg", and any other index gives ".png". The result of saving is always shown to the user.
    if (!name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) &&
        !name.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        name += wahl.filterIndex == 2 ? QStringLiteral(".svg") : QStringLiteral(".png");
    m_dialoge.zeigen(this, speichern(pfadVon(name)));
}

} // namespace remis
