/*
 * Gathers several unrelated settings in grouped controls: the end-bearing rule in sands, the
 * report's output increment, the elevation label for plots, the external text editor and the
 * printing of t-z curves. Load copies the project values and the host's viewer setting into the
 * controls, then calls the check-box handlers so the dependent controls are enabled to match.
 * Store writes the viewer setting to the host and the rest to the project, marking the project
 * changed only when a project value differs. closeEvent stores the print choice before the base
 * close handling runs.
 */
#include "data_entry/options_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "host/desktop_host.h"
#include "program_data.h"
#include "project_check.h"
#include "project_entries.h"
#include "widgets/data_edit_widget.h"
#include "widgets/grid_editor.h"
#include "widgets/user_prompts.h"

namespace korvan::desk::ui {

TDlgOptions::TDlgOptions(TDesktopHost& host, QWidget* parent) : TDataForm(host, parent) {
    setWindowTitle(QStringLiteral("Control Options"));
    auto* lay = new QVBoxLayout(this);
    lay->setSizeConstraint(QLayout::SetFixedSize);

    auto* sands = new QGroupBox(QStringLiteral("End Bearing in Sands"), this);
    auto* s = new QVBoxLayout(sands);
    fLinear = new QRadioButton(QStringLiteral("Use linear interpolation from zero at ground to \n"
                                              "maximum values at 10 pile diameters."),
                               sands);
    fMaximum = new QRadioButton(QStringLiteral("Use maximum values at any depth"), sands);
    // The button group makes the two choices exclusive. Load relaxes this for a moment so that it
    // can uncheck both.
    auto* choices = new QButtonGroup(this);
    choices->addButton(fLinear);
    choices->addButton(fMaximum);
    s->addWidget(fLinear);
    s->addWidget(fMaximum);
    lay->addWidget(sands);

    auto* printing = new QGroupBox(QStringLiteral("Printing Options"), this);
    auto* pg = new QGridLayout(printing);
    fIncrement = AddEntry(pg, 0, QStringLiteral("Output Increment"), QStringLiteral("L2"));
    lay->addWidget(printing);

    auto* plot = new QGroupBox(QStringLiteral("Plot Options"), this);
    auto* pl = new QGridLayout(plot);
    fUseElevation = new QCheckBox(QStringLiteral("Use Elevation instead of Depth for Label of Vertical Axis"), plot);
    pl->addWidget(fUseElevation, 0, 0, 1, 3);
    auto* elevation = new QGridLayout;
    fElevation = AddEntry(elevation, 0, QStringLiteral("Elevation for Top of Shaft"), QStringLiteral("L2"));
    pl->addLayout(elevation, 1, 0, 1, 3);
    pl->addWidget(new QLabel(QStringLiteral("Note: Labels will be updated after analysis is completed."), plot), 2, 0,
                  1, 3);
    lay->addWidget(plot);

    auto* editor = new QGroupBox(QStringLiteral("Text Editor Options"), this);
    auto* ed = new QGridLayout(editor);
    auto* editorLabel = new QLabel(QStringLiteral("&Text Editor:"), editor);
    fEditor = new QLineEdit(editor);
    fEditor->setObjectName(QStringLiteral("TextEditor"));
    fEditor->setToolTip(QStringLiteral("The command that opens the report and the run notes; empty: the desktop's "
                                       "default application"));
    editorLabel->setBuddy(fEditor);
    fBrowse = new QPushButton(QStringLiteral("&Browse..."), editor);
    ed->addWidget(editorLabel, 0, 0);
    ed->addWidget(fEditor, 0, 1);
    ed->addWidget(fBrowse, 0, 2);
    lay->addWidget(editor);

    auto* tz = new QGroupBox(QStringLiteral("Printing Additional t-z Curves"), this);
    auto* t = new QGridLayout(tz);
    t->addWidget(new QLabel(QStringLiteral("t-z Curves for Verification"), tz), 0, 0);
    fPrint = new QCheckBox(QStringLiteral("&Print Internally-Generated"), tz);
    fEditDepths = new QPushButton(QStringLiteral("Edit Depths"), tz);
    fEditDepths->setObjectName(QStringLiteral("EditDepths"));
    t->addWidget(fPrint, 1, 0);
    t->addWidget(fEditDepths, 1, 1);
    lay->addWidget(tz);

    fClose = new QPushButton(QStringLiteral("Close"), this);
    lay->addWidget(fClose, 0, Qt::AlignRight);
    for (QPushButton* b : {fBrowse, fEditDepths, fClose}) b->setAutoDefault(false);

    connect(fBrowse, &QPushButton::clicked, this, &TDlgOptions::BtnBrowseClick);
    connect(fUseElevation, &QCheckBox::clicked, this, &TDlgOptions::CheckBox2Click);
    connect(fPrint, &QCheckBox::clicked, this, &TDlgOptions::ChkPrintClick);
    connect(fEditDepths, &QPushButton::clicked, this, &TDlgOptions::EditDepthsClick);
    // Closes the MDI sub-window that holds the form when there is one, and otherwise the form
    // itself.
    connect(fClose, &QPushButton::clicked, this, [this] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
}

// The elevation entry is usable only while elevation labels are chosen.
void TDlgOptions::CheckBox2Click() { fElevation->setEnabled(fUseElevation->isChecked()); }

// The depth table can be edited only while printing of the curves is checked.
void TDlgOptions::ChkPrintClick() { fEditDepths->setEnabled(fPrint->isChecked()); }

void TDlgOptions::EditDepthsClick() {
    // The t-z depth table's rule is set from the current project just before the modal editor
    // opens on that table.
    SetTzDepthRule(Project());
    Host().TableEditors().ShowModal(Project().Tables->TblTZDepth.get());
}

void TDlgOptions::BtnBrowseClick() {
    const QString current = fEditor->text();
    // Browsing starts in the folder of the current command. For example, /usr/bin/gedit starts in
    // /usr/bin, and an empty text leaves the folder unset.
    const QString dir = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    QString path;
    int filter = 1;
    // The text is replaced only when a file is chosen. A cancelled dialog leaves the command as it
    // was.
    if (PromptsFor(this).OpenFile(this, dir, QStringLiteral("Programs (*.exe *.com);;All Files (*)"), path, filter))
        fEditor->setText(path);
}

void TDlgOptions::Load() {
    const TProgramData& p = Project();
    // The text editor command is a host setting, not part of the project data.
    fEditor->setText(Host().ViewerSetting());
    fIncrement->SetUnits(p.Units());
    fElevation->SetUnits(p.Units());
    LoadNumber(fIncrement, p.PINC);
    LoadNumber(fElevation, p.ValElevation);
    // a value other than 0 and 1 (from a file) checks neither choice
    auto* group = fLinear->group();
    // In an exclusive group Qt will not uncheck the checked button, so exclusivity is turned off
    // while both buttons are set from IMOD.
    group->setExclusive(false);
    fLinear->setChecked(p.IMOD == 1);
    fMaximum->setChecked(p.IMOD == 0);
    group->setExclusive(true);
    fUseElevation->setChecked(p.UseElevation == 1);
    // setChecked emits no clicked signal, so both handlers are called by hand to sync the enabled
    // states.
    CheckBox2Click();
    fPrint->setChecked(p.PrintTZCurves == 1);
    ChkPrintClick();
}

bool TDlgOptions::Store() {
    TProgramData& p = Project();
    // The editor command is saved to the host each time and never counts as a project change.
    Host().SetViewerSetting(fEditor->text());
    bool changed = Assign(p.PINC, StoredNumber(fIncrement));
    // Linear stores 1, and anything else stores 0. When neither button is checked, after a file
    // value such as 2, storing writes 0.
    changed = Assign(p.IMOD, fLinear->isChecked() ? 1 : 0) || changed;
    changed = Assign(p.UseElevation, fUseElevation->isChecked() ? 1 : 0) || changed;
    changed = Assign(p.ValElevation, StoredNumber(fElevation)) || changed;
    // StorePrintTZCurves reports whether the print flag changed, like Assign.
    changed = StorePrintTZCurves(p, fPrint->isChecked()) || changed;
    if (changed) MarkChanged();
    return true;
}

void TDlgOptions::closeEvent(QCloseEvent* e) {
    // the print choice is kept even when an entry refuses the close
    if (StorePrintTZCurves(Project(), fPrint->isChecked())) MarkChanged();
    // Resyncs the Edit Depths button with the check box before the base close handling.
    ChkPrintClick();
    TDataForm::closeEvent(e);
}

}  // namespace korvan::desk::ui
