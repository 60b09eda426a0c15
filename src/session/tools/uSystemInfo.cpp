#include "session/tools/uSystemInfo.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QSysInfo>
#include <QtGlobal>

#include "core/Strings.h"

namespace uSystemInfo {

namespace {

bool IsRunning(const QNetworkInterface& iface) {
    const auto flags = iface.flags();
    return flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning);
}

QString FirstIpv4(const QNetworkInterface& iface) {
    for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
        if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
            return entry.ip().toString();
        }
    }
    return {};
}

// Virtual interfaces report an empty or all-zero address.
bool HasHardwareAddress(const QNetworkInterface& iface) {
    const QString mac = iface.hardwareAddress();
    return !mac.isEmpty() && mac != QLatin1String("00:00:00:00:00:00");
}

QString UserName() {
    for (const char* name : {"USERNAME", "USER", "LOGNAME"}) {
        const QString value = core::Trim(qEnvironmentVariable(name));
        if (!value.isEmpty()) {
            return value;
        }
    }
    return {};
}

}  // namespace

bool GetMachineInfo(QString& hostName, QString& userName, QString& ipAddress, QString& macAddress) {
    hostName.clear();
    userName.clear();
    ipAddress.clear();
    macAddress.clear();

    hostName = core::Trim(QSysInfo::machineHostName());
    if (hostName.isEmpty()) {
        return false;
    }
    userName = UserName();
    if (userName.isEmpty()) {
        return false;
    }

    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    const QNetworkInterface* chosen = nullptr;
    for (const bool loopback : {false, true}) {
        for (const QNetworkInterface& iface : interfaces) {
            const bool isLoopback = iface.flags().testFlag(QNetworkInterface::IsLoopBack);
            if (isLoopback == loopback && IsRunning(iface) && !FirstIpv4(iface).isEmpty()) {
                chosen = &iface;
                break;
            }
        }
        if (chosen != nullptr) {
            break;
        }
    }
    if (chosen == nullptr) {
        return false;
    }
    ipAddress = FirstIpv4(*chosen);

    if (HasHardwareAddress(*chosen)) {
        macAddress = chosen->hardwareAddress();
    } else {
        for (const QNetworkInterface& iface : interfaces) {
            if (IsRunning(iface) && HasHardwareAddress(iface)) {
                macAddress = iface.hardwareAddress();
                break;
            }
        }
    }
    macAddress = core::Trim(macAddress);
    return !macAddress.isEmpty();
}

}  // namespace uSystemInfo
