/*
 * Builds the desktop program's main window: its actions, menus and toolbar, and handlers for the
 * menu entries. It holds the current project in fProject, and other modules attach the data
 * windows and views through Wire. Opening, saving and running each replace or rewrite the project,
 * close the child windows with HideAll, and reset the result state, so the graph buttons follow
 * what the last plot file read held. Edits reach the undo history through SetDataChanged. Most
 * menus first store the active child window's pending entries. A run saves the project, passes it
 * to fRun, and reads the engine's plot, output and notes files beside it.
 */
#include "app/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <filesystem>

#include "errors.h"
#include "graph_catalogue.h"
#include "number_format.h"
#include "package_pdf/package_writer.h"
#include "package_plan.h"
#include "platform/desktop_platform.h"
#include "plot_data_reader.h"
#include "project_check.h"
#include "resource_paths.h"
#include "project_file.h"
#include "results/graph_window.h"
#include "run_report.h"
#include "soil_tables.h"
#include "widgets/child_commit.h"
#include "widgets/grid_editor.h"
#include "widgets/project_undo.h"
#include "widgets/undo_keys.h"
#include "widgets/window_cascade.h"
#include "widgets/user_prompts.h"

namespace korvan::desk::ui {

namespace {

// OpenFile returns the number of the chosen entry in filter, and OpenFileName passes that number
// on to CreateFromFile, so the order of these entries matters.
const QString kOpenFilters = QStringLiteral(
    "KORVAN 2017(*.kv8d);;KORVAN 2012(*.kvd);;KORVAN 6.0(*.kvd);;All Files(*)");
// Only the .kv8d generation is offered for writing; SaveAs also refuses a typed .kvd name.
const QString kSaveFilters = QStringLiteral("KORVAN 2017(*.kv8d);;All File(*)");
// QuerySaveChanges asks this whenever the project holds unsaved data; Cancel makes it return
// false, and the caller then abandons its action.
const char* const kSaveQuestion = "Do you want to save any changes?";
// What the mark after a legend entry means, said while a graph is active.
const char* const kLegendHint =
    "Legend: \"*\" marks a curve that is drawn; double-click an entry to hide or show its curve.";

// Converts a std::string to a QString; used for project file names and for the messages of the
// engine and the readers.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A project still named kDefaultProjectName has never been saved under a name the user chose, so
// Save and Run send it through SaveAs, and QuerySaveChanges returns false if it keeps that name.
bool IsDefaultName(const std::string& fileName) { return fileName == kDefaultProjectName; }

// The Open filter value that lets the file tell its generation.
constexpr int kGenerationFromFile = 0;

// Case-insensitive test on a suffix given without its dot: "KV8D" and "kvd" pass, while "txt" and
// an empty suffix fail. It filters files from the command line, the recent list and drops.
bool IsProjectSuffix(const QString& suffix) {
    const QString ext = suffix.toLower();
    return ext == "kv8d" || ext == "kvd";
}

// Older generations (.kvd) are read, never written.
bool IsOlderGeneration(const QString& path) { return QFileInfo(path).suffix().toLower() == "kvd"; }

// The name a project is saved under: a project read from a .kvd proposes
// the same name with .kv8d.
QString SaveProposal(const QString& path) {
    // Example: "/p/shaft.KVD" proposes "shaft.kv8d", and "/p/shaft.kv8d" proposes itself.
    // completeBaseName keeps inner dots, so "a.b.kvd" proposes "a.b.kv8d".
    const QFileInfo fi(path);
    return IsOlderGeneration(path) ? fi.completeBaseName() + ".kv8d" : fi.fileName();
}

// The whole text of a file, empty when it cannot be read.
std::string ReadTextFile(const QString& path) {
    // Run reads the notes file through this. A file that cannot be read and an empty file both
    // give "" to MakeRunReport.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

}  // namespace

// The lines are separated by "\r". The LRFD paragraph is added only when lrfd is true, which
// callers pass as NLRFD == 1.
QString SoilLayerComment(bool lrfd) {
    QString text = QString::fromUtf8(
        "Max. Side Friction and Max. End Bearing:\r"
        "\u00B7 If entries are left as zero, the program assumes no limits in side friction and end bearing "
        "computed by the program.");
    if (lrfd)
        text += QString::fromUtf8(
            "\rLRFD Resistance Factors\r"
            "\u00B7 Options for entering LRFD resistance factors for side friction and for for tip resistance in "
            "each layer.");
    return text;
}

// ApplyTableComments stores this text in the sand template and in the parameter table of each sand
// layer.
QString SandComment() {
    return QStringLiteral(
        "The user may optionally enter blow counts only in cases the friction angle is not readily available.\r"
        "When both friction angels and blow counts are entered, only friction angels are used for computation. \r"
        "If the user intends to use Ko for side-friction computation, please leave Beta as zero. \r"
        "If the user intends to use Beta coefficient for side-friction computation, please leave Ko as zero.\r"
        "If the user designates zero values for both Ko and Beta, the program will internally generate Beta for \r"
        "side-friction computation.");
}

// ApplyTableComments stores this text in the clay template and in the parameter table of each clay
// layer.
QString ClayComment() {
    return QStringLiteral(
        "The user may optionally enter blow counts only in cases the cohesion is not readily available.\r"
        "If the user designates zero values for both Alpha factor and Nc,\r"
        "the program will internally generate those values during computation.");
}

// ---- creation ---------------------------------------------------------------------

TMainForm::TMainForm(const Options& options, QWidget* parent)
    : QMainWindow(parent), fProject(std::make_unique<TProgramData>()), fSettings(options.SettingsFile) {
    // Only a non-empty EngineDir changes the directory in which fRun looks for the engine library.
    if (!options.EngineDir.isEmpty()) fRun.SetLibraryDir(options.EngineDir);
    // ExportPackage and OpenManual open files only through fOpenUrl, so a caller can replace how
    // URLs are opened. Without one, QDesktopServices opens them.
    fOpenUrl = options.OpenUrl ? options.OpenUrl : [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    // Manuals and examples are looked for relative to fProgramDir. It defaults to the directory of
    // the executable.
    fProgramDir = options.ProgramDir.isEmpty() ? QCoreApplication::applicationDirPath() : options.ProgramDir;
    // Registered before any dialog can appear; every later message and file dialog is reached
    // through PromptsFor(this).
    SetPrompts(this, options.Prompts);
    fMdi = new QMdiArea(this);
    fMdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    fMdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(fMdi);
    fGraphWindows = new TGraphWindows(fMdi, this);
    fTableEditors = new TTableEditors(fMdi, this);
    // The undo history reaches the project through a getter rather than a stored reference,
    // because ReplaceProject swaps fProject for a new object. It must exist before BuildActions,
    // which asks it for the undo and redo actions.
    fUndo = new TProjectUndo([this]() -> TProgramData& { return *fProject; }, this);
    // Lets the undo history make the active child window store its pending entries before a step
    // is taken.
    fUndo->SetCommitPending([this] { return CommitActiveChild(); });
    // Any table edit marks the project changed, and through SetDataChanged that also records an
    // undo step.
    connect(fTableEditors, &TTableEditors::Edited, this, [this] { SetDataChanged(true); });
    // After undo or redo, ProjectRestored brings the editors, the columns and the title in line
    // with the restored data.
    connect(fUndo, &TProjectUndo::Restored, this, &TMainForm::ProjectRestored);
    // while a graph is the active window, the status bar explains its legend's mark
    connect(fMdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        // The hint is removed only while it is still the message shown, so another status message
        // set in the meantime survives a switch to a non-graph window.
        const QString hint = QString::fromLatin1(kLegendHint);
        if (sub && qobject_cast<TPlotForm*>(sub->widget()))
            statusBar()->showMessage(hint);
        else if (statusBar()->currentMessage() == hint)
            statusBar()->clearMessage();
    });

    // project files dropped from the desktop open like recent files
    setAcceptDrops(true);
    // an unreadable setting leaves the default viewer (xdg-open)
    fWordProcessor = fSettings.ReadWordProcessor();
    // The order matters: TUndoKeys, the menus and the toolbar all use the actions that
    // BuildActions creates. ApplyTableComments and ClearResults then need both fProject and fAct
    // in place.
    BuildActions();
    new TUndoKeys(this, *fUndo, fAct.Undo, fAct.Redo);
    BuildMenus();
    BuildToolBar();
    ApplyTableComments();
    SetTitle();
    ClearResults();
    resize(1024, 720);
}

TMainForm::~TMainForm() {
    // the child windows refer to the project and the graphs: they go first
    fTableEditors->CloseAll();
    fGraphWindows->CloseAll();
    // The sub-windows left over are deleted here, while fProject and fGraphs, which they refer to,
    // are still alive; members are destroyed only after this body has run.
    for (QMdiSubWindow* sub : fMdi->subWindowList()) delete sub;
}

void TMainForm::BuildActions() {
    // Every action is owned by the window. A hint becomes both the tooltip and the status-bar
    // text, and iconText is the label the toolbar shows beside the icon.
    auto make = [this](const QString& text, const QString& hint = {}, const QString& iconText = {}) {
        auto* a = new QAction(text, this);
        if (!hint.isEmpty()) {
            a->setToolTip(hint);
            a->setStatusTip(hint);
        }
        if (!iconText.isEmpty()) a->setIconText(iconText);
        return a;
    };
    QStyle* st = style();
    TActions& a = fAct;
    a.New = make("&New", "New File", "New");
    a.New->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    a.New->setIcon(st->standardIcon(QStyle::SP_FileIcon));
    a.Open = make("&Open...", "Open File", "Open");
    a.Open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    a.Open->setIcon(st->standardIcon(QStyle::SP_DialogOpenButton));
    a.Save = make("&Save", "Save File", "Save");
    a.Save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    a.Save->setIcon(st->standardIcon(QStyle::SP_DialogSaveButton));
    a.SaveAs = make("Save &As...");
    a.ExportPackage = make("Export &Calculation Package (PDF)...");
    // Only a finished run enables this, in Run's callback; ClearResults turns it off again.
    a.ExportPackage->setEnabled(false);
    connect(a.ExportPackage, &QAction::triggered, this, &TMainForm::ExportPackage);
    a.Undo = fUndo->MakeUndoAction(this);
    a.Redo = fUndo->MakeRedoAction(this);
    a.Exit = make("E&xit");
    // kRecentFileCount slots are made once and start hidden; UpdateFileMenu shows and labels as
    // many as CountRecent finds. Each slot captures its index, not a path, so OpenRecent reads the
    // list as it stands when the slot is chosen.
    for (int i = 0; i < kRecentFileCount; ++i) {
        a.Recent[static_cast<size_t>(i)] = make(QString());
        a.Recent[static_cast<size_t>(i)]->setVisible(false);
        connect(a.Recent[static_cast<size_t>(i)], &QAction::triggered, this, [this, i] { OpenRecent(i); });
    }
    // Each file command first stores the active child window's pending entries, so that they
    // belong to the project that is then saved or asked about.
    connect(a.New, &QAction::triggered, this, [this] {
        CommitActiveChild();
        New();
    });
    connect(a.Open, &QAction::triggered, this, [this] {
        CommitActiveChild();
        Open();
    });
    connect(a.Save, &QAction::triggered, this, [this] {
        CommitActiveChild();
        Save();
    });
    connect(a.SaveAs, &QAction::triggered, this, [this] {
        CommitActiveChild();
        SaveAs();
    });
    // Exit closes the window, so closeEvent asks about unsaved changes just as closing from the
    // title bar does.
    connect(a.Exit, &QAction::triggered, this, &QWidget::close);

    // Data: the data-entry windows are wired by Wire().
    a.Title = make("&Title", "Title", "Title");
    a.English = make("&English Units (lbs, ft, in)");
    a.SI = make("&SI Units (kN, m)");
    a.ASD = make("&ASD (Allowable Stress Design)");
    a.LRFD = make("&LRFD (Load Resistance Factor Design)");
    a.ShaftProperties = make("&Drilled-Shaft Properties", "Drilled Shaft Properties", "Shaft");
    a.SoilLayers = make("Soil &Layer Data", "Soil Layer Data", "Layers");
    a.SafetyFactor = make("&Factor of Safety (Allowable Stress Design)", "Factor of Safety (ASD)", "F.S.");
    a.SpecifyLength = make("Specify the shaft &length");
    a.SpecifyLoad = make("Specify the design l&oad");
    a.WaterTable = make("&Water Table");
    a.VaryLength = make("Evaluate &Multiple Shaft Lengths");
    a.DesignCharts = make("ASD/LRFD Design &Charts");
    a.PrintTz = make("&Print Additional t-z curves");
    a.PrintTz->setVisible(false);
    a.ControlOptions = make("Control &Options...");
    for (QAction* x : {a.English, a.SI, a.ASD, a.LRFD, a.SpecifyLength, a.SpecifyLoad, a.VaryLength, a.DesignCharts,
                       a.PrintTz})
        x->setCheckable(true);
    // Each group makes its pair mutually exclusive. The data values mirror the project's codes:
    // Units 1 is English and 2 is SI, NLRFD 2 is ASD and 1 is LRFD. The handlers below pass the
    // same numbers directly.
    auto* units = new QActionGroup(this);
    units->addAction(a.English);
    units->addAction(a.SI);
    a.English->setData(1);
    a.SI->setData(2);
    auto* method = new QActionGroup(this);
    method->addAction(a.ASD);
    method->addAction(a.LRFD);
    a.ASD->setData(2);
    a.LRFD->setData(1);
    auto* comp = new QActionGroup(this);
    comp->addAction(a.SpecifyLength);
    comp->addAction(a.SpecifyLoad);
    connect(a.English, &QAction::triggered, this, [this] { SetUnitSystem(1); });
    connect(a.SI, &QAction::triggered, this, [this] { SetUnitSystem(2); });
    connect(a.ASD, &QAction::triggered, this, [this] { SetDesignMethod(2); });
    connect(a.LRFD, &QAction::triggered, this, [this] { SetDesignMethod(1); });
    // METHOD 2 means the length is specified and 1 that the load is. The new method is stored and
    // marked changed before the wired window is invoked, so that window already sees it.
    connect(a.SpecifyLength, &QAction::triggered, this, [this] {
        if (fProject->METHOD != 2) {
            fProject->METHOD = 2;
            SetDataChanged(true);
        }
        Invoke(fAct.SpecifyLength);
    });
    connect(a.SpecifyLoad, &QAction::triggered, this, [this] {
        if (fProject->METHOD != 1) {
            fProject->METHOD = 1;
            SetDataChanged(true);
        }
        Invoke(fAct.SpecifyLoad);
    });
    // These entries stay disabled until a module registers a handler with Wire. Until then Invoke
    // does nothing for them.
    for (QAction* x : {a.Title, a.ShaftProperties, a.SoilLayers, a.SafetyFactor, a.WaterTable, a.VaryLength,
                       a.DesignCharts, a.PrintTz, a.ControlOptions}) {
        x->setEnabled(false);
        connect(x, &QAction::triggered, this, [this, x] { Invoke(x); });
    }
    // These are also enabled only once wired, by Wire or by UpdateDataMenu through EnableIfWired.
    a.SpecifyLength->setEnabled(false);
    a.SpecifyLoad->setEnabled(false);
    // Until the soil-layer window exists, its entry shows the table's editor.
    Wire(a.SoilLayers, [this] { ShowSoilLayerTable(); });

    // Computation
    a.RunAnalysis = make("&Run Analysis", "Run Data File", "Run");
    a.RunAnalysis->setIcon(st->standardIcon(QStyle::SP_MediaPlay));
    a.RunAnalysis->setShortcut(QKeySequence(Qt::Key_F9));
    connect(a.RunAnalysis, &QAction::triggered, this, &TMainForm::Run);
    a.EditInput = make("Edit &Input Text");
    a.EditRunNotes = make("Edit &Processor-Run Notes");
    a.EditOutput = make("Edit &Output Text");
    a.ViewOutput = make("View Output", "View Output", "Output");
    a.ViewOutput->setIcon(st->standardIcon(QStyle::SP_FileDialogContentsView));
    connect(a.EditInput, &QAction::triggered, this, [this] { OpenInViewer(Q(fProject->FileName)); });
    // The notes and output files sit beside the project under its base name: "/p/shaft.kv8d" gives
    // "/p/shaft.kv8r" and "/p/shaft.kv8o".
    connect(a.EditRunNotes, &QAction::triggered, this, [this] { OpenInViewer(ProjectFileWith("kv8r")); });
    connect(a.EditOutput, &QAction::triggered, this, [this] { OpenInViewer(ProjectFileWith("kv8o")); });
    // The toolbar's counterpart of Edit Output. It is enabled only where an open or a run found
    // the output file.
    connect(a.ViewOutput, &QAction::triggered, this, [this] { OpenInViewer(ProjectFileWith("kv8o")); });
    // side view and 3D view: wired by the views
    a.ViewShaftElevation = make("&View Shaft Elevation", "View Soil Profile", "Profile");
    a.View3D = make("&3D View", "3D View", "3D");
    a.ExportExcel = make("&Export Plots to Excel");
    for (QAction* x : {a.ViewShaftElevation, a.View3D, a.ExportExcel}) {
        x->setEnabled(false);
        connect(x, &QAction::triggered, this, [this, x] { Invoke(x); });
    }

    // Graphics: one entry per graph of the catalogue, in its order
    for (const TGraphInfo& info : GraphCatalogue()) {
        // Each catalogue entry becomes a menu action bound to its plot inside fGraphs, a member of
        // the window, so the pointer lives as long as the action. fGraphEntries keeps the action,
        // the plot and the catalogue entry for UpdateGraphicsMenu.
        QAction* x = make(QString::fromLatin1(info.MenuText));
        TGraphPlot* plot = &info.Graph(fGraphs);
        connect(x, &QAction::triggered, this, [this, plot] { ShowGraph(*plot); });
        fGraphEntries.push_back({x, plot, &info});
    }
    TResultGraphs& g = fGraphs;
    // The helper captures locals by reference but is only called in the lines below it. The
    // lambdas it connects capture this and the plot pointer by value.
    auto button = [&](const char* hint, const char* iconText, TGraphPlot* plot) {
        QAction* x = make(QString::fromLatin1(hint), QString::fromLatin1(hint), QString::fromLatin1(iconText));
        connect(x, &QAction::triggered, this, [this, plot] { ShowGraph(*plot); });
        return x;
    };
    // The toolbar graph buttons show the same plots as the Graphics menu, but SetResultButtons,
    // not the menu update, enables them.
    a.BtnCombinedUltimate = button("Combined Plot (Ultimate)", "Ultimate", &g.pltCombine);
    a.BtnCombinedDesign = button("Combined Plot (LRFD/ASD)", "LRFD/ASD", &g.pltCombineD);
    a.BtnLoadSettlement = button("Load vs. Settlement", "Load-Settl.", &g.pltAxial);
    a.BtnTz = button("t-z curves", "t-z", &g.pltTz);
    a.BtnQw = button("Q-w curves", "Q-w", &g.pltQw);

    // Window and Help
    a.Cascade = make("&Cascade");
    connect(a.Cascade, &QAction::triggered, this, [this] { CascadeKeepingSizes(fMdi); });
    a.Tile = make("&Tile");
    connect(a.Tile, &QAction::triggered, this, [this] { TileKeepingReadable(fMdi); });
    a.CloseAll = make("Close A&ll");
    connect(a.CloseAll, &QAction::triggered, this, [this] {
        CommitActiveChild();
        HideAll();
    });
    a.ArrangeIcons = make("&Arrange Icons");
    // Example: three minimised windows 160 pixels wide land at x 0, 160 and 320, each with its
    // bottom edge on the viewport's bottom edge. Windows that are not minimised stay where they
    // are.
    connect(a.ArrangeIcons, &QAction::triggered, this, [this] {
        // minimised children in a row along the bottom
        int x = 0;
        for (QMdiSubWindow* sub : fMdi->subWindowList())
            if (sub->isMinimized()) {
                sub->move(x, fMdi->viewport()->height() - sub->height());
                x += sub->width();
            }
    });
    a.UsersManual = make("&User's Manual");
    a.TechnicalManual = make("&Technical Manual");
    a.Contents = make("&Contents");
    // Hidden, but it opens the same page as User's Manual if triggered.
    a.Contents->setVisible(false);
    a.About = make("&About...");
    // The keys "manual" and "technical" go to ManualCandidates, and OpenManual's not-found message
    // names the manual by the same key.
    connect(a.UsersManual, &QAction::triggered, this, [this] { OpenManual("manual"); });
    connect(a.TechnicalManual, &QAction::triggered, this, [this] { OpenManual("technical"); });
    connect(a.Contents, &QAction::triggered, this, [this] { OpenManual("manual"); });
    connect(a.About, &QAction::triggered, this, [this] {
        PromptsFor(this).Information(this, QStringLiteral("Korvan 2017\nVersion %1\n\nAxial capacity and load-settlement "
                                                   "of drilled shafts.")
                                        .arg(GetVersion()));
    });
}

void TMainForm::BuildMenus() {
    QMenuBar* bar = menuBar();
    fFileMenu = bar->addMenu("&File");
    fFileMenu->addAction(fAct.New);
    fFileMenu->addAction(fAct.Open);
    fFileMenu->addAction(fAct.Save);
    fFileMenu->addAction(fAct.SaveAs);
    // The submenu is rebuilt from disk every time it opens, in UpdateExamplesMenu.
    fExamplesMenu = fFileMenu->addMenu("Open E&xample");
    fExamplesMenu->setObjectName("OpenExampleMenu");
    fAct.OpenExample = fExamplesMenu;
    connect(fExamplesMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateExamplesMenu);
    fFileMenu->addSeparator();
    fFileMenu->addAction(fAct.ExportPackage);
    fFileMenu->addSeparator();
    // The recent slots sit between two separators. UpdateFileMenu hides the lower separator when
    // the list is empty.
    for (QAction* r : fAct.Recent) fFileMenu->addAction(r);
    fAct.RecentSeparator = fFileMenu->addSeparator();
    fFileMenu->addAction(fAct.Exit);
    // The pending entries are stored before the File menu shows, so the title's change mark that
    // UpdateFileMenu sets is current.
    connect(fFileMenu, &QMenu::aboutToShow, this, [this] {
        CommitActiveChild();
        UpdateFileMenu();
    });

    fEditMenu = bar->addMenu("&Edit");
    fEditMenu->addAction(fAct.Undo);
    fEditMenu->addAction(fAct.Redo);
    // a window's unstored entries become a step before the menu shows
    connect(fEditMenu, &QMenu::aboutToShow, this, [this] {
        CommitActiveChild();
        fUndo->Checkpoint();
    });

    fDataMenu = bar->addMenu("&Data");
    fDataMenu->addAction(fAct.Title);
    fUnitsMenu = fDataMenu->addMenu("&Units");
    fUnitsMenu->addAction(fAct.English);
    fUnitsMenu->addAction(fAct.SI);
    fMethodMenu = fDataMenu->addMenu("Design &Method (ASD or LRFD)");
    fMethodMenu->addAction(fAct.ASD);
    fMethodMenu->addAction(fAct.LRFD);
    fDataMenu->addAction(fAct.ShaftProperties);
    fDataMenu->addAction(fAct.SoilLayers);
    fDataMenu->addAction(fAct.SafetyFactor);
    fCompMethodsMenu = fDataMenu->addMenu("&Computation Methods");
    fCompMethodsMenu->addAction(fAct.SpecifyLength);
    fCompMethodsMenu->addAction(fAct.SpecifyLoad);
    fDataMenu->addAction(fAct.WaterTable);
    fDataMenu->addAction(fAct.VaryLength);
    fDataMenu->addAction(fAct.DesignCharts);
    fDataMenu->addAction(fAct.PrintTz);
    fDataMenu->addSeparator();
    fDataMenu->addAction(fAct.ControlOptions);
    // The submenus call UpdateDataMenu too, so their check marks are refreshed whenever any one of
    // them opens.
    connect(fDataMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateDataMenu);
    connect(fUnitsMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateDataMenu);
    connect(fMethodMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateDataMenu);
    connect(fCompMethodsMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateDataMenu);

    fComputationMenu = bar->addMenu("&Computation");
    fComputationMenu->addAction(fAct.RunAnalysis);
    fComputationMenu->addSeparator();
    fComputationMenu->addAction(fAct.EditInput);
    fComputationMenu->addAction(fAct.EditRunNotes);
    fComputationMenu->addAction(fAct.EditOutput);
    fComputationMenu->addSeparator();
    fComputationMenu->addAction(fAct.ViewShaftElevation);
    fComputationMenu->addAction(fAct.View3D);
    connect(fComputationMenu, &QMenu::aboutToShow, this, [this] {
        CommitActiveChild();
        UpdateComputationMenu();
    });

    fGraphicsMenu = bar->addMenu("&Graphics");
    for (const TGraphEntry& e : fGraphEntries) {
        fGraphicsMenu->addAction(e.Action);
        // The catalogue says where separators go, so menu groups follow its order.
        if (e.Info->SeparatorAfter) fGraphicsMenu->addSeparator();
    }
    fGraphicsMenu->addAction(fAct.ExportExcel);
    connect(fGraphicsMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateGraphicsMenu);

    // the 3D view fills this menu
    fMenu3D = bar->addMenu("Show &3D View");
    // The menu exists from the start but is hidden until the 3D view fills it.
    fMenu3D->menuAction()->setVisible(false);

    fWindowMenu = bar->addMenu("&Window");
    fWindowMenu->addAction(fAct.Cascade);
    fWindowMenu->addAction(fAct.Tile);
    fWindowMenu->addAction(fAct.CloseAll);
    fWindowMenu->addAction(fAct.ArrangeIcons);
    // UpdateWindowMenu appends one entry per open window below this separator and hides the
    // separator when there are none.
    fWindowSeparator = fWindowMenu->addSeparator();
    connect(fWindowMenu, &QMenu::aboutToShow, this, [this] {
        CommitActiveChild();
        UpdateWindowMenu();
    });

    fHelpMenu = bar->addMenu("&Help");
    fHelpMenu->addAction(fAct.Contents);
    fHelpMenu->addAction(fAct.UsersManual);
    fHelpMenu->addAction(fAct.TechnicalManual);
    fHelpMenu->addSeparator();
    fHelpMenu->addAction(fAct.About);
    connect(fHelpMenu, &QMenu::aboutToShow, this, [this] { CommitActiveChild(); });
}

// The toolbar holds the same QAction objects as the menus, so enabling, check marks and shortcuts
// stay in step between the two.
void TMainForm::BuildToolBar() {
    fToolBar = addToolBar("Main");
    fToolBar->setObjectName("MainToolBar");
    fToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    fToolBar->addAction(fAct.New);
    fToolBar->addAction(fAct.Open);
    fToolBar->addAction(fAct.Save);
    fToolBar->addSeparator();
    fToolBar->addAction(fAct.Title);
    fToolBar->addAction(fAct.ShaftProperties);
    fToolBar->addAction(fAct.SoilLayers);
    fToolBar->addAction(fAct.SafetyFactor);
    fToolBar->addSeparator();
    fToolBar->addAction(fAct.RunAnalysis);
    fToolBar->addAction(fAct.ViewOutput);
    fToolBar->addAction(fAct.ViewShaftElevation);
    fToolBar->addAction(fAct.View3D);
    fToolBar->addSeparator();
    fToolBar->addAction(fAct.BtnCombinedUltimate);
    fToolBar->addAction(fAct.BtnCombinedDesign);
    fToolBar->addAction(fAct.BtnLoadSettlement);
    fToolBar->addAction(fAct.BtnTz);
    fToolBar->addAction(fAct.BtnQw);
}

// ---- wiring of windows made elsewhere ------------------------------------------------

void TMainForm::Wire(QAction* action, std::function<void()> handler) {
    if (!action) return;
    // Enabling happens when an action is wired. Every wired action except SafetyFactor is enabled
    // at once; SafetyFactor is enabled only if the current project is ASD (NLRFD 2).
    fHandlers.insert(action, std::move(handler));
    // the factors of safety belong to ASD projects
    action->setEnabled(action != fAct.SafetyFactor || fProject->NLRFD == 2);
}

void TMainForm::Invoke(QAction* action) {
    // An action with no entry, or with an empty std::function, is ignored, so no call is made
    // without a target.
    auto it = fHandlers.find(action);
    if (it != fHandlers.end() && it.value()) it.value()();
}

// An action that IsWired rejects stays disabled whatever the condition says, so no entry is
// offered without a handler behind it.
void TMainForm::EnableIfWired(QAction* action, bool condition) { action->setEnabled(condition && IsWired(action)); }

// ---- settings, title, first display ------------------------------------------------

void TMainForm::FirstDisplay(const QStringList& arguments) {
    // the settings: the viewer (when set) and the recent files; unreadable
    // settings clear both
    if (fSettings.Exists()) {
        bool ok = true;
        const TShellSettingsData d = fSettings.Read(&ok);
        if (!ok) {
            fWordProcessor.clear();
            fPrevFile = {};
        } else {
            // An empty stored viewer keeps the one the constructor read instead of clearing it.
            if (!d.WordProcessor.isEmpty()) fWordProcessor = d.WordProcessor;
            fPrevFile = d.PrevFile;
        }
    }
    // The recent list may hold fewer names than slots; the count decides how many slots
    // UpdateFileMenu shows.
    fNumberPrevFile = CountRecent(fPrevFile);
    // a project named on the command line; without an extension it is a
    // .kv8d, any extension but .kv8d and .kvd is ignored; the file tells
    // its own generation
    bool opened = false;
    if (!arguments.isEmpty() && !arguments.front().isEmpty()) {
        QString arg = arguments.front();
        // Only the file name is checked for a dot. "shaft" becomes "shaft.kv8d", and so does
        // "dir.x/shaft". An existing "shaft.txt" is skipped by IsProjectSuffix, and a new project
        // opens without any message.
        if (!QFileInfo(arg).fileName().contains('.')) arg += ".kv8d";
        const QFileInfo fi(arg);
        if (!fi.exists()) {
            PromptsFor(this).Information(
                this, QStringLiteral("The project file \"%1\" named on the command line does not exist; "
                                     "a new project is opened instead.")
                          .arg(QDir::toNativeSeparators(fi.absoluteFilePath())));
        } else if (IsProjectSuffix(fi.suffix())) {
            // A file that fails to read leaves opened false, so a new project opens after the
            // reader's message.
            opened = OpenFileName(fi.absoluteFilePath(), kGenerationFromFile);
        }
    }
    // otherwise a new project
    if (!opened) {
        ReplaceProject(std::make_unique<TProgramData>());
        statusBar()->showMessage(QStringLiteral("To begin, open an example (File > Open Example) or enter a new "
                                                "project's data from the Data menu, then Run (F9)."));
    }
    SetTitle();
    SetLrfdColumns();
}

QString TMainForm::WindowTitleFor(const QString& path) const {
    // Example: "/p/shaft.kv8d" with unsaved changes gives kTitlePrefix followed by "shaft.kv8d*";
    // only the file name appears, not the folder.
    return QString::fromLatin1(kTitlePrefix) + QFileInfo(path).fileName() + (DataChanged() ? "*" : "");
}

void TMainForm::SetTitle() { setWindowTitle(WindowTitleFor(Q(fProject->FileName))); }

QString TMainForm::ProjectFileWith(const char* suffix) const {
    const QFileInfo fi(Q(fProject->FileName));
    // completeBaseName drops only the last suffix, so "/p/a.b.kv8d" with "kv8p" gives
    // "/p/a.b.kv8p".
    return fi.dir().filePath(fi.completeBaseName() + "." + suffix);
}

TResultsState TMainForm::ResultsState() const {
    // The plot file's existence is checked on every call, so GraphEntryState always sees whether
    // the file is on disk now.
    TResultsState s;
    s.ShowOutput = fShowOutput;
    s.PlotFileExists = QFileInfo::exists(ProjectFileWith("kv8p"));
    s.showtzcurves = fShowTzCurves;
    s.showloadcurves = fShowLoadCurves;
    return s;
}

QString TMainForm::ViewerCommand() const {
    return fWordProcessor.isEmpty() ? QString::fromUtf8(platform::DefaultViewerCommand()) : fWordProcessor;
}

void TMainForm::UpdatePrevFile(const QString& newfile) {
    // The settings are written only when UpdateRecentList reports that the list changed, for
    // example when a new name is added or an existing one moves.
    if (!UpdateRecentList(fPrevFile, newfile)) return;
    UpdateRegister();
    fNumberPrevFile = CountRecent(fPrevFile);
}

void TMainForm::UpdateRegister() {
    // The viewer and the recent list are always written together, so each write replaces both
    // stored values.
    TShellSettingsData d;
    d.WordProcessor = fWordProcessor;
    d.PrevFile = fPrevFile;
    fSettings.Write(d);
}

// ---- the project ----------------------------------------------------------------------

bool TMainForm::DataChanged() const { return fProject->Changed(); }

void TMainForm::SetDataChanged(bool value) {
    // Within this file only this line sets fChangedSinceRun, and only Run's callback clears it, so
    // any stored change after a run blocks ExportPackage. Clearing the flag also resets the
    // tables' change marks.
    fProject->DataChanged = value;
    if (value) fChangedSinceRun = true;
    if (!value) fProject->Tables->ResetChanged();
    // a stored change becomes a step of the undo history
    if (value && fUndo) fUndo->Checkpoint();
    SetTitle();
}

void TMainForm::ProjectRestored() {
    // the parameter tables of restored layers may be new objects: their editors go
    for (TTableForm* f : fTableEditors->Forms())
        if (f->Table() && f->Table()->Holder()) fTableEditors->Hide(f->Table());
    ApplyTableComments();
    SetLrfdColumns();
    SetTitle();
    emit UnitsChanged();
}

void TMainForm::ReplaceProject(std::unique_ptr<TProgramData> project) {
    // Windows close before the swap because they refer to the old project. The new project then
    // starts unchanged, with a fresh undo history, so undo cannot reach the previous project.
    HideAll();
    fProject = std::move(project);
    ApplyTableComments();
    SetLrfdColumns();
    fProject->MarkUnchanged();
    fUndo->Reset();
}

void TMainForm::ApplyTableComments() {
    // Templates are indexed by layer type minus one. Rows without a parameter table, or whose type
    // is neither sand nor clay, keep their comments.
    TProjectTables& t = *fProject->Tables;
    t.Templates[kSand - 1]->Comments = SandComment().toStdString();
    t.Templates[kClay - 1]->Comments = ClayComment().toStdString();
    for (int r = 0; r < t.D->RowCount(); ++r) {
        TGridTable* layer = t.LayerData(r);
        if (!layer) continue;
        if (t.LayerType(r) == kSand) layer->Comments = SandComment().toStdString();
        if (t.LayerType(r) == kClay) layer->Comments = ClayComment().toStdString();
    }
    t.D->Comments = SoilLayerComment(fProject->NLRFD == 1).toStdString();
}

void TMainForm::SetLrfdColumns() {
    // The two LRFD factor columns show only for NLRFD 1. RefreshAll makes open grids add or drop
    // them at once.
    TGridTable& D = *fProject->Tables->D;
    const bool lrfd = fProject->NLRFD == 1;
    D.GetColumn(kColLrfdSide).Visible = lrfd;
    D.GetColumn(kColLrfdEnd).Visible = lrfd;
    D.Comments = SoilLayerComment(lrfd).toStdString();
    fTableEditors->RefreshAll();
    // the toolbar's F.S. follows the design method at once, not only when
    // the Data menu opens
    EnableIfWired(fAct.SafetyFactor, !lrfd);
}

bool TMainForm::QuerySaveChanges() {
    // Returns true when the caller may discard the project: it has no changes, the answer is No,
    // or the answer is Yes and Save left a name the user chose. A cancelled Save As of an untitled
    // project keeps the default name, so the result is false.
    if (!DataChanged()) return true;
    switch (PromptsFor(this).Confirm(this, QString::fromLatin1(kSaveQuestion))) {
    case TUserPrompts::Answer::Cancel: return false;
    case TUserPrompts::Answer::No: return true;
    case TUserPrompts::Answer::Yes: break;
    }
    Save();
    return !IsDefaultName(fProject->FileName);
}

void TMainForm::ClearResults() {
    // Every result flag and the last run code are reset, so the package export, the output view
    // and the graph buttons stay off until an open or a run reads results again.
    fShowOutput = false;
    fLastRunCode.reset();
    fAct.ExportPackage->setEnabled(false);
    fShowTzCurves = false;
    fShowLoadCurves = false;
    fAct.ViewOutput->setEnabled(false);
    SetResultButtons();
}

void TMainForm::SetResultButtons() {
    // The t-z and Q-w buttons need both output and the t-z flag from the plot file; the other
    // three need output only.
    fAct.BtnCombinedUltimate->setEnabled(fShowOutput);
    fAct.BtnCombinedDesign->setEnabled(fShowOutput);
    fAct.BtnLoadSettlement->setEnabled(fShowOutput);
    fAct.BtnTz->setEnabled(fShowOutput && fShowTzCurves);
    fAct.BtnQw->setEnabled(fShowOutput && fShowTzCurves);
}

void TMainForm::New() {
    // The project is replaced by an empty one only if the save question allows it.
    if (QuerySaveChanges()) {
        ReplaceProject(std::make_unique<TProgramData>());
        SetTitle();
    }
    ClearResults();
    SetLrfdColumns();
    emit ProjectReplaced();
}

void TMainForm::Open() {
    if (!QuerySaveChanges()) return;
    QString path;
    // The dialog starts in the current directory, which OpenFileName moves to each opened
    // project's folder. filter starts at 1 and comes back holding the chosen entry's number.
    int filter = 1;
    if (PromptsFor(this).OpenFile(this, QDir::currentPath(), kOpenFilters, path, filter)) OpenFileName(path, filter);
}

bool TMainForm::OpenFileName(const QString& filename, int filter) {
    const QFileInfo fi(filename);
    const QString path = fi.absoluteFilePath();
    // the project's directory becomes the current one: the engine and the
    // file dialogs work there
    QDir::setCurrent(fi.absolutePath());
    // a damaged file keeps the current project
    std::unique_ptr<TProgramData> project;
    // The new project is built completely before anything is replaced. An EInOutError leaves the
    // current project, its windows and its results as they were, but the current directory has
    // already moved.
    try {
        project = std::make_unique<TProgramData>(CreateFromFile(path.toStdString(), filter));
    } catch (const EInOutError& e) {
        PromptsFor(this).Information(this, QString::fromStdString(e.what()));
        return false;
    }
    ReplaceProject(std::move(project));
    SetTitle();
    // results of an earlier run, read quietly: a stale or broken plot file
    // only leaves the graphs disabled
    ClearResults();
    // reportErrors is false, so a broken plot file from an earlier run only leaves fShowOutput
    // false.
    if (QFileInfo::exists(ProjectFileWith("kv8p"))) fShowOutput = ReadPlotData(ProjectFileWith("kv8p"), false);
    fAct.ViewOutput->setEnabled(QFileInfo::exists(ProjectFileWith("kv8o")));
    SetResultButtons();
    UpdatePrevFile(Q(fProject->FileName));
    // the views of the old project are gone (ReplaceProject closed them);
    // open data windows show the new one
    SetLrfdColumns();
    emit ProjectReplaced();
    // Listeners hear of results only when the plot file was read successfully.
    if (fShowOutput) emit ResultsChanged();
    return true;
}

bool TMainForm::ReadPlotData(const QString& plotFile, bool reportErrors) {
    // The t-z and load-curve flags are taken from the reader even when it fails. The returned
    // res.OK is what callers store in fShowOutput.
    const TPlotReadResult res = korvan::desk::ReadPlotData(plotFile.toStdString(), *fProject, fGraphs);
    fShowTzCurves = res.showtzcurves;
    fShowLoadCurves = res.showloadcurves;
    if (!res.OK && reportErrors) PromptsFor(this).Information(this, Q(res.Message));
    return res.OK;
}

// With reportErrors false an EInOutError reaches the caller. With true it is shown and false is
// returned. MarkSaved follows only a successful write.
bool TMainForm::WriteProject(bool reportErrors) {
    // what was stored before is a step of its own; the save's normalisation is not
    fUndo->Checkpoint();
    try {
        korvan::desk::Save(*fProject);
    } catch (const EInOutError& e) {
        if (!reportErrors) throw;
        PromptsFor(this).Information(this, QString::fromStdString(e.what()));
        return false;
    }
    fUndo->MarkSaved();
    SetTitle();
    return true;
}

bool TMainForm::Save() {
    // A named project is written in place only if it is a .kv8d file. An untitled or .kvd project
    // goes through SaveAs, so a .kvd file is never overwritten.
    if (IsDefaultName(fProject->FileName)) return SaveAs();
    if (QFileInfo(Q(fProject->FileName)).suffix().toLower() == "kv8d") return WriteProject(true);
    return SaveAs();
}

bool TMainForm::SaveAs() {
    const QString current = Q(fProject->FileName);
    QString path;
    bool written = false;
    if (PromptsFor(this).SaveFile(this, "Save " + DisplayName(current) + " As", QDir::currentPath(),
                                  SaveProposal(current), kSaveFilters, QStringLiteral("kv8d"), path)) {
        if (IsOlderGeneration(path)) {
            // a .kvd would be read back as an older generation: the user's
            // original stays as it is
            PromptsFor(this).Information(
                this, QStringLiteral("Older project files (.kvd) are read, never written: \"%1\" was not changed. "
                                     "Save the project under a .kv8d name.")
                          .arg(QDir::toNativeSeparators(path)));
            fFileSaved = false;
            return false;
        }
        // The name is set before writing, so the save goes to the new path. If writing fails, the
        // project still carries the new name.
        fProject->FileName = QFileInfo(path).absoluteFilePath().toStdString();
        SetTitle();
        written = WriteProject(true);
        if (written) UpdatePrevFile(Q(fProject->FileName));
        UpdateRegister();
    } else {
        // Only SaveAs clears fFileSaved, and Run sets it before saving, so a refused or cancelled
        // Save As stops the run.
        fFileSaved = false;
    }
    // Every Save As, whether it wrote or not, clears the results and closes all child windows.
    ClearResults();
    HideAll();
    return written;
}

// ---- run ---------------------------------------------------------------------------------

void TMainForm::Run() {
    CommitActiveChild();
    // What is missing or inconsistent is said before the engine sees it;
    // the user may still run (the engine's own checks then speak).
    const std::vector<std::string> problems = ProjectProblems(*fProject);
    if (!problems.empty()) {
        QString text = QStringLiteral("The project is not ready to run:\n");
        for (const std::string& problem : problems) text += QString::fromUtf8("\u2022 ") + Q(problem) + "\n";
        text += QStringLiteral("\nRun anyway?");
        // Any answer but Yes stops before anything is saved.
        if (PromptsFor(this).ConfirmYesNo(this, text) != TUserPrompts::Answer::Yes) return;
    }
    // The engine reads the project file, so the project is saved first. An
    // error while saving does not stop the run: the engine then reads the
    // file as last written.
    fFileSaved = true;
    try {
        // This condition is the same one Save uses. SaveAs shows its own errors.
        // WriteProject(false) passes an EInOutError on, and the catch below turns it into one
        // generic message.
        if (IsDefaultName(fProject->FileName) || QFileInfo(Q(fProject->FileName)).suffix().toLower() != "kv8d")
            SaveAs();
        else
            WriteProject(false);
    } catch (const std::exception&) {
        PromptsFor(this).Information(this, QStringLiteral("An error occurred during saving"));
    }
    // an untitled project whose Save As was cancelled is not run
    if (!fFileSaved || IsDefaultName(fProject->FileName)) return;

    const QString project = Q(fProject->FileName);
    std::optional<TRunReport> ended;  // said once the run has let go of the project
    // The callback receives the engine's return code. It captures ended by reference, so it has to
    // run before fRun.Run returns. ended stays empty if the callback is not called.
    const TRunController::Result r = fRun.Run(project, [this, &ended](int code) {
        // The engine has returned: read what it wrote, then say how the run
        // ended. A broken plot file is reported only after a complete run;
        // after a failed one it is expected, and the report says why.
        ClearResults();
        // The code is kept for ExportPackage, and from here until the next stored change the
        // project counts as matching its run.
        fLastRunCode = code;
        fChangedSinceRun = false;
        fAct.ExportPackage->setEnabled(true);
        // after an early stop (2, 4, 7) the graphs show what the engine
        // wrote, when it wrote whole curves
        if (RunCodeOffersGraphs(code) && QFileInfo::exists(ProjectFileWith("kv8p")))
            fShowOutput = ReadPlotData(ProjectFileWith("kv8p"), code == 0);
        fAct.ViewOutput->setEnabled(QFileInfo::exists(ProjectFileWith("kv8o")));
        SetResultButtons();
        // The report is built from the notes file text, empty when the file is missing, and from
        // whether the graphs could be shown.
        ended = MakeRunReport(code, ReadTextFile(ProjectFileWith("kv8r")), fShowOutput);
    });
    switch (r.outcome) {
    case TRunController::Outcome::Ran:
        // the graph windows, views and data windows open before the run
        // showed the old results: close them
        HideAll();
        emit ResultsChanged();
        // How the run ended is said after the run has unlocked the project
        // and tidied its files, so that a korvan run of the same project
        // need not wait while the message is read.
        if (!ended) break;
        // A quiet report gets a fixed completion message. Otherwise the report dialog opens, and
        // openNotes stays empty when no notes file exists.
        if (ended->Quiet()) {
            PromptsFor(this).Information(this, QStringLiteral("Computations are completed.\n"
                                                              "Please, check output file for results or error messages."));
        } else {
            const QString notes = ProjectFileWith("kv8r");
            std::function<void()> openNotes;
            if (QFileInfo::exists(notes)) openNotes = [this, notes] { OpenInViewer(notes); };
            PromptsFor(this).RunReport(this, *ended, openNotes);
        }
        break;
    // These outcomes come with fixed texts. The project has already been saved by this point.
    case TRunController::Outcome::LibraryInUse:
        PromptsFor(this).Information(this, QStringLiteral("Attempt to reinitialize DLL"));
        break;
    case TRunController::Outcome::LibraryFailed:
        PromptsFor(this).Information(this, QStringLiteral("Attempt to initialize DLL failed"));
        break;
    case TRunController::Outcome::NamesNotWritten:
        PromptsFor(this).Information(this, QStringLiteral("The file names.dat cannot be written in %1")
                                        .arg(QDir::toNativeSeparators(QFileInfo(project).absolutePath())));
        break;
    }
}

void TMainForm::ExportPackage() {
    // Only a run sets fLastRunCode, and ClearResults resets it, so a project that was only opened
    // or just saved offers no package.
    if (!fLastRunCode) return;
    // NoPackageReason names why a run code yields no package; the export stops with that reason
    // shown.
    if (const auto reason = NoPackageReason(*fLastRunCode)) {
        PromptsFor(this).Information(this, QStringLiteral("No calculation package: ") + Q(*reason));
        return;
    }
    // The package reads the inputs from the project file and the results
    // from the run's files: after a change they would not belong together.
    if (fChangedSinceRun) {
        PromptsFor(this).Information(this, QStringLiteral("The project has changed since its last run. Run it again "
                                                          "to export a calculation package of its present data."));
        return;
    }
    const QFileInfo project(Q(fProject->FileName));
    QString path;
    // The dialog starts in the project's folder and proposes the project's base name:
    // "/p/shaft.kv8d" proposes "shaft.pdf".
    if (!PromptsFor(this).SaveFile(this, QStringLiteral("Export Calculation Package"), project.absolutePath(),
                                   project.completeBaseName() + ".pdf", QStringLiteral("PDF Files (*.pdf);;All Files (*)"),
                                   QStringLiteral("pdf"), path))
        return;
    // Paths pass through QFile::encodeName, so file names with non-ASCII characters reach the
    // writer in the local 8-bit encoding.
    const korvan::desk::pdf::TPackageSource source{QFile::encodeName(project.absoluteFilePath()).toStdString(),
                                                   QFile::encodeName(ProjectFileWith("kv8o")).toStdString(),
                                                   QFile::encodeName(ProjectFileWith("kv8p")).toStdString(),
                                                   QFile::encodeName(ProjectFileWith("kv8r")).toStdString(),
                                                   *fLastRunCode,
                                                   kVersionText};
    // The wait cursor covers only the writing of the package.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const korvan::desk::pdf::TPackageOutcome outcome =
        korvan::desk::pdf::WriteCalculationPackage(source, QFile::encodeName(path).toStdString());
    QApplication::restoreOverrideCursor();
    if (!outcome.Written) {
        PromptsFor(this).Information(this, QStringLiteral("No calculation package was written: ") + Q(outcome.Message));
        return;
    }
    if (!fOpenUrl(QUrl::fromLocalFile(path)))
        PromptsFor(this).Information(
            this, QStringLiteral("No viewer could be started for %1.").arg(QDir::toNativeSeparators(path)));
}

void TMainForm::OpenInViewer(const QString& path) {
    // The path is put in quotes, added to the viewer command, and split like a command line. With
    // the command "edit -w", "/p/a b.kv8o" gives the program "edit" and the arguments "-w" and
    // "/p/a b.kv8o". startDetached lets the editor run on its own.
    QStringList args = QProcess::splitCommand(ViewerCommand() + " \"" + path + "\"");
    const QString program = args.isEmpty() ? QString() : args.takeFirst();
    if (program.isEmpty() || !QProcess::startDetached(program, args))
        PromptsFor(this).Information(
            this, QStringLiteral("The text editor \"%1\" could not be started for %2.\n"
                                 "Set the text editor in Data > Control Options.")
                      .arg(program, QDir::toNativeSeparators(path)));
}

void TMainForm::OpenManual(const char* manual) {
    // The candidate places are tried in order and the first existing one opens. If none exists,
    // the message lists every place that was tried.
    const std::vector<std::filesystem::path> places =
        ManualCandidates(std::filesystem::path(QFile::encodeName(fProgramDir).toStdString()), manual);
    if (const auto page = FirstExisting(places)) {
        const QString path = QFile::decodeName(page->c_str());
        if (!fOpenUrl(QUrl::fromLocalFile(path)))
            PromptsFor(this).Information(this, QStringLiteral("No browser could be started for %1.")
                                                   .arg(QDir::toNativeSeparators(path)));
        return;
    }
    QString text = QStringLiteral("The %1 was not found. It is looked for in:\n")
                       .arg(QString::fromLatin1(std::string(manual) == "manual" ? "user's manual" : "technical manual"));
    for (const auto& place : places)
        text += QDir::toNativeSeparators(QDir::cleanPath(QFile::decodeName(place.c_str()))) + "\n";
    text += QStringLiteral("The build renders it (target korvan_docs); an installation puts it in "
                           "share/doc/korvan/html.");
    PromptsFor(this).Information(this, text);
}

QString TMainForm::ExamplesDir() const {
#ifdef KORVAN_SOURCE_EXAMPLES_DIR
    // A build may define KORVAN_SOURCE_EXAMPLES_DIR. Without it, an empty path goes along as the
    // source candidate. An empty result means no folder was found.
    const std::filesystem::path source = KORVAN_SOURCE_EXAMPLES_DIR;
#else
    const std::filesystem::path source;
#endif
    const auto dir = FirstExisting(
        ExampleDirCandidates(std::filesystem::path(QFile::encodeName(fProgramDir).toStdString()), source));
    return dir ? QFile::decodeName(dir->c_str()) : QString();
}

void TMainForm::UpdateExamplesMenu() {
    // The submenu is cleared and rebuilt on each opening, so example files added or removed on
    // disk show at once. Only *.kv8d files are listed, sorted by name.
    fExamplesMenu->clear();
    const QString dir = ExamplesDir();
    const QStringList files =
        dir.isEmpty() ? QStringList() : QDir(dir).entryList({"*.kv8d"}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        fExamplesMenu->addAction(QStringLiteral("(no examples found)"))->setEnabled(false);
        return;
    }
    for (const QString& f : files) {
        const QString path = QDir(dir).filePath(f);
        // Each entry captures its full path. Choosing it stores pending entries, asks about
        // saving, then opens the file with the generation read from the file itself.
        connect(fExamplesMenu->addAction(f), &QAction::triggered, this, [this, path] {
            CommitActiveChild();
            if (QuerySaveChanges()) OpenFileName(path, kGenerationFromFile);
        });
    }
}

// ---- windows --------------------------------------------------------------------------------

void TMainForm::HideAll() {
    // The managers close their editors and graphs first. Each remaining sub-window then stores its
    // pending entries before it is closed, and WA_DeleteOnClose deletes it.
    fTableEditors->CloseAll();
    fGraphWindows->CloseAll();
    for (QMdiSubWindow* sub : fMdi->subWindowList()) {
        if (auto* c = dynamic_cast<TChildCommit*>(sub->widget())) c->CommitPending();
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->close();
    }
}

bool TMainForm::CommitActiveChild() {
    // When the main window is not active, activeSubWindow is null, so currentSubWindow is used
    // instead. With no window, or one that is not a TChildCommit, there is nothing to store and
    // true is returned.
    QMdiSubWindow* sub = fMdi->activeSubWindow();
    if (!sub) sub = fMdi->currentSubWindow();
    if (!sub) return true;
    if (auto* c = dynamic_cast<TChildCommit*>(sub->widget())) return c->CommitPending();
    return true;
}

void TMainForm::ShowGraph(TGraphPlot& graph) { fGraphWindows->Show(graph); }

void TMainForm::ShowSoilLayerTable() { fTableEditors->Show(fProject->Tables->D.get()); }

void TMainForm::SetUnitSystem(int units) {
    // Choosing the current system again leaves the data and the change mark alone, but editors
    // still refresh and UnitsChanged is still emitted.
    if (units != fProject->Units()) {
        fProject->SetUnits(units);
        SetDataChanged(true);
    }
    fTableEditors->RefreshAll();
    emit UnitsChanged();
}

void TMainForm::SetDesignMethod(int nlrfd) {
    // Choosing the current method again changes no data. SetLrfdColumns still runs, and it also
    // enables or disables F.S. to match the method.
    if (nlrfd != fProject->NLRFD) {
        fProject->NLRFD = nlrfd;
        SetDataChanged(true);
    }
    SetLrfdColumns();
    emit UnitsChanged();
}

void TMainForm::OpenByExtension(const QString& path) {
    // recent and dropped files: the file tells its own generation
    if (IsProjectSuffix(QFileInfo(path).suffix())) OpenFileName(path, kGenerationFromFile);
}

void TMainForm::OpenRecent(int index) {
    // An index out of range or an empty slot is ignored before the save question is asked.
    if (index < 0 || index >= kRecentFileCount) return;
    const QString path = fPrevFile[static_cast<size_t>(index)];
    if (path.isEmpty()) return;
    if (!QuerySaveChanges()) return;
    OpenByExtension(path);
    // a file that is gone (the reader has said so) leaves the list
    if (!QFileInfo::exists(path) && RemoveFromRecentList(fPrevFile, path)) {
        UpdateRegister();
        fNumberPrevFile = CountRecent(fPrevFile);
    }
}

void TMainForm::OpenDroppedFiles(const QStringList& files) {
    // Only the first dropped file is opened. The current directory moves to its folder even when
    // its suffix is not a project's and nothing opens.
    if (files.isEmpty() || !QuerySaveChanges()) return;
    const QFileInfo fi(files.front());
    QDir::setCurrent(fi.absolutePath());
    OpenByExtension(fi.absoluteFilePath());
}

void TMainForm::dragEnterEvent(QDragEnterEvent* e) {
    // Any local file is accepted here whatever its suffix; OpenByExtension later ignores files
    // that are not projects.
    if (e->mimeData()->hasUrls())
        for (const QUrl& u : e->mimeData()->urls())
            if (u.isLocalFile()) {
                e->acceptProposedAction();
                return;
            }
}

void TMainForm::dropEvent(QDropEvent* e) {
    QStringList files;
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile()) files << u.toLocalFile();
    e->acceptProposedAction();  // handled in any case
    OpenDroppedFiles(files);
}

void TMainForm::closeEvent(QCloseEvent* e) {
    CommitActiveChild();
    // On Cancel the window stays open and the settings are not written.
    if (!QuerySaveChanges()) {
        e->ignore();
        return;
    }
    UpdateRegister();
    HideAll();
    e->accept();
}

// ---- menus ------------------------------------------------------------------------------------

void TMainForm::UpdateFileMenu() {
    // Captions come from RecentCaption with the current directory, and the slots beyond the count
    // are hidden.
    SetTitle();
    fNumberPrevFile = CountRecent(fPrevFile);
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* a = fAct.Recent[static_cast<size_t>(i)];
        a->setVisible(i < fNumberPrevFile);
        a->setText(RecentCaption(i, fPrevFile[static_cast<size_t>(i)], QDir::currentPath()));
    }
    fAct.RecentSeparator->setVisible(fNumberPrevFile > 0);
}

void TMainForm::UpdateDataMenu() {
    CommitActiveChild();
    const TProgramData& p = *fProject;
    // The check marks mirror the project's codes each time the menu opens, so undo or opening a
    // file cannot leave stale marks.
    fAct.English->setChecked(p.Units() == 1);
    fAct.SI->setChecked(p.Units() == 2);
    fAct.ASD->setChecked(p.NLRFD == 2);
    fAct.LRFD->setChecked(p.NLRFD == 1);
    fAct.SpecifyLength->setChecked(p.METHOD == 2);
    fAct.SpecifyLoad->setChecked(p.METHOD == 1);
    EnableIfWired(fAct.SafetyFactor, p.NLRFD == 2);
    fAct.PrintTz->setChecked(p.PrintTZCurves == 1);
    // With the load specified (METHOD 1), both the multiple-length and the chart entries are off.
    // Otherwise each is enabled only while the other is unset, so IPENT and IChart are never
    // offered together.
    if (p.METHOD == 1) {
        fAct.VaryLength->setEnabled(false);
        fAct.DesignCharts->setEnabled(false);
    } else {
        fAct.VaryLength->setChecked(p.IPENT != 0);
        EnableIfWired(fAct.VaryLength, p.IChart == 0);
        fAct.DesignCharts->setChecked(p.IChart != 0);
        EnableIfWired(fAct.DesignCharts, p.IPENT == 0);
    }
    for (QAction* a : {fAct.Title, fAct.ShaftProperties, fAct.SoilLayers, fAct.WaterTable, fAct.PrintTz,
                       fAct.ControlOptions, fAct.SpecifyLength, fAct.SpecifyLoad})
        EnableIfWired(a, true);
}

void TMainForm::UpdateComputationMenu() {
    // Each entry is enabled only while its file exists on disk at the moment the menu opens.
    fAct.EditInput->setEnabled(QFileInfo::exists(Q(fProject->FileName)));
    fAct.EditRunNotes->setEnabled(QFileInfo::exists(ProjectFileWith("kv8r")));
    fAct.EditOutput->setEnabled(QFileInfo::exists(ProjectFileWith("kv8o")));
}

void TMainForm::UpdateGraphicsMenu() {
    // GraphEntryState decides each entry's text, visibility and enabled state from the catalogue,
    // the project, the graphs and the results state.
    const TResultsState state = ResultsState();
    for (const TGraphEntry& e : fGraphEntries) {
        const TGraphEntryState shown = GraphEntryState(*e.Info, *fProject, fGraphs, state);
        e.Action->setText(QString::fromStdString(shown.Text));
        e.Action->setVisible(shown.Visible);
        e.Action->setEnabled(shown.Enabled);
    }
    fAct.ExportExcel->setEnabled(IsWired(fAct.ExportExcel) && state.Shown());
}

void TMainForm::UpdateWindowMenu() {
    const QList<QMdiSubWindow*> subs = fMdi->subWindowList();
    // Entries are only added, never removed, up to 50, and reused on later openings. Each stores
    // its position rather than its window, so it activates whatever window stands at that index
    // when chosen.
    const int n = static_cast<int>(std::min<qsizetype>(subs.size(), 50));
    while (static_cast<int>(fWindowEntries.size()) < n) {
        auto* a = new QAction(this);
        const int tag = static_cast<int>(fWindowEntries.size());
        connect(a, &QAction::triggered, this, [this, tag] {
            const QList<QMdiSubWindow*> list = fMdi->subWindowList();
            if (tag < list.size()) {
                if (list[tag]->isMinimized()) list[tag]->showNormal();
                fMdi->setActiveSubWindow(list[tag]);
            }
        });
        fWindowMenu->addAction(a);
        fWindowEntries.push_back(a);
    }
    // Example: with three windows after five had been open, entries 0 to 2 are shown and
    // relabelled, and entries 3 and 4 are hidden.
    for (size_t i = 0; i < fWindowEntries.size(); ++i) {
        const bool on = static_cast<int>(i) < n;
        fWindowEntries[i]->setVisible(on);
        if (!on) continue;
        // a graph's title carries the pointer's coordinates while the mouse
        // is over it: the menu shows its own title
        QMdiSubWindow* sub = subs[static_cast<qsizetype>(i)];
        const auto* plot = qobject_cast<const TPlotForm*>(sub->widget());
        // Every "&" is doubled, so a title such as "Q&A" shows literally instead of marking a
        // shortcut key.
        fWindowEntries[i]->setText((plot ? plot->BaseTitle() : sub->windowTitle()).replace('&', "&&"));
    }
    fWindowSeparator->setVisible(n > 0);
}

}  // namespace korvan::desk::ui
