#pragma once
// TDlgSoilLayers ("Soil Layers"): the list of soil layers. Each row has a
// button that opens the layer's soil-parameter dialog, a drop-down list of
// the nine soil types and entries for the bottom depth, the two limits and,
// with LRFD, the two resistance factors. Layers are added, inserted and
// deleted here. The numbers reach the soil-layer table when the window
// loses the focus or closes; type changes, additions and deletions at once.
#include <array>
#include <vector>

#include "data_entry/data_form.h"
#include "soil_layers.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace korvan::desk::ui {

class TDlgSoilLayers : public TDataForm {
    Q_OBJECT
public:
    explicit TDlgSoilLayers(TDesktopHost& host, QWidget* parent = nullptr);

    QTableWidget* LayerGrid() const { return fGrid; }
    QPushButton* ButtonIns() const { return fIns; }
    QPushButton* ButtonAdd() const { return fAdd; }
    QPushButton* ButtonDel() const { return fDel; }
    QPushButton* ButtonClose() const { return fClose; }
    QCheckBox* ConfirmDeletion() const { return fConfirm; }
    // The controls of layer `layer` (0-based); the cell numbering is
    // TSoilLayerSheet's (0 depth, 1 and 2 the limits, 3 and 4 the factors).
    QPushButton* EditButton(int layer) const;
    QComboBox* TypeList(int layer) const;
    TDataEdit* CellEdit(int layer, int cell) const;
    const TSoilLayerSheet& Sheet() const { return fSheet; }
    // Layer (1-based) whose parameters were opened last.
    int LayerNumber() const { return fLayerNumber; }

    void ButtonAddClick();
    void ButtonInsClick();
    void ButtonDelClick();
    // "Edit Layer k": the grid is written back, then the layer's soil
    // parameters are edited in a modal dialog.
    void ButtonClick(int layer);
    // A soil type chosen in the list of a layer (index 0 ... 8).
    void ComboChange(int layer, int index);

protected:
    void Load() override;
    bool Store() override;
    QList<TDataEdit*> StoredEdits() const override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct RowControls {
        QPushButton* Button;
        QComboBox* Combo;
        std::array<TDataEdit*, 5> Edits;
    };
    void BuildGrid();
    void MakeRow(int layer);
    void ShowRow(int layer);
    // The range rules of the row's cells (they depend on the rows beside it).
    void SetRules(int layer);
    void ShowButtons();
    void EditValidated(int layer, int cell);

    TSoilLayerSheet fSheet;
    std::vector<RowControls> fRows;
    TShownNumbers fShownCells;
    int fLayerNumber = 1;
    QTableWidget* fGrid;
    QPushButton* fIns;
    QPushButton* fAdd;
    QPushButton* fDel;
    QPushButton* fClose;
    QCheckBox* fConfirm;
};

// Captions of the nine soil types in the layer window's lists.
extern const std::array<const char*, 9> kLayerTypeCaptions;

}  // namespace korvan::desk::ui
