/*
 * Works out which program to start for a document and with which arguments, but starts nothing
 * itself. Candidates are tried in order against the launcher, and the first one that exists wins.
 * File names are made absolute before they are added as the last argument.
 */
#include "reports/DesktopPrograms.h"

#include "platform/Launcher.h"

#include <QDir>
#include <QProcess>

namespace zeb {
namespace {

/// The first of `candidates` that is installed, with `file` added when it is not empty.
std::optional<Launch> FirstInstalled(const CLauncher& launcher, const std::vector<Launch>& candidates,
                                     const QString& file) {
    // Taken by value, since the file is added to the arguments of this copy and the list is const.
    for (Launch candidate : candidates) {
        if (!launcher.Exists(candidate.program))
            continue;
        if (!file.isEmpty())
            candidate.arguments << file;
        return candidate;
    }
    return std::nullopt;
}

// An empty name must stay empty, because it means "no document"; QDir would turn it into the
// folder itself. A name that is already absolute ignores the folder.
QString Absolute(const QString& document, const QString& folder) {
    return document.isEmpty() ? QString() : QDir(folder).absoluteFilePath(document);
}

} // namespace

std::optional<Launch> WordProcessor(const CLauncher& launcher, const QString& setting,
                                    const QString& document, const QString& folder) {
    // Splits as a command line does, with quotes holding words together: "my writer" in quotes
    // followed by -n gives a program and one argument.
    QStringList words = QProcess::splitCommand(setting);
    if (words.isEmpty() || words.front().compare("write.exe", Qt::CaseInsensitive) == 0) {
        std::vector<Launch> desktop{{"libreoffice", {"--writer"}}, {"abiword", {}}, {"calligrawords", {}}};
        // The opener needs something to open, so it is a candidate only with a document, and the
        // last one after the real word processors.
        if (!document.isEmpty())
            desktop.push_back({"xdg-open", {}});
        return FirstInstalled(launcher, desktop, Absolute(document, folder));
    }
    // A program named in the setting has no fallback: if it is not installed, the result is empty.
    // The setting's own arguments come before the document.
    const QString program = words.takeFirst();
    return FirstInstalled(launcher, {{program, words}}, Absolute(document, folder));
}

Launch DesktopOpener(const QString& file) {
    return {"xdg-open", {Absolute(file, QDir::currentPath())}};
}

// The order of the list is the order of preference when several editors are installed.
std::optional<Launch> TextEditor(const CLauncher& launcher, const QString& file) {
    return FirstInstalled(launcher,
                          {{"gnome-text-editor", {}},
                           {"gedit", {}},
                           {"kate", {}},
                           {"mousepad", {}},
                           {"pluma", {}},
                           {"xed", {}},
                           {"featherpad", {}},
                           {"leafpad", {}}},
                          Absolute(file, QDir::currentPath()));
}

} // namespace zeb
