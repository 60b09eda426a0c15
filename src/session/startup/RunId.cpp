#include "session/startup/RunId.h"

#include <sodium.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QSysInfo>

namespace session {

namespace {

qint64 drawRunId() {
    if (sodium_init() < 0) {
        // Without libsodium's random source the time and the process still tell runs apart.
        const qint64 mixed = QDateTime::currentMSecsSinceEpoch() ^ (QCoreApplication::applicationPid() << 20);
        return (mixed & 0x7fffffff) == 0 ? 1 : (mixed & 0x7fffffff);
    }
    QByteArray seed;
    seed += QByteArray::number(QCoreApplication::applicationPid());
    seed += QByteArray::number(QDateTime::currentMSecsSinceEpoch());
    seed += QSysInfo::machineUniqueId();
    seed += QSysInfo::machineHostName().toUtf8();
    QByteArray random(16, Qt::Uninitialized);
    randombytes_buf(random.data(), static_cast<size_t>(random.size()));
    seed += random;

    unsigned char hash[8];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(seed.constData()),
                       static_cast<unsigned long long>(seed.size()), nullptr, 0);
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        value = (value << 8) | hash[i];
    }
    value &= 0x7fffffffU;
    return value == 0 ? 1 : static_cast<qint64>(value);
}

}  // namespace

qint64 RunId() {
    static const qint64 id = drawRunId();
    return id;
}

}  // namespace session
