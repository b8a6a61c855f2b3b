// The save dialogs that list files by name alone, never reading them.
#include "acad/view/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>

namespace acad::view {

namespace {

// Icons and type names of the listed files from their names and kinds only.
// Qt's own provider reads the start of every file without a known suffix to
// guess its type, on the window's thread too, and a read that waits (a
// kernel file, a file on a hung network share) holds up the window.
class NameOnlyIcons : public QFileIconProvider {
public:
    NameOnlyIcons() : folder_(QFileIconProvider::icon(Folder)), file_(QFileIconProvider::icon(File)) {}

    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo& info) const override { return info.isDir() ? folder_ : file_; }
    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info); // folders, drives, links: no reading
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    QIcon folder_, file_;
};

// The folder the save dialog opens in: the home folder, then the folder last
// saved into during this run (nothing keeps it beyond the run).
QString& saveFolder()
{
    static QString folder = QDir::homePath();
    return folder;
}

} // namespace

QString askFileToSave(QWidget* parent, const QString& title, const QString& name, const QString& filter,
                      const QString& suffix)
{
    // Outlives the dialog, whose file list asks it to the end.
    NameOnlyIcons icons;
    QFileDialog dialog(parent, title, QDir(saveFolder()).filePath(name + u'.' + suffix), filter);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    const QFileInfo chosen(path);
    saveFolder() = chosen.absoluteDir().exists() ? chosen.absolutePath() : dialog.directory().absolutePath();
    return path;
}

} // namespace acad::view
