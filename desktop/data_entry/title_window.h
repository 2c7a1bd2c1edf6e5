#pragma once
// TdlgTitle ("Project Title"): one line of at most 80 characters that
// describes the project.
#include "data_entry/data_form.h"

class QLineEdit;

namespace korvan::desk::ui {

class TdlgTitle : public TDataForm {
    Q_OBJECT
public:
    explicit TdlgTitle(TDesktopHost& host, QWidget* parent = nullptr);

protected:
    void Load() override;
    bool Store() override;

private:
    QLineEdit* fEdit;
    QString fShown;  // the text as loaded or last stored
};

}  // namespace korvan::desk::ui
