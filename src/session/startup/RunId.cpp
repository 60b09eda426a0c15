#include "session/startup/RunId.h"

#include <sodium.h>

#include <QCoreApplication>
#include <QDateTime>

namespace session {

namespace {

qint64 drawRunId() {
    if (sodium_init() < 0) {
        // Without libsodium's random source the time and the process still tell runs apart.
        const qint64 mixed = QDateTime::currentMSecsSinceEpoch() ^ (QCoreApplication::applicationPid() << 20);
        return (mixed & 0x7fffffff) == 0 ? 1 : (mixed & 0x7fffffff);
    }
    // A random positive 31-bit number: two programs on one database do not share run rows.
    return static_cast<qint64>(randombytes_uniform(0x7fffffffU)) + 1;
}

}  // namespace

qint64 RunId() {
    static const qint64 id = drawRunId();
    return id;
}

}  // namespace session
