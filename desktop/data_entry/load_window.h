#pragma once
// The two windows of the computation method: TfrmPenetration ("Drilled
// Shaft Length", the proposed length) and TfrmDesignLoad (the design load,
// kDesignLoadCaption). Both also set the type of loading (compression, or
// uplift with its reduction factor). A proposed length > 0 clears the
// design load and a design load > 0 the proposed length.
#include "data_entry/data_form.h"

class QRadioButton;

namespace korvan::desk::ui {

// Caption of the design-load window (one word in two literals).
inline constexpr char kDesignLoadCaption[] = "Spec" "ification of Design Load";

class TLoadingForm : public TDataForm {
    Q_OBJECT
public:
    TDataEdit* MainEdit() const { return fMain; }
    TDataEdit* ReductionEdit() const { return fReduction; }
    QRadioButton* OptStatic() const { return fStatic; }  // "C&ompression"
    QRadioButton* OptCyclic() const { return fCyclic; }  // "&Uplift "

    void OptStaticClick();
    void OptCyclicClick();

protected:
    enum class Kind { Length, Load };
    TLoadingForm(TDesktopHost& host, Kind kind, QWidget* parent);
    void Load() override;
    bool Store() override;
    QList<TDataEdit*> StoredEdits() const override;

private:
    Kind fKind;
    TDataEdit* fMain;
    TDataEdit* fReduction;
    QRadioButton* fStatic;
    QRadioButton* fCyclic;
};

class TfrmPenetration : public TLoadingForm {
    Q_OBJECT
public:
    explicit TfrmPenetration(TDesktopHost& host, QWidget* parent = nullptr) : TLoadingForm(host, Kind::Length, parent) {}
};

class TfrmDesignLoad : public TLoadingForm {
    Q_OBJECT
public:
    explicit TfrmDesignLoad(TDesktopHost& host, QWidget* parent = nullptr) : TLoadingForm(host, Kind::Load, parent) {}
};

}  // namespace korvan::desk::ui
