#pragma once
// TMainForm: the MDI frame. It owns the open project (with its
// soil-layer and t-z depth tables) and the 26 result graphs, creates, opens
// and saves projects, keeps the recent files and the viewer command in the
// per-user settings, runs the engine library for the project, reads the
// plot-data file back into the graphs and routes every menu entry and
// toolbar button.
//
// The windows and views see the main window only as their TDesktopHost.
// Their menu entries exist here, disabled; `Wire` connects one and enables
// it (app/window_wiring.h does so for every window).
#include <QAction>
#include <QHash>
#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/run_controller.h"
#include "app/settings.h"
#include "graph_catalogue.h"
#include "graph_model.h"
#include "host/desktop_host.h"
#include "program_data.h"

class QMdiArea;
class QUrl;
class QMenu;
class QToolBar;

namespace korvan::desk::ui {

class TGraphWindows;
class TProjectUndo;
class TTableEditors;
class TUserPrompts;

inline const char* const kDefaultProjectName = "NewKorvan.kv8d";
inline const char* const kTitlePrefix = "KORVAN " KORVAN_VERSION_TEXT " - ";

// Where the main window keeps its settings and finds the engine, and who
// answers its questions (defined outside the class so that it can serve as
// a default argument of the constructor).
struct TMainFormOptions {
    QString SettingsFile;  // empty: the user's settings
    QString EngineDir;     // empty: the program's own directory
    // Message boxes and file dialogs of the window and everything in it
    // (not owned); null: the system's.
    TUserPrompts* Prompts = nullptr;
    // Opens a manual's page in the desktop's browser; empty: QDesktopServices.
    std::function<bool(const QUrl&)> OpenUrl;
    // The directory the manuals and examples are looked up from; empty: the
    // program's own.
    QString ProgramDir;
};

class TMainForm : public QMainWindow, public TDesktopHost {
    Q_OBJECT
public:
    using Options = TMainFormOptions;
    explicit TMainForm(const Options& options = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    // First display: settings, then the project named by the first argument
    // (".kv8d" appended when it has no extension) or a new project.
    void FirstDisplay(const QStringList& arguments = {});

    // ---- operations of the frame ----
    bool OpenFileName(const QString& filename, int filter);
    bool ReadPlotData(const QString& plotFile, bool reportErrors);
    bool DataChanged() const;
    void SetDataChanged(bool value);
    void HideAll();
    void UpdatePrevFile(const QString& newfile);
    void UpdateRegister();
    static QString GetVersion() { return QString::fromLatin1(kVersionText); }
    bool CommitActiveChild();
    bool QuerySaveChanges();
    // The caption: the program, the project's file name as on disk, and
    // "*" while the project has unsaved changes.
    QString WindowTitleFor(const QString& path) const;
    // Refreshes the caption (the change mark follows the project).
    void SetTitle();

    void New();
    void Open();
    bool Save();
    bool SaveAs();
    void Run();
    // File > Export Calculation Package (PDF): the last run's package to a
    // chosen file, then opened with the desktop's PDF viewer.
    void ExportPackage();
    void OpenDroppedFiles(const QStringList& files);
    void OpenRecent(int index);
    void ShowGraph(TGraphPlot& graph);
    void SetUnitSystem(int units);
    void SetDesignMethod(int nlrfd);
    void ShowSoilLayerTable();

    // ---- menu refreshes (run when the menus open) ----
    void UpdateFileMenu();
    void UpdateDataMenu();
    void UpdateComputationMenu();
    void UpdateGraphicsMenu();
    void UpdateWindowMenu();

    // ---- what the windows and views use (TDesktopHost) ----
    TProgramData& Project() override { return *fProject; }
    const TProgramData& Project() const override { return *fProject; }
    void MarkChanged() override { SetDataChanged(true); }
    QMdiArea* MdiArea() const override { return fMdi; }
    QWidget* ParentWidget() override { return this; }
    TTableEditors& TableEditors() override { return *fTableEditors; }
    TResultGraphs& Graphs() override { return fGraphs; }
    TResultsState ResultsState() const override;
    QMenu* Show3DMenu() const override { return fMenu3D; }
    QString ProjectFileWith(const char* suffix) const override;
    void OpenInViewer(const QString& path) override;
    QString ViewerSetting() const override { return fWordProcessor; }
    void SetViewerSetting(const QString& command) override { fWordProcessor = command; }

    // ---- state ----
    const TResultGraphs& Graphs() const { return fGraphs; }
    TRunController& RunControl() { return fRun; }
    TGraphWindows& GraphWindows() { return *fGraphWindows; }
    // The project's undo history (Edit > Undo, Redo).
    TProjectUndo& UndoHistory() { return *fUndo; }
    // A plot-data file was read for the project; it held the t-z and Q-w
    // curves; it held the load distribution.
    bool ShowOutput() const { return fShowOutput; }
    bool ShowTzCurves() const { return fShowTzCurves; }
    bool ShowLoadCurves() const { return fShowLoadCurves; }
    // Cleared when the Save As of a run was cancelled.
    bool FileSaved() const { return fFileSaved; }
    // Recent files, most recent first; an empty entry is a free place.
    const std::array<QString, kRecentFileCount>& PrevFile() const { return fPrevFile; }
    int NumberPrevFile() const { return fNumberPrevFile; }
    // The viewer command actually used (the setting, or xdg-open).
    QString ViewerCommand() const;

    // Menu entries and toolbar buttons, by name.
    struct TActions {
        // File
        QAction *New, *Open, *Save, *SaveAs, *ExportPackage, *Exit;
        // Edit
        QAction *Undo, *Redo;
        QMenu* OpenExample;
        std::array<QAction*, kRecentFileCount> Recent;
        QAction* RecentSeparator;
        // Data
        QAction *Title, *English, *SI, *ASD, *LRFD, *ShaftProperties, *SoilLayers, *SafetyFactor, *SpecifyLength,
            *SpecifyLoad, *WaterTable, *VaryLength, *DesignCharts, *PrintTz, *ControlOptions;
        // Computation
        QAction *RunAnalysis, *EditInput, *EditRunNotes, *EditOutput, *ViewShaftElevation, *View3D;
        // Graphics: the graph entries (GraphEntries), then the export
        QAction* ExportExcel;
        // toolbar-only buttons
        QAction *ViewOutput, *BtnCombinedUltimate, *BtnCombinedDesign, *BtnLoadSettlement, *BtnTz, *BtnQw;
        // Window and Help
        QAction *Cascade, *Tile, *CloseAll, *ArrangeIcons, *UsersManual, *TechnicalManual, *Contents, *About;
    };
    TActions& Actions() { return fAct; }
    const TActions& Actions() const { return fAct; }
    // The Graphics menu's graph entries, their graphs and their facts in
    // the graph catalogue, in menu order.
    struct TGraphEntry {
        QAction* Action;
        TGraphPlot* Graph;
        const TGraphInfo* Info;
    };
    const std::vector<TGraphEntry>& GraphEntries() const { return fGraphEntries; }

    // Connects a menu entry or button to the window it opens and enables it
    // (its menu's rules decide afterwards). Replaces an earlier handler.
    void Wire(QAction* action, std::function<void()> handler);
    bool IsWired(QAction* action) const { return fHandlers.contains(action); }

signals:
    // The project was replaced (New, Open): the 3D view closes, views reload.
    void ProjectReplaced();
    // A run or an open read new results into the graphs.
    void ResultsChanged();
    // The unit system or design method changed: open data windows reload.
    void UnitsChanged();

protected:
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void BuildActions();
    void BuildMenus();
    void BuildToolBar();
    void ReplaceProject(std::unique_ptr<TProgramData> project);
    void ApplyTableComments();
    // Undo or Redo put the project back: the windows show it again.
    void ProjectRestored();
    void SetLrfdColumns();
    void ClearResults();
    void SetResultButtons();
    void Invoke(QAction* action);
    void EnableIfWired(QAction* action, bool condition);
    bool WriteProject(bool reportErrors);
    void OpenByExtension(const QString& path);
    // Opens a rendered manual ("manual" or "technical"), or says where it
    // was looked for.
    void OpenManual(const char* manual);
    // The bundled examples' directory, empty when none is found.
    QString ExamplesDir() const;
    void UpdateExamplesMenu();

    std::unique_ptr<TProgramData> fProject;
    bool fShowOutput = false;
    // The result code of this session's last run of the project: the
    // calculation package is made of that run's files.
    std::optional<int> fLastRunCode;
    // The project changed after its last run (saved or not): the run's
    // results no longer belong to the inputs the package would show.
    bool fChangedSinceRun = false;
    bool fShowTzCurves = false;
    bool fShowLoadCurves = false;
    bool fFileSaved = false;
    QString fWordProcessor;  // empty: xdg-open
    std::array<QString, kRecentFileCount> fPrevFile;
    int fNumberPrevFile = 0;
    TResultGraphs fGraphs;
    TRunController fRun;
    TShellSettings fSettings;
    QMdiArea* fMdi = nullptr;
    TGraphWindows* fGraphWindows = nullptr;
    TTableEditors* fTableEditors = nullptr;
    TProjectUndo* fUndo = nullptr;
    TActions fAct{};
    std::vector<TGraphEntry> fGraphEntries;
    QHash<QAction*, std::function<void()>> fHandlers;
    std::function<bool(const QUrl&)> fOpenUrl;
    QString fProgramDir;
    QMenu* fFileMenu = nullptr;
    QMenu* fEditMenu = nullptr;
    QMenu* fExamplesMenu = nullptr;
    QMenu* fDataMenu = nullptr;
    QMenu* fUnitsMenu = nullptr;
    QMenu* fMethodMenu = nullptr;
    QMenu* fCompMethodsMenu = nullptr;
    QMenu* fComputationMenu = nullptr;
    QMenu* fGraphicsMenu = nullptr;
    QMenu* fWindowMenu = nullptr;
    QMenu* fMenu3D = nullptr;
    QMenu* fHelpMenu = nullptr;
    QAction* fWindowSeparator = nullptr;
    std::vector<QAction*> fWindowEntries;
    QToolBar* fToolBar = nullptr;
};

// Comment texts of the tables.
QString SoilLayerComment(bool lrfd);
QString SandComment();
QString ClayComment();

}  // namespace korvan::desk::ui
