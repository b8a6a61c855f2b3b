#pragma once
// The sample pose «Пример» copied as the pose file M0_P0.db into a folder of
// its own, the working folder while this lives: the figure panel's load
// reads it there, as it reads the user's.
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace bench {

class SamplePoseFolder {
public:
    explicit SamplePoseFolder(const QString& sample) : previous_(QDir::currentPath())
    {
        ok_ = folder_.isValid() && QFile::copy(sample, folder_.filePath(QStringLiteral("M0_P0.db")))
              && QDir::setCurrent(folder_.path());
    }
    ~SamplePoseFolder() { QDir::setCurrent(previous_); }
    SamplePoseFolder(const SamplePoseFolder&) = delete;
    SamplePoseFolder& operator=(const SamplePoseFolder&) = delete;

    bool ok() const { return ok_; }

private:
    QTemporaryDir folder_;
    QString previous_;
    bool ok_ = false;
};

} // namespace bench
