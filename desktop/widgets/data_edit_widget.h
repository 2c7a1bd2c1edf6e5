#pragma once
// TDataEdit: a line edit for a number that accepts an arithmetic
// expression, evaluates and checks it when the user leaves the field or
// presses Enter, and shows the result; its label shows the caption and the
// unit in the project's system. The decisions are TDataEditLogic's.
#include <QLineEdit>
#include <QPointer>

#include "data_edit.h"

#include <QLabel>

namespace korvan::desk::ui {

class TDataEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TDataEdit(QWidget* parent = nullptr);

    // The evaluated text; evaluation errors propagate (EAssignError).
    double Number() const;
    void SetNumber(double x);
    double MinVal() const { return fLogic.MinVal(); }
    void SetMinVal(double x);
    double MaxVal() const { return fLogic.MaxVal(); }
    void SetMaxVal(double x);
    bool IntegerOnly() const { return fLogic.IntegerOnly(); }
    void SetIntegerOnly(bool v);
    void SetRule(std::optional<TValueRule> rule) {
        fLogic.SetRule(rule);
        RefreshTip();
    }
    // What the entry is for; its tip adds the allowed range (TipText).
    void SetHint(const QString& hint) {
        fLogic.SetHint(hint.toStdString());
        RefreshTip();
    }
    void SetLoadedText(const QString& text) { fLogic.SetLoadedText(text.toStdString()); }
    bool Hex() const { return fLogic.Hex(); }
    void SetHex(bool v) { fLogic.SetHex(v); }
    int Units() const { return fLogic.Units(); }
    void SetUnits(int v);
    QString UnitsString() const { return QString::fromStdString(fLogic.UnitsString()); }
    void SetUnitsString(const QString& s);
    QString Caption() const { return QString::fromStdString(fLogic.Caption()); }
    void SetCaption(const QString& s);
    QLabel* EditLabel() const { return fEditLabel; }
    void SetEditLabel(QLabel* label);
    // While a window's stored description is loaded the limits are taken as
    // given.
    void SetLoading(bool loading) { fLogic.SetLoading(loading); }

    // Validates as on leaving the field; true when the entry is accepted.
    bool Evaluate();
    bool CloseQuery() { return Evaluate(); }
    bool OK() const { return fLogic.OK(); }

    const TDataEditLogic& Logic() const { return fLogic; }

signals:
    // After every validation; `ok` tells whether the entry was accepted.
    void Validated(bool ok);

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void RefreshLabel();
    // The tip follows the units and the rule, unless a window set a tip of
    // its own.
    void RefreshTip();
    void SyncFromLogic();
    void SyncToLogic();

    TDataEditLogic fLogic;
    QPointer<QLabel> fEditLabel;
    bool fValidating = false;
    QString fOwnTip;  // the tip RefreshTip last set
};

}  // namespace korvan::desk::ui
