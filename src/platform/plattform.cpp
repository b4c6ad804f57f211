#include "plattform.h"

#include <QStandardPaths>

namespace remis {

std::filesystem::path datenWurzel() {
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(basis.toStdString()) / "Remisfuchs";
}

} // namespace remis
