#pragma once
// TDesktopHost: what the data-entry windows and the result views need of the
// application, and nothing more. The main window implements it; a window gets
// the host when it is created instead of the main window itself, so the
// windows build, and are tested, without the application above them.
#include <QString>

class QMdiArea;
class QMenu;
class QWidget;

namespace korvan::desk {
class TProgramData;
struct TResultGraphs;
struct TResultsState;
}  // namespace korvan::desk

namespace korvan::desk::ui {

class TTableEditors;

class TDesktopHost {
public:
    // The open project. New and Open replace it: keep the host, not the
    // reference, across user actions.
    virtual TProgramData& Project() = 0;
    virtual const TProgramData& Project() const = 0;
    // An entry was edited: the project asks to be saved before it is replaced.
    virtual void MarkChanged() = 0;

    // Where child windows live, and the parent of top-level windows and
    // modal dialogs.
    virtual QMdiArea* MdiArea() const = 0;
    virtual QWidget* ParentWidget() = 0;
    // The editors of the project's grid tables (the t-z depth table).
    virtual TTableEditors& TableEditors() = 0;

    // The 26 result graphs and what the last read of the plot data found.
    virtual TResultGraphs& Graphs() = 0;
    virtual TResultsState ResultsState() const = 0;
    // The "Show 3D View" menu that the 3D view fills while it is open.
    virtual QMenu* Show3DMenu() const = 0;

    // The project's file with another extension ("kv8o", "kv8p", ...).
    virtual QString ProjectFileWith(const char* suffix) const = 0;
    // Opens a text file (the report, the run notes) with the viewer command.
    virtual void OpenInViewer(const QString& path) = 0;
    // The viewer command as set by the user; empty: the desktop's default.
    virtual QString ViewerSetting() const = 0;
    virtual void SetViewerSetting(const QString& command) = 0;

protected:
    ~TDesktopHost() = default;
};

}  // namespace korvan::desk::ui
