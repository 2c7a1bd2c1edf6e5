#pragma once
// Per-user settings: QSettings with organisation "Vornley",
// application "KORVAN", group "2017.8.5", and the value names of the
// original registry key: "Word Processor" and "File1" ... "File10".
#include <QString>
#include <QStringList>
#include <array>

namespace korvan::desk::ui {

inline constexpr int kRecentFileCount = 10;

struct TShellSettingsData {
    QString WordProcessor;
    std::array<QString, kRecentFileCount> PrevFile;
};

class TShellSettings {
public:
    // An empty path means the user's native settings; a path selects an INI
    // file (tests).
    explicit TShellSettings(QString iniPath = {}) : fIniPath(std::move(iniPath)) {}

    // Whether the group exists at all.
    bool Exists() const;
    // Reads both; `ok` false when the store could not be read.
    TShellSettingsData Read(bool* ok = nullptr) const;
    QString ReadWordProcessor() const;
    void Write(const TShellSettingsData& data) const;
    const QString& IniPath() const { return fIniPath; }

private:
    QString fIniPath;
};

// Recent-file update (UpdatePrevFile): names compared exactly. Returns
// false when the first entry already is `newfile` (nothing changes).
bool UpdateRecentList(std::array<QString, kRecentFileCount>& list, const QString& newfile);
int CountRecent(const std::array<QString, kRecentFileCount>& list);
// Takes `file` out of the list, the later names moving up; false when it
// was not in it.
bool RemoveFromRecentList(std::array<QString, kRecentFileCount>& list, const QString& file);

// Window-title name of a project path (DisplayName) with the
// dialogs' default extension "kv8".
QString DisplayName(const QString& path);

// Caption of recent entry i (0-based): the number, a blank and the path,
// shown without the current directory when it lies inside it.
QString RecentCaption(int i, const QString& path, const QString& currentDir);

}  // namespace korvan::desk::ui
