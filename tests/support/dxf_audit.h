#pragma once
// DXF files audited by a strict outside reader (ezdxf, in tests/dxf_audit.py):
// what it said of them, nothing for sound files. The test program names the
// script as TORVIL_DXF_AUDIT.
#include <QProcess>
#include <QString>
#include <QStringList>

inline QString strictAudit(const QStringList& files)
{
    QProcess reader;
    reader.setProcessChannelMode(QProcess::MergedChannels);
    reader.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(TORVIL_DXF_AUDIT)} + files);
    if (!reader.waitForFinished(120000))
        return QStringLiteral("the reader did not finish: ") + reader.errorString();
    const QString said = QString::fromUtf8(reader.readAll());
    if (reader.exitStatus() != QProcess::NormalExit || (reader.exitCode() != 0 && said.isEmpty()))
        return QStringLiteral("the reader failed (%1)").arg(reader.exitCode());
    return said;
}
