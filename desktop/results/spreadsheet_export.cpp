/*
 * The dialog lists the result graphs that the entry predicate enables, keeping the graph number of
 * each list row in indices, and enables Generate only while at least one row is checked.
 * GenerateExcelFile gets a path from ChooseFile and passes the checked graphs and the marker
 * choice through WriteTo to PlanWorkbook and WriteWorkbook. It then opens the written file and
 * reports through Inform. ShowExportDialog connects the dialog to a desktop host and runs it
 * modally.
 */
#include "results/spreadsheet_export.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "host/desktop_host.h"
#include "results/spreadsheet_export_writer.h"
#include "spreadsheet_layout.h"
#include "widgets/user_prompts.h"

namespace korvan::desk::ui {

// The constructor builds the controls and installs the default services. The list stays empty
// until showEvent calls Refill.
TDlgExport::TDlgExport(TResultGraphs& graphs, std::function<bool(int)> entryEnabled, QWidget* parent)
    : QDialog(parent), fGraphs(graphs), fEntryEnabled(std::move(entryEnabled)) {
    setWindowTitle(QStringLiteral("Export to Excel"));
    auto* layout = new QVBoxLayout(this);
    for (const char* text : {"The workbook is saved to a file you choose and then opens in your default "
                             "spreadsheet application.",
                             "Please wait until all the data has been exported.",
                             "Results exported will be for the current load case/combination."}) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* group = new QGroupBox(QStringLiteral("Available Plots"), this);
    auto* groupLayout = new QVBoxLayout(group);
    CheckListBoxPlots = new QListWidget(group);
    groupLayout->addWidget(CheckListBoxPlots);
    layout->addWidget(group, 1);
    CheckBox1 = new QCheckBox(QStringLiteral("Add markers in plots"), this);
    CheckBox1->setChecked(true);
    layout->addWidget(CheckBox1);
    auto* buttons = new QHBoxLayout;
    BtnSelectAll = new QPushButton(QStringLiteral("Select All"), this);
    BtnUnselectAll = new QPushButton(QStringLiteral("Unselect All"), this);
    BtnGenerate = new QPushButton(QStringLiteral("Generate Excel File"), this);
    BtnClose = new QPushButton(QStringLiteral("Close Window"), this);
    for (QPushButton* b : {BtnSelectAll, BtnUnselectAll, BtnGenerate, BtnClose}) {
        // With auto-default off, pressing Enter does not press whichever of these buttons has
        // focus, such as Generate or Close.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    CheckListBoxPlots->setObjectName(QStringLiteral("CheckListBoxPlots"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    BtnSelectAll->setObjectName(QStringLiteral("BtnSelectAll"));
    BtnUnselectAll->setObjectName(QStringLiteral("BtnUnselectAll"));
    BtnGenerate->setObjectName(QStringLiteral("BtnGenerate"));
    BtnClose->setObjectName(QStringLiteral("BtnClose"));

    connect(BtnSelectAll, &QPushButton::clicked, this, [this] { SelectAll(true); });
    connect(BtnUnselectAll, &QPushButton::clicked, this, [this] { SelectAll(false); });
    connect(BtnGenerate, &QPushButton::clicked, this, &TDlgExport::GenerateExcelFile);
    // Close accepts the dialog, which ends exec in ShowExportDialog.
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::accept);
    // Only user toggles arrive here. Refill and SelectAll block this signal while they change
    // items, then call UpdateButton once themselves.
    connect(CheckListBoxPlots, &QListWidget::itemChanged, this, &TDlgExport::UpdateButton);

    // The default chooser starts in the current directory and proposes DefaultFileName. It returns
    // an empty string on cancel, which GenerateExcelFile treats as no export.
    ChooseFile = [this] {
        QString path;
        if (!PromptsFor(this).SaveFile(this, windowTitle(), QDir::currentPath(), DefaultFileName,
                                QStringLiteral("Excel Workbook (*.xlsx)"), QStringLiteral("xlsx"), path))
            return QString();
        return path;
    };
    // The written file goes to the desktop's default handler for its URL, and whether that
    // succeeded is ignored.
    OpenFile = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    // The default message box ignores the error flag, so failures and successes appear as the same
    // kind of information box.
    Inform = [this](const QString& text, bool) { PromptsFor(this).Information(this, text); };
    resize(460, 520);
}

// Refilling before the base handler means the rows match the entries enabled at the moment the
// dialog appears.
void TDlgExport::showEvent(QShowEvent* e) {
    Refill();
    QDialog::showEvent(e);
}

void TDlgExport::Refill() {
    const QSignalBlocker block(CheckListBoxPlots);
    CheckListBoxPlots->clear();
    indices.clear();
    // Graph numbers run from 1 to kResultGraphCount, and without a predicate nothing is offered.
    // If only graphs 3 and 7 are enabled, indices becomes {3, 7}, nplotst becomes 2, and both rows
    // start checked.
    for (int n = 1; n <= kResultGraphCount; ++n) {
        if (!fEntryEnabled || !fEntryEnabled(n)) continue;
        auto* item = new QListWidgetItem(QString::fromStdString(GraphByNumber(fGraphs, n)->fCaption), CheckListBoxPlots);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        indices.push_back(n);
    }
    nplotst = static_cast<int>(indices.size());
    UpdateButton();
}

void TDlgExport::SelectAll(bool checked) {
    {
        const QSignalBlocker block(CheckListBoxPlots);
        for (int i = 0; i < CheckListBoxPlots->count(); ++i) {
            QListWidgetItem* item = CheckListBoxPlots->item(i);
            // Only rows with the enabled flag change, and Refill gives that flag to every row.
            if (item->flags() & Qt::ItemIsEnabled) item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
    }
    UpdateButton();
}

void TDlgExport::UpdateButton() { BtnGenerate->setEnabled(!CheckedGraphs().empty()); }

std::vector<const TGraphPlot*> TDlgExport::CheckedGraphs() const {
    std::vector<const TGraphPlot*> out;
    // The loop is bounded by both the row count and indices, so row i always maps to a valid graph
    // number, indices[i].
    for (int i = 0; i < CheckListBoxPlots->count() && i < static_cast<int>(indices.size()); ++i)
        if (CheckListBoxPlots->item(i)->checkState() == Qt::Checked)
            out.push_back(GraphByNumber(fGraphs, indices[static_cast<size_t>(i)]));
    return out;
}

bool TDlgExport::WriteTo(const QString& path, QString* error) {
    // more255 describes only the latest write. It is taken from the plan, which reports when a
    // plot was cut to 255 series.
    more255 = false;
    const TWorkbookPlan plan = PlanWorkbook(CheckedGraphs(), CheckBox1->isChecked());
    more255 = plan.More255;
    const TWorkbookWriteResult r = WriteWorkbook(plan, QDir::toNativeSeparators(path).toStdString());
    if (!r.OK && error) *error = QString::fromStdString(r.Error);
    return r.OK;
}

bool TDlgExport::GenerateExcelFile() {
    // This repeats the button's guard because the method can also be called directly.
    if (CheckedGraphs().empty()) return false;
    QString path = ChooseFile ? ChooseFile() : QString();
    if (path.isEmpty()) return false;
    // The extension test ignores case: "plots.XLSX" is kept as it is, and "plots" becomes
    // "plots.xlsx".
    if (!path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) path += QStringLiteral(".xlsx");

    // The wait cursor covers both the write and the opening. It is restored before any message box
    // appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool ok = WriteTo(path, &error);
    // The file is opened only after a successful write, and by absolute path, because a file URL
    // needs one.
    if (ok && OpenFile) OpenFile(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    QApplication::restoreOverrideCursor();

    if (!ok) {
        if (Inform) Inform(QStringLiteral("The workbook could not be written:\n%1\n%2").arg(path, error), true);
        return false;
    }
    QString text = QStringLiteral("Export to Excel Completed\nThe workbook was saved as %1\n").arg(QDir::toNativeSeparators(path));
    if (more255)
        text += QStringLiteral("Some plots show only 255 series because Excel limitation \nPlease check \n");
    if (Inform) Inform(text, false);
    return true;
}

void ShowExportDialog(TDesktopHost& host) {
    TDlgExport dialog(
        host.Graphs(),
        [&host](int n) { return GraphicsEntryEnabled(n, host.Project(), host.Graphs(), host.ResultsState()); },
        host.ParentWidget());
    dialog.DefaultFileName =
        QFileInfo(QString::fromStdString(host.Project().FileName)).completeBaseName() + QStringLiteral(".xlsx");
    dialog.exec();
}

}  // namespace korvan::desk::ui
