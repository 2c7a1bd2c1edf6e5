#pragma once
// TDlgSoils ("Data for Layer " + k): the modal dialog of one layer's soil
// parameters, with a page per family of soil types of which only the
// layer's page is shown. Each parameter has an entry for the top and one
// for the bottom of the layer; sand also chooses its side-friction method,
// which decides the coefficients that are kept. The layer's parameter
// table is loaded when the dialog shows and written back when it closes.
#include <QDialog>
#include <array>
#include <vector>

#include "data_entry/shown_numbers.h"
#include "soil_parameters.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace korvan::desk {
class TGridTable;
}

namespace korvan::desk::ui {

class TDataEdit;
class TDesktopHost;

class TDlgSoils : public QDialog {
    Q_OBJECT
public:
    TDlgSoils(TDesktopHost& host, int layerNumber, int layerType, QWidget* parent = nullptr);

    int LayerNumber() const { return fLayerNumber; }
    int LayerType() const { return fLayerType; }
    SoilPage Page() const { return fPage; }
    QTabWidget* Pages() const { return fTabs; }
    QLabel* Heading() const;
    // Entries of field i of the shown page (PageFields order); none for the
    // weak-rock interface condition, which has lists.
    TDataEdit* TopEdit(int field) const;
    TDataEdit* BottomEdit(int field) const;
    QLabel* FieldLabel(int field) const;
    QComboBox* TopChoice() const { return fTopChoice; }
    QComboBox* BottomChoice() const { return fBottomChoice; }
    // "Ko Method", "Beta Method", "Chen and Kulhawy (2002) Method".
    QRadioButton* MethodButton(int method) const;
    QPushButton* CopyButton() const;
    QPushButton* CloseButton() const;
    // Sand notes: (*) estimate, (**) m, (***) friction angle, (***) interface angle.
    QLabel* SandNote(int i) const { return fSandNotes.at(static_cast<size_t>(i)); }

    // Loads the layer (on showing).
    void FormActivate();
    // Writes the layer back when every entry is accepted.
    bool FormDeactivate();
    void CopyTopToBottom();
    void ApplyMethodState();
    // The dialog closes only with its entries accepted and written back.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    struct PageControls {
        QWidget* Page = nullptr;
        QLabel* Heading = nullptr;
        QPushButton* Copy = nullptr;
        QPushButton* Close = nullptr;
        std::vector<QLabel*> Labels;
        std::vector<TDataEdit*> Top, Bottom;
    };
    void BuildPage(SoilPage page);
    const PageControls& Shown() const { return fPages[static_cast<size_t>(fPage)]; }
    TGridTable* LayerTable() const;
    int CheckedMethod() const;

    TDesktopHost& fHost;
    int fLayerNumber;
    int fLayerType;
    SoilPage fPage;
    QTabWidget* fTabs;
    std::array<PageControls, 6> fPages;
    QComboBox* fTopChoice = nullptr;
    QComboBox* fBottomChoice = nullptr;
    QButtonGroup* fMethods = nullptr;
    std::array<QRadioButton*, 3> fMethodButtons{};
    std::array<QLabel*, 4> fSandNotes{};
    TShownNumbers fShown;
    bool fLoaded = false;
};

}  // namespace korvan::desk::ui
