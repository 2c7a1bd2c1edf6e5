/*
 * Persists the word processor command and ten recent project paths in one QSettings group per
 * program version. The store is the user's native store, or an INI file when a path is given, and
 * each call opens its own QSettings. Next to this sit pure helpers that keep the recent-file array
 * in memory (move to front, remove, count) and build the names shown in the window title and the
 * recent-file menu.
 */
#include "app/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <memory>

namespace korvan::desk::ui {

namespace {
const char* const kGroup = KORVAN_VERSION_TEXT;  // one group per version
const char* const kWordProcessor = "Word Processor";

// An empty path selects the native store under fixed organisation and application names; any other
// path is treated as an INI file.
std::unique_ptr<QSettings> Open(const QString& iniPath) {
    if (iniPath.isEmpty()) return std::make_unique<QSettings>(QStringLiteral("Vornley"), QStringLiteral("KORVAN"));
    return std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
}
}  // namespace

bool TShellSettings::Exists() const {
    auto s = Open(fIniPath);
    return s->childGroups().contains(QString::fromLatin1(kGroup));
}

TShellSettingsData TShellSettings::Read(bool* ok) const {
    TShellSettingsData d;
    auto s = Open(fIniPath);
    // The status is taken before reading; a missing group still reads as NoError, with every value
    // an empty string.
    if (ok) *ok = s->status() == QSettings::NoError;
    s->beginGroup(QString::fromLatin1(kGroup));
    d.WordProcessor = s->value(QString::fromLatin1(kWordProcessor)).toString();
    // Keys are 1-based: entry 0 is stored as File1 and entry 9 as File10.
    for (int i = 0; i < kRecentFileCount; ++i)
        d.PrevFile[static_cast<size_t>(i)] = s->value(QStringLiteral("File%1").arg(i + 1)).toString();
    s->endGroup();
    return d;
}

QString TShellSettings::ReadWordProcessor() const { return Read().WordProcessor; }

void TShellSettings::Write(const TShellSettingsData& data) const {
    auto s = Open(fIniPath);
    s->beginGroup(QString::fromLatin1(kGroup));
    s->setValue(QString::fromLatin1(kWordProcessor), data.WordProcessor);
    for (int i = 0; i < kRecentFileCount; ++i)
        s->setValue(QStringLiteral("File%1").arg(i + 1), data.PrevFile[static_cast<size_t>(i)]);
    s->endGroup();
    // sync writes at once rather than when the QSettings object is destroyed.
    s->sync();
}

bool UpdateRecentList(std::array<QString, kRecentFileCount>& list, const QString& newfile) {
    if (list[0] == newfile) return false;
    int at = kRecentFileCount - 1;  // entry 9 is dropped when the name is new
    // With [a,b,c,d,…] and newfile c, at is 2 and the shift gives [c,a,b,d,…]. A name not in the
    // list keeps at at 9, so the last entry falls off.
    for (int i = 1; i < kRecentFileCount; ++i)
        if (list[static_cast<size_t>(i)] == newfile) {
            at = i;
            break;
        }
    for (int i = at; i > 0; --i) list[static_cast<size_t>(i)] = list[static_cast<size_t>(i - 1)];
    list[0] = newfile;
    return true;
}

bool RemoveFromRecentList(std::array<QString, kRecentFileCount>& list, const QString& file) {
    const auto at = std::find(list.begin(), list.end(), file);
    // An empty name is never removed, even though empty slots would match it.
    if (file.isEmpty() || at == list.end()) return false;
    // Later names move up and the last slot is emptied: removing b from [a,b,c,…] gives
    // [a,c,…,""].
    std::move(at + 1, list.end(), at);
    list.back().clear();
    return true;
}

int CountRecent(const std::array<QString, kRecentFileCount>& list) {
    int n = 0;
    for (const auto& s : list)
        if (!s.isEmpty()) ++n;
    return n;
}

QString DisplayName(const QString& path) {
    QString name = QFileInfo(path).fileName();
    const int dot = static_cast<int>(name.lastIndexOf('.'));
    // The extension is stripped only when the last one is .kv8 in any case, and then from the
    // first dot: "pile.v2.kv8" becomes "pile" and then "Pile". A one-character name keeps its
    // case.
    if (dot >= 0 && name.mid(dot).compare(QStringLiteral(".kv8"), Qt::CaseInsensitive) == 0)
        name = name.left(static_cast<int>(name.indexOf('.')));
    if (name.size() > 1 && name[0] >= QLatin1Char('a') && name[0] <= QLatin1Char('z')) name[0] = name[0].toUpper();
    return name;
}

QString RecentCaption(int i, const QString& path, const QString& currentDir) {
    QString shown = path;
    QString prefix = QDir(currentDir).absolutePath();
    // absolutePath ends in a slash only for the root, so one is added to make the prefix test
    // match whole directory names. With currentDir /work, entry 2 at /work/p.kv8 shows as "3
    // p.kv8".
    if (!prefix.endsWith('/')) prefix += '/';
    if (shown.startsWith(prefix)) shown = shown.mid(prefix.size());
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));  // no mnemonic from the path
    return QStringLiteral("%1 %2").arg(i + 1).arg(shown);
}

}  // namespace korvan::desk::ui
