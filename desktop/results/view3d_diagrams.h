#pragma once
// TDlgPileDiagrams ("Combined Plots"): the options of the 3D
// view's result diagrams. Every change rebuilds the view.
#include <QDialog>
#include <QDoubleSpinBox>
#include <QPointer>

class QCheckBox;
class QRadioButton;
class QPushButton;

namespace korvan::desk::ui {

class TDlgBlock;

// The "Size Factor" edit with its up-down control: up and down step through
// the leading digit of the factor's decade (SizeFactorUp / SizeFactorDown);
// typing a number sets the factor directly.
class TSizeFactorEdit : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit TSizeFactorEdit(QWidget* parent = nullptr);
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};

class TDlgPileDiagrams : public QDialog {
    Q_OBJECT
public:
    explicit TDlgPileDiagrams(TDlgBlock* view, QWidget* parent = nullptr);

    // Loads the view's fields into the controls.
    void LoadFields();
    // Centred on the point three quarters across and half down `frame`,
    // moved back inside it when it sticks out.
    void PlaceOver(const QRect& frame);

    QCheckBox* ShowPlots;
    QCheckBox* SkinFriction;
    QCheckBox* TipResistance;
    QCheckBox* TotalCapacity;
    QRadioButton* UltimateEffects;
    QRadioButton* DesignEffects;
    QCheckBox* ShowMaximumValues;
    TSizeFactorEdit* SizeFactor;
    QPushButton* CloseButton;

private:
    void StoreFields();
    void UpdateEnabled();

    QPointer<TDlgBlock> fView;
    bool fLoading = false;
};

}  // namespace korvan::desk::ui
