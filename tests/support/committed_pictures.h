#pragma once
// The pictures committed under resources/, and how far a picture made today
// may differ from its committed one.
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdlib>

// The committed picture at `path` under resources/.
inline QImage committed(const QString& path)
{
    return QImage(QDir(QStringLiteral(TORVIL_RESOURCES_DIR)).filePath(path)).convertToFormat(QImage::Format_ARGB32);
}

// The share of pixels of two pictures of one size that differ by more than
// a shade (another processor may smooth an edge a little differently).
inline double differing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 1.0;
    long long count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 24 || std::abs(qGreen(p) - qGreen(q)) > 24 ||
                std::abs(qBlue(p) - qBlue(q)) > 24 || std::abs(qAlpha(p) - qAlpha(q)) > 24)
                ++count;
        }
    return double(count) / (double(a.width()) * a.height());
}

// What a picture made today may differ from its committed one.
constexpr double kPictureTolerance = 0.002;
