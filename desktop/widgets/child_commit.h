#pragma once
// A child window that holds edits not yet stored into the project: the main
// window asks the active child to store them (CommitActiveChild)
// before New, Open, Save, Run and when menus open.
namespace korvan::desk::ui {

class TChildCommit {
public:
    virtual ~TChildCommit() = default;
    // Stores pending edits; false when an entry is refused (the message has
    // been shown).
    virtual bool CommitPending() = 0;
};

}  // namespace korvan::desk::ui
