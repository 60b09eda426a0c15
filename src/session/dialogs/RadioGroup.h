#pragma once
// A captioned group of radio buttons, one per item, the first one chosen. The buttons are named
// after the group: "<objectName>_0", "<objectName>_1" ...

#include <QList>
#include <QString>
#include <QStringList>

#include "core/QtForward.h"

namespace session {

QGroupBox* radioGroup(QWidget* parent, const QString& objectName, const QString& caption, const QStringList& items,
                      QList<QRadioButton*>& buttons);

}  // namespace session
