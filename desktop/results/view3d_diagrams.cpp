/*
 * Keeps the "Combined Plots" dialog and the view's Options in step. LoadFields copies the Options
 * into the controls. Every toggle or value change runs StoreFields, which writes all the controls
 * back, refreshes the view's "Show 3D View" menu and rebuilds the scene. The dialog deletes itself
 * when closed. It reaches the view through a QPointer, so once the view is gone, loading and
 * storing do nothing. TSizeFactorEdit replaces the spin box's fixed step with SizeFactorUp /
 * SizeFactorDown.
 */
#include "results/view3d_diagrams.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "results/view3d.h"
#include "view3d_scene.h"

namespace korvan::desk::ui {

TSizeFactorEdit::TSizeFactorEdit(QWidget* parent) : QDoubleSpinBox(parent) {
    setDecimals(4);
    setRange(-1e6, 1e6);
    setValue(1);
    // With keyboard tracking off, valueChanged fires only on Enter or loss of focus, so typing
    // "2.5" rebuilds the view once, not three times.
    setKeyboardTracking(false);
}

// Steps of +3 apply SizeFactorUp three times and steps of -2 apply SizeFactorDown twice; a single
// setValue at the end emits at most one valueChanged.
void TSizeFactorEdit::stepBy(int steps) {
    double f = value();
    for (; steps > 0; --steps) f = SizeFactorUp(f);
    for (; steps < 0; ++steps) f = SizeFactorDown(f);
    setValue(f);
}

TDlgPileDiagrams::TDlgPileDiagrams(TDlgBlock* view, QWidget* parent) : QDialog(parent), fView(view) {
    // Closing destroys the dialog, and the view's QPointer to it becomes null, so
    // UltimateEffectsExists turns false and the next UltimateEffectsWindow builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Combined Plots"));
    setModal(false);

    ShowPlots = new QCheckBox(QStringLiteral("Show Plots"), this);
    SkinFriction = new QCheckBox(QStringLiteral("Skin Friction"), this);
    TipResistance = new QCheckBox(QStringLiteral("Tip Resistance"), this);
    TotalCapacity = new QCheckBox(QStringLiteral("Total Capacity"), this);
    auto* group = new QGroupBox(QStringLiteral("Select Plots"), this);
    // Both radio buttons share the group box as parent, so Qt's auto-exclusivity keeps exactly one
    // checked.
    UltimateEffects = new QRadioButton(QStringLiteral("Ultimate Effects"), group);
    DesignEffects = new QRadioButton(QStringLiteral("ASD/LRFD Effects"), group);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(UltimateEffects);
    groupLayout->addWidget(DesignEffects);
    ShowMaximumValues = new QCheckBox(QStringLiteral("Show Maximum Values"), this);
    SizeFactor = new TSizeFactorEdit(this);
    CloseButton = new QPushButton(QStringLiteral("Close"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ShowPlots);
    layout->addWidget(SkinFriction);
    layout->addWidget(TipResistance);
    layout->addWidget(TotalCapacity);
    layout->addWidget(group);
    layout->addWidget(ShowMaximumValues);
    auto* size = new QFormLayout;
    size->addRow(QStringLiteral("Size Factor"), SizeFactor);
    layout->addLayout(size);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);

    // The controls are filled before any connection exists, so this first load stores nothing
    // back.
    LoadFields();
    for (QCheckBox* c : {ShowPlots, SkinFriction, TipResistance, TotalCapacity, ShowMaximumValues})
        connect(c, &QCheckBox::toggled, this, &TDlgPileDiagrams::StoreFields);
    // Only UltimateEffects is connected, because the pair is exclusive: checking either one
    // toggles this button.
    connect(UltimateEffects, &QRadioButton::toggled, this, &TDlgPileDiagrams::StoreFields);
    connect(SizeFactor, &QDoubleSpinBox::valueChanged, this, &TDlgPileDiagrams::StoreFields);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
}

void TDlgPileDiagrams::LoadFields() {
    if (!fView) return;
    // LoadFields may run again while the connections are live; fLoading stops each setChecked from
    // writing half-loaded controls back into Options.
    fLoading = true;
    const TView3DOptions& o = fView->Options;
    ShowPlots->setChecked(o.ShowUltimateEffects);
    SkinFriction->setChecked(o.ShowSkinFriction);
    TipResistance->setChecked(o.ShowTipResistance);
    TotalCapacity->setChecked(o.ShowTotalCapacity);
    (o.ShowUltimateResults == 1 ? DesignEffects : UltimateEffects)->setChecked(true);
    ShowMaximumValues->setChecked(o.ShowUltimateEffectsValues);
    SizeFactor->setValue(o.UltimateEffectsFactor);
    fLoading = false;
    // This covers the case where no control changed and so no toggled signal ran UpdateEnabled.
    UpdateEnabled();
}

void TDlgPileDiagrams::StoreFields() {
    // UpdateEnabled runs ahead of the guard so that the greying follows Show Plots even while
    // loading or after the view is gone.
    UpdateEnabled();
    if (fLoading || !fView) return;
    TView3DOptions& o = fView->Options;
    o.ShowUltimateEffects = ShowPlots->isChecked();
    o.ShowSkinFriction = SkinFriction->isChecked();
    o.ShowTipResistance = TipResistance->isChecked();
    o.ShowTotalCapacity = TotalCapacity->isChecked();
    o.ShowUltimateResults = DesignEffects->isChecked() ? 1 : 0;
    o.ShowUltimateEffectsValues = ShowMaximumValues->isChecked();
    o.UltimateEffectsFactor = SizeFactor->value();
    // The menu's check marks are refreshed first, then Rebuild marks the scene stale and repaints
    // it.
    fView->UpdateShowMenu();
    fView->Rebuild();
}

void TDlgPileDiagrams::UpdateEnabled() {
    // Show Plots and Close stay enabled. Every other control follows Show Plots.
    const bool on = ShowPlots->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{SkinFriction, TipResistance, TotalCapacity, UltimateEffects,
                                                      DesignEffects, ShowMaximumValues, SizeFactor})
        w->setEnabled(on);
}

void TDlgPileDiagrams::PlaceOver(const QRect& frame) {
    // adjustSize lays the dialog out first, so that frameGeometry gives its real size.
    adjustSize();
    QRect r(QPoint(0, 0), frameGeometry().size());
    r.moveCenter(QPoint(frame.left() + frame.width() * 3 / 4, frame.top() + frame.height() / 2));
    // Take a 300-wide dialog over a frame 400 wide at x 0: it centres near x 300, its right edge
    // passes 399, and moveRight pulls it back. Left and top are checked last, so a dialog larger
    // than the frame keeps its top-left corner inside.
    if (r.right() > frame.right()) r.moveRight(frame.right());
    if (r.bottom() > frame.bottom()) r.moveBottom(frame.bottom());
    if (r.left() < frame.left()) r.moveLeft(frame.left());
    if (r.top() < frame.top()) r.moveTop(frame.top());
    move(r.topLeft());
}

}  // namespace korvan::desk::ui
