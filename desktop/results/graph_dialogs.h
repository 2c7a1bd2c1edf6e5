#pragma once
// The graph window's four small modal dialogs: the graph title,
// the curve names of the legend, the active curves and the size of a saved
// picture. The names and active-curve dialogs work on copies and change the
// graph only on OK.
#include <QDialog>
#include <string>
#include <vector>

#include "graph_model.h"

class QLineEdit;
class QListWidget;
class QRadioButton;
class QPushButton;

namespace korvan::desk::ui {

class TDataEdit;

class TfrmGraphCaption : public QDialog {
    Q_OBJECT
public:
    TfrmGraphCaption(TGraphPlot& graph, QWidget* parent = nullptr);
    QLineEdit* edtCaption;
    QRadioButton* rbTop;
    QRadioButton* rbBottom;
    QPushButton* btnOK;
    // Stores the title into the graph: runs whenever the dialog closes.
    void done(int r) override;

private:
    TGraphPlot& fGraph;
};

class TfrmLineNames : public QDialog {
    Q_OBJECT
public:
    TfrmLineNames(TGraphPlot& graph, QWidget* parent = nullptr);
    QListWidget* lbLines;
    QLineEdit* edLine;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    // The working copy of the names.
    const std::vector<std::string>& Names() const { return fNames; }
    // Selecting an entry: its name into the field, in its colour.
    void SelectLine(int index);
    // Enter in the field or leaving it: the text into the selected entry;
    // false (and the message) for an empty field.
    bool StoreField();
    // OK: names into the graph.
    void Apply();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TGraphPlot& fGraph;
    std::vector<std::string> fNames;
    int fSelected = -1;
};

class TfrmActiveLines : public QDialog {
    Q_OBJECT
public:
    TfrmActiveLines(TGraphPlot& graph, QWidget* parent = nullptr);
    QListWidget* lbLines;
    QPushButton* btnToggle;
    QPushButton* btnAll;
    QPushButton* btnNone;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    const std::vector<bool>& Flags() const { return fFlags; }
    void Toggle(int index);
    void ToggleSelected();
    void SetAll(bool active);
    // OK: each curve active iff its flag is set.
    void Apply();
    static QString EntryText(bool active, const std::string& name);

private:
    void Refresh();
    TGraphPlot& fGraph;
    std::vector<bool> fFlags;
};

class TdlgFormat : public QDialog {
    Q_OBJECT
public:
    explicit TdlgFormat(QWidget* parent = nullptr);
    TDataEdit* deHeight;
    TDataEdit* deWidth;
    TDataEdit* dePPI;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    // The three fields validated; false keeps the dialog open.
    bool CloseQuery();
    double HeightInches() const;
    double WidthInches() const;
    int PixelsPerInch() const;
    // round(ppi * height) rows and round(ppi * width) columns.
    QSize BitmapSize() const;
    void accept() override;
};

}  // namespace korvan::desk::ui
