// The registry of the program's windows: which exist from start-up (created in a fixed
// order), which are created on request and freed when closed, and the lookup by window
// name that shows an open window instead of creating a second one.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

namespace remis {

class Fensterverwaltung : public QObject {
    Q_OBJECT
public:
    using Fabrik = std::function<QWidget*()>;

    // beimStart: created by erzeugeStartfenster() and kept for the whole run (closing hides).
    // Otherwise created on first request, with WA_DeleteOnClose, and created anew after closing.
    void anmelden(const QString& name, Fabrik fabrik, bool beimStart);

    // True when a window of that name can be shown (registered).
    bool verfuegbar(const QString& name) const;
    // The names of all registered windows, in registration order.
    QStringList namen() const;
    // The window if it exists right now, else nullptr.
    QWidget* fenster(const QString& name) const;

    // Window lookup: an existing window is restored to normal state, shown and brought to the
    // front; a missing one is created first. Returns nullptr for unknown names.
    QWidget* zeigen(const QString& name);
    // Creates the window if needed, without showing it.
    QWidget* holen(const QString& name);

    // Creates the start-up windows in registration order. Returns false when one failed.
    bool erzeugeStartfenster();

private:
    struct Eintrag {
        QString name;
        Fabrik fabrik;
        bool beimStart = false;
        QPointer<QWidget> fenster;
    };
    Eintrag* finden(const QString& name);
    const Eintrag* finden(const QString& name) const;
    std::vector<Eintrag> m_eintraege;
};

} // namespace remis
