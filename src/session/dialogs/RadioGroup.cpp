#include "session/dialogs/RadioGroup.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace session {

QGroupBox* radioGroup(QWidget* parent, const QString& objectName, const QString& caption, const QStringList& items,
                      QList<QRadioButton*>& buttons) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(objectName);
    auto* layout = new QVBoxLayout(group);
    buttons.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], group);
        button->setObjectName(objectName + QStringLiteral("_%1").arg(i));
        layout->addWidget(button);
        buttons << button;
    }
    if (!buttons.isEmpty()) {
        buttons.first()->setChecked(true);
    }
    return group;
}

}  // namespace session
