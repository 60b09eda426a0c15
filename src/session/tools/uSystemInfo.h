#pragma once
// Facts about this machine for the export audit rows.

#include <QString>

namespace uSystemInfo {

// Clears the four outputs, then fills them in order, each trimmed: the host name, the operating
// system's user name, an IPv4 address of the machine (that of the first running network interface,
// the loopback one when there is no other) and the hardware address of that interface (or of the first
// running one that has one). False as soon as one of them cannot be found; those filled before it keep
// their values.
bool GetMachineInfo(QString& hostName, QString& userName, QString& ipAddress, QString& macAddress);

}  // namespace uSystemInfo
