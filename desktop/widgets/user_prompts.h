#pragma once
// Every message box and file dialog of the desktop program goes through one
// small interface, so that a test can record the texts and give the answers
// without a modal loop. The program uses the system's own boxes and dialogs
// (QMessageBox, QFileDialog) with their own texts and buttons.
//
// The prompts travel with the widgets: SetPrompts gives them to a widget
// and everything inside it (the main window gets them from its options),
// and PromptsFor finds them from any widget below.
#include <QString>
#include <functional>

#include "run_report.h"

class QWidget;

namespace korvan::desk::ui {

class TUserPrompts {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~TUserPrompts() = default;
    // Information message with an OK button.
    virtual void Information(QWidget* parent, const QString& text) = 0;
    // Confirmation with Yes, No and Cancel.
    virtual Answer Confirm(QWidget* parent, const QString& text) = 0;
    // Confirmation with Yes and No only, No the default; a double without
    // its own answers for it gives Confirm's.
    virtual Answer ConfirmYesNo(QWidget* parent, const QString& text) { return Confirm(parent, text); }
    // Open dialog; `filters` in Qt's ";;" form. On OK: the path and the
    // 1-based index of the chosen filter.
    virtual bool OpenFile(QWidget* parent, const QString& dir, const QString& filters, QString& path,
                          int& filterIndex) = 0;
    // Save dialog with the overwrite prompt; `initialName` preset.
    virtual bool SaveFile(QWidget* parent, const QString& title, const QString& dir, const QString& initialName,
                          const QString& filters, const QString& defaultSuffix, QString& path) = 0;
    // Save dialog that also reports the 1-based index of the filter chosen;
    // a double without its own answer gives SaveFile's path and index 0.
    virtual bool SaveFileFiltered(QWidget* parent, const QString& title, const QString& dir,
                                  const QString& initialName, const QString& filters, const QString& defaultSuffix,
                                  QString& path, int& filterIndex);
    // What a run that failed or warned says: the result's meaning and the
    // runtime notes' messages; `openNotes` opens the whole notes. A double
    // without its own answer shows it as an information.
    virtual void RunReport(QWidget* parent, const TRunReport& report, const std::function<void()>& openNotes);
};

// The system's boxes and dialogs.
class TSystemPrompts : public TUserPrompts {
public:
    void Information(QWidget* parent, const QString& text) override;
    Answer Confirm(QWidget* parent, const QString& text) override;
    Answer ConfirmYesNo(QWidget* parent, const QString& text) override;
    bool OpenFile(QWidget* parent, const QString& dir, const QString& filters, QString& path,
                  int& filterIndex) override;
    bool SaveFile(QWidget* parent, const QString& title, const QString& dir, const QString& initialName,
                  const QString& filters, const QString& defaultSuffix, QString& path) override;
    bool SaveFileFiltered(QWidget* parent, const QString& title, const QString& dir, const QString& initialName,
                          const QString& filters, const QString& defaultSuffix, QString& path,
                          int& filterIndex) override;
    void RunReport(QWidget* parent, const TRunReport& report, const std::function<void()>& openNotes) override;
};

// The prompts of `widget`: those given to it or to the nearest of its
// parents, else the system's.
TUserPrompts& PromptsFor(const QWidget* widget);
// Gives `prompts` (not owned, outliving the widget) to `widget` and the
// widgets inside it; nullptr restores the system's.
void SetPrompts(QWidget* widget, TUserPrompts* prompts);

// Application title shown on message boxes.
inline const char* const kAppTitle = "Korvan 2017";

}  // namespace korvan::desk::ui
