#include "session/register/LookupField.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "session/dmBaseDatos.h"

namespace session::reg {

QComboBox* lookupField(QWidget* parent, const QString& objectName) {
    auto* field = new QComboBox(parent);
    field->setObjectName(objectName);
    field->setEditable(true);
    field->setInsertPolicy(QComboBox::NoInsert);
    return field;
}

QComboBox* lookupField(QWidget* parent, const QString& objectName, const QString& kind,
                       const QString& title) {
    QComboBox* field = lookupField(parent, objectName);
    QObject::connect(field->lineEdit(), &QLineEdit::editingFinished, field,
                     [field, kind, title] { lookupCode(field, kind, title); });
    return field;
}

QComboBox* lookupFieldRefusing(QWidget* parent, const QString& objectName, const QString& message,
                               const QString& title) {
    QComboBox* field = lookupField(parent, objectName);
    QObject::connect(field->lineEdit(), &QLineEdit::editingFinished, field,
                     [field, message, title] { lookupCodeRefusing(field, message, title); });
    return field;
}

QStringList readCodes(const QString& sql, const core::Params& params) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    QStringList codes;
    while (q.next())
        codes << q.asString(0).trimmed();
    return codes;
}

void fillLookup(QComboBox* field, const QString& sql, const core::Params& params) {
    fillLookup(field, readCodes(sql, params));
}

void fillLookup(QComboBox* field, const QStringList& codes) {
    field->clear();
    field->addItem(QString());
    field->addItems(codes);
}

void fillGeneralCodes(QComboBox* field, const QString& codGeneral) {
    fillLookup(field,
               QStringLiteral(
                   "SELECT Cod_Detail FROM YQ_SYS_COD_DET WHERE Cod_General = :lista ORDER BY Cod_Detail"),
               {{QStringLiteral(":lista"), codGeneral}});
}

QString lookupCode(QComboBox* field, const QString& kind, const QString& title) {
    return lookupCodeRefusing(field,
                              kind.isEmpty() ? QStringLiteral("¡Código Incorrecto!")
                                             : QStringLiteral("¡Código %1 Incorrecto!").arg(kind),
                              title);
}

QString lookupCodeRefusing(QComboBox* field, const QString& message, const QString& title) {
    const QString code = field->currentText().trimmed();
    if (code.isEmpty() || field->findText(code) >= 0)
        return code;
    core::ui().error(title, message);
    field->setEditText(QString());
    return {};
}

}  // namespace session::reg
