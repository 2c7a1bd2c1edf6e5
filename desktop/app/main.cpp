// korvandesk: the desktop program. One optional argument: a project file
// (.kv8d, or .kvd of the two older generations) to open at start.
#include <QApplication>

#include "app/main_window.h"
#include "app/window_wiring.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvan 2017"));
    QApplication::setOrganizationName(QStringLiteral("Vornley"));
    QApplication::setApplicationVersion(QStringLiteral(KORVAN_VERSION_TEXT));
    korvan::desk::ui::TMainForm window;
    korvan::desk::ui::WireDataWindows(window);
    korvan::desk::ui::WireSideView(window);
    korvan::desk::ui::Wire3DView(window);
    korvan::desk::ui::WireSpreadsheetExport(window);
    QStringList args = QApplication::arguments();
    args.removeFirst();
    window.show();
    window.FirstDisplay(args);
    return QApplication::exec();
}
