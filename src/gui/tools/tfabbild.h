// The screenshot window: one window per capture ("FAbbild" + a counter that grows for the
// whole run), showing the captured picture with a watermark; it saves the picture as a
// progressive JPEG with the chosen quality into "shots/" or copies it to the clipboard.
#pragma once

#include "shell/kontext.h"

#include <QImage>
#include <QWidget>

class QLabel;
class QSlider;

namespace remis {

class TFAbbild final : public QWidget {
    Q_OBJECT
public:
    explicit TFAbbild(Kontext& kontext, QWidget* eltern = nullptr);

    // Captures the client area of `panel` minus `hoeheWeniger` pixels at the bottom, adds a
    // strip of `randUnten` pixels in the panel's background below it, writes the watermark at
    // (width - rechts, height - unten) and opens a new screenshot window with the caption
    // (empty: "Screenshot").
    static TFAbbild* aufnehmen(Kontext& kontext, QWidget* panel, const QString& titel, int hoeheWeniger,
                               int unten, int rechts, int randUnten = 0);

    const QImage& bild() const { return m_bild; }
    void setBild(const QImage& bild, const QString& titel);

    void speichern();
    void kopieren();

private:
    Kontext& m_kontext;
    QImage m_bild;
    QString m_titel;
    QLabel* m_bildLabel;
    QSlider* m_qualitaet;
};

// Writes `bild` as a progressive JPEG; "" or a German message.
QString jpegSchreiben(const QImage& bild, const QString& pfad, int qualitaet);

} // namespace remis
