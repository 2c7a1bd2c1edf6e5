#pragma once
// TDlgExport (caption "Export to Excel"): the chosen result
// graphs are written as a workbook (a Legend sheet, a Page_k data sheet and
// a Plot_k scatter chart per graph) to an .xlsx file the user chooses, which
// then opens in the desktop's default application. No spreadsheet program
// is needed to write it.
//
// The dialog offers the graphs whose Graphics-menu entries are enabled
// (GraphicsEntryEnabled of the graph catalogue).
#include <QDialog>
#include <QUrl>
#include <functional>
#include <vector>

#include "graph_model.h"

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace korvan::desk::ui {

class TDesktopHost;

class TDlgExport : public QDialog {
    Q_OBJECT
public:
    // `entryEnabled(n)`: whether the Graphics-menu entry of graph number n
    // (1 to 26, graph_catalogue.h) is enabled; only those are offered.
    TDlgExport(TResultGraphs& graphs, std::function<bool(int)> entryEnabled, QWidget* parent = nullptr);

    // Refills the list (each activation).
    void Refill();
    void SelectAll(bool checked);
    // "Generate Excel File": asks for the file, writes it, opens it. Returns
    // whether a workbook was written.
    bool GenerateExcelFile();
    // Writes the checked graphs to `path` (no dialogs). Sets more255.
    bool WriteTo(const QString& path, QString* error = nullptr);
    // The graphs of the checked entries, in list order.
    std::vector<const TGraphPlot*> CheckedGraphs() const;

    // Replaceable services (tests): the file chooser (empty: cancelled), the
    // opener of the written file, and the message box.
    std::function<QString()> ChooseFile;
    std::function<void(const QUrl&)> OpenFile;
    std::function<void(const QString& text, bool error)> Inform;
    // The file name the chooser proposes.
    QString DefaultFileName = QStringLiteral("KorvanPlots.xlsx");

    // The controls carry their names as object names (findChild).
    std::vector<int> indices;  // graph number of each list position
    int nplotst = 0;
    bool more255 = false;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void UpdateButton();

    QListWidget* CheckListBoxPlots;
    QCheckBox* CheckBox1;  // "Add markers in plots"
    QPushButton *BtnSelectAll, *BtnUnselectAll, *BtnGenerate, *BtnClose;

    TResultGraphs& fGraphs;
    std::function<bool(int)> fEntryEnabled;
};

// The export of the host's graphs, modal over the host's window: it offers
// the graphs whose Graphics-menu entries are enabled for the host's results
// and proposes the project's name for the workbook.
void ShowExportDialog(TDesktopHost& host);

}  // namespace korvan::desk::ui
