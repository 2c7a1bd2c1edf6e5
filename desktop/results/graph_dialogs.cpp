/*
 * Builds the graph window's dialogs in code and ties their buttons to the graph they edit. The
 * caption dialog writes into the graph whenever it closes. The names and active-curve dialogs keep
 * per-curve copies (fNames, fFlags) indexed like the graph's lines and copy them back only in
 * Apply on OK, so Cancel leaves the graph as it was. The format dialog changes no graph: it holds
 * three numeric fields and will not close on OK until all three pass their checks.
 */
#include "results/graph_dialogs.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "picture_format.h"
#include "results/graph_geometry.h"
#include "widgets/data_edit_widget.h"
#include "widgets/user_prompts.h"

namespace korvan::desk::ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// ---- title ------------------------------------------------------------------

TfrmGraphCaption::TfrmGraphCaption(TGraphPlot& graph, QWidget* parent) : QDialog(parent), fGraph(graph) {
    setWindowTitle(QStringLiteral("Graph Caption"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Enter Graph Caption"), this));
    edtCaption = new QLineEdit(Q(graph.UserCaption), this);
    lay->addWidget(edtCaption);
    auto* group = new QGroupBox(QStringLiteral("Caption Location"), this);
    auto* gl = new QHBoxLayout(group);
    rbTop = new QRadioButton(QStringLiteral("Top"), group);
    rbBottom = new QRadioButton(QStringLiteral("Bottom"), group);
    gl->addWidget(rbTop);
    gl->addWidget(rbBottom);
    (graph.UserCaptionOnTop ? rbTop : rbBottom)->setChecked(true);
    lay->addWidget(group);
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setDefault(true);
    lay->addWidget(btnOK, 0, Qt::AlignRight);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

// QDialog routes accept, reject and closing through done, so the caption text and place are stored
// however the dialog closes.
void TfrmGraphCaption::done(int r) {
    fGraph.UserCaption = edtCaption->text().toStdString();
    fGraph.UserCaptionOnTop = rbTop->isChecked();
    QDialog::done(r);
}

// ---- curve names --------------------------------------------------------------

TfrmLineNames::TfrmLineNames(TGraphPlot& graph, QWidget* parent) : QDialog(parent), fGraph(graph) {
    setWindowTitle(QStringLiteral("Legend"));
    setMinimumSize(195, 167);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Select line to modify:"), this));
    lbLines = new QListWidget(this);
    lay->addWidget(lbLines, 1);
    lay->addWidget(new QLabel(QStringLiteral("Type new legend below:"), this));
    edLine = new QLineEdit(this);
    lay->addWidget(edLine);
    auto* buttons = new QHBoxLayout;
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    lay->addLayout(buttons);
    // With neither button autoDefault, Return in the name field is left to the event filter, which
    // stores the name instead of closing the dialog.
    btnOK->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    // Names are copied in graph order, so list row i, fNames[i] and curve i always refer to the
    // same curve.
    for (int i = 0; i < graph.LineCount(); ++i) {
        fNames.push_back(graph.GetLines(i).GetLineName());
        lbLines->addItem(Q(fNames.back()));
    }
    edLine->installEventFilter(this);
    connect(lbLines, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) SelectLine(row);
    });
    // An empty name keeps the dialog open; only a stored field lets Apply run.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (!StoreField()) return;
        Apply();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Starting on the first curve fills the field with its name; with no curves the field stays
    // empty and fSelected stays -1.
    if (!fNames.empty()) lbLines->setCurrentRow(0);
}

// Does not store the field it leaves: clicking the list takes focus from the field first, and the
// FocusOut branch of eventFilter stores the old name before the row changes.
void TfrmLineNames::SelectLine(int index) {
    if (index < 0 || index >= static_cast<int>(fNames.size())) return;
    fSelected = index;
    if (lbLines->currentRow() != index) {
        // Blocked so that setting the row from code does not fire currentRowChanged and call
        // SelectLine again.
        QSignalBlocker block(lbLines);
        lbLines->setCurrentRow(index);
    }
    edLine->setText(Q(fNames[static_cast<size_t>(index)]));
    QPalette pal = edLine->palette();
    // The text takes the curve's own plot colour, found by its index in the graph.
    pal.setColor(QPalette::Text, CurveColour(index));
    edLine->setPalette(pal);
}

bool TfrmLineNames::StoreField() {
    // With nothing selected there is nothing to store, which counts as success.
    if (fSelected < 0) return true;
    if (edLine->text().isEmpty()) {
        PromptsFor(this).Information(this, QStringLiteral("The line must have a name!"));
        // The last stored name is put back into the field so it never shows an empty name.
        edLine->setText(Q(fNames[static_cast<size_t>(fSelected)]));
        return false;
    }
    fNames[static_cast<size_t>(fSelected)] = edLine->text().toStdString();
    // The list row is kept in step with the stored name.
    lbLines->item(fSelected)->setText(edLine->text());
    return true;
}

bool TfrmLineNames::eventFilter(QObject* o, QEvent* e) {
    if (o == edLine) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                StoreField();
                // Returning true consumes Return and Enter so they never reach the dialog's
                // default-button handling.
                return true;
            }
        } else if (e->type() == QEvent::FocusOut) {
            // Focus loss is not consumed; it still passes on to the base handler.
            StoreField();
        }
    }
    return QDialog::eventFilter(o, e);
}

void TfrmLineNames::Apply() {
    // Bounded by both sizes, so a graph whose curve count changed while the dialog was open is not
    // over- or under-run.
    for (int i = 0; i < fGraph.LineCount() && i < static_cast<int>(fNames.size()); ++i)
        fGraph.GetLines(i).fValueS = fNames[static_cast<size_t>(i)];
}

// ---- active curves ------------------------------------------------------------

QString TfrmActiveLines::EntryText(bool active, const std::string& name) {
    // e.g. EntryText(true, "Pile") gives " yes :    Pile"; both prefixes are seven characters
    // long.
    return QString::fromLatin1(active ? " yes : " : " no  : ") + "   " + Q(name);
}

TfrmActiveLines::TfrmActiveLines(TGraphPlot& graph, QWidget* parent) : QDialog(parent), fGraph(graph) {
    setWindowTitle(QStringLiteral("Active Curves"));
    setMinimumSize(190, 234);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Select Curve to Active/Desactive"), this));
    auto* heads = new QHBoxLayout;
    heads->addWidget(new QLabel(QStringLiteral("Active :"), this));
    heads->addWidget(new QLabel(QStringLiteral("Curve"), this), 1);
    lay->addLayout(heads);
    lbLines = new QListWidget(this);
    // Extended selection lets ToggleSelected flip several curves at once.
    lbLines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lay->addWidget(lbLines, 1);
    btnToggle = new QPushButton(QStringLiteral("Activate/Deactivate Selected"), this);
    btnAll = new QPushButton(QStringLiteral("Activate All"), this);
    btnNone = new QPushButton(QStringLiteral("Deactivate All"), this);
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    lay->addWidget(btnToggle);
    auto* row = new QHBoxLayout;
    row->addWidget(btnAll);
    row->addWidget(btnNone);
    lay->addLayout(row);
    auto* ok = new QHBoxLayout;
    ok->addStretch();
    ok->addWidget(btnOK);
    ok->addWidget(btnCancel);
    lay->addLayout(ok);

    // Working copy of the active flags; the graph keeps its own until Apply.
    for (int i = 0; i < graph.LineCount(); ++i) fFlags.push_back(graph.GetLines(i).fActive);
    Refresh();
    connect(lbLines, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Toggle(lbLines->row(item)); });
    connect(btnToggle, &QPushButton::clicked, this, &TfrmActiveLines::ToggleSelected);
    connect(btnAll, &QPushButton::clicked, this, [this] { SetAll(true); });
    connect(btnNone, &QPushButton::clicked, this, [this] { SetAll(false); });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        Apply();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Existing items are reused and only missing ones are added, so selection and current row survive
// a refresh; each text is rebuilt from the flag and the graph's curve name.
void TfrmActiveLines::Refresh() {
    const int n = static_cast<int>(fFlags.size());
    while (lbLines->count() < n) lbLines->addItem(QString());
    for (int i = 0; i < n; ++i)
        lbLines->item(i)->setText(EntryText(fFlags[static_cast<size_t>(i)], fGraph.GetLines(i).GetLineName()));
}

void TfrmActiveLines::Toggle(int index) {
    if (index < 0 || index >= static_cast<int>(fFlags.size())) return;
    fFlags[static_cast<size_t>(index)] = !fFlags[static_cast<size_t>(index)];
    Refresh();
}

void TfrmActiveLines::ToggleSelected() {
    const auto items = lbLines->selectedItems();
    // With no selection the current row is toggled; Toggle ignores the -1 of an empty list.
    if (items.isEmpty()) {
        Toggle(lbLines->currentRow());
        return;
    }
    // Each selected curve flips on its own, so a mixed selection swaps every state rather than
    // setting all alike.
    for (auto* item : items) {
        const int i = lbLines->row(item);
        fFlags[static_cast<size_t>(i)] = !fFlags[static_cast<size_t>(i)];
    }
    Refresh();
}

void TfrmActiveLines::SetAll(bool active) {
    for (size_t i = 0; i < fFlags.size(); ++i) fFlags[i] = active;
    Refresh();
}

void TfrmActiveLines::Apply() {
    for (int i = 0; i < fGraph.LineCount() && i < static_cast<int>(fFlags.size()); ++i)
        fGraph.GetLines(i).fActive = fFlags[static_cast<size_t>(i)];
}

// ---- picture size --------------------------------------------------------------

TdlgFormat::TdlgFormat(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Save Attributes"));
    auto* lay = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // Each field gets its label through SetEditLabel and a lower limit; the integer flag limits
    // input to whole numbers.
    auto field = [&](const char* caption, double value, double min, bool integer) {
        auto* label = new QLabel(this);
        auto* e = new TDataEdit(this);
        e->SetCaption(QString::fromLatin1(caption));
        e->SetEditLabel(label);
        e->SetIntegerOnly(integer);
        e->SetMinVal(min);
        e->SetNumber(value);
        form->addRow(label, e);
        return e;
    };
    // Defaults to a 6 by 4 inch picture, neither side below 2 inches.
    deHeight = field("&Height (in)", 4, 2, false);
    deWidth = field("&Width (in)", 6, 2, false);
    dePPI = field("&Pixels Per Inch", kReportPixelsPerInch, 10, true);
    lay->addLayout(form);
    auto* buttons = new QHBoxLayout;
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnOK->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    lay->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The fields are checked height, width, pixels per inch, and the first that fails stops the chain.
bool TdlgFormat::CloseQuery() { return deHeight->CloseQuery() && deWidth->CloseQuery() && dePPI->CloseQuery(); }

double TdlgFormat::HeightInches() const { return deHeight->Number(); }
double TdlgFormat::WidthInches() const { return deWidth->Number(); }
// The field is integer-only, but its value is a double, so it is rounded rather than truncated.
int TdlgFormat::PixelsPerInch() const { return static_cast<int>(std::lround(dePPI->Number())); }

// e.g. 6 by 4 inches at 100 pixels per inch gives a 600 by 400 bitmap.
QSize TdlgFormat::BitmapSize() const {
    const double ppi = PixelsPerInch();
    return {static_cast<int>(std::lround(ppi * WidthInches())), static_cast<int>(std::lround(ppi * HeightInches()))};
}

// OK, and Return through the default button, close only after every field passes; Cancel goes
// through reject and skips the checks.
void TdlgFormat::accept() {
    if (!CloseQuery()) return;
    QDialog::accept();
}

}  // namespace korvan::desk::ui
