#include "session/dialogs/Frm_SeleccionDatos.h"

#include <QApplication>
#include <stdexcept>

#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/SqlName.h"
#include "core/db/TransactionGuard.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TwoListPicker.h"
#include "session/lookups/LookupSupport.h"
#include "session/register/RegisterChecks.h"
#include "session/startup/RunId.h"

using session::lookups::mainDb;
using session::lookups::prepareOnMainDb;

TFrm_SeleccionDatos::TFrm_SeleccionDatos(QWidget* parent)
    : session::TwoListDialog(QStringLiteral("Frm_SeleccionDatos"), QStringLiteral("Selección de Parámetros"), parent) {}

namespace session {

namespace {

QList<PickItem> itemsOf(const QStringList& values) {
    QList<PickItem> items;
    items.reserve(values.size());
    for (const QString& value : values) {
        items.append({value, value});
    }
    return items;
}

// Statement batches are refused: a condition is one expression of the calling code.
const QString& requireCondition(const QString& condition) {
    if (condition.contains(QLatin1Char(';'))) {
        throw std::invalid_argument("a selection condition must be one SQL expression");
    }
    return condition;
}

}  // namespace

QString runProcessKey() {
    return QString::number(RunId());
}

QStringList distinctColumnValues(const QList<ValueSource>& sources, const QString& column) {
    core::requireSqlIdentifier(column, "selection column");
    QStringList selects;
    for (const ValueSource& source : sources) {
        QString select = QStringLiteral("SELECT DISTINCT %1 AS Valor FROM %2")
                             .arg(column, core::requireSqlTableName(source.table, "selection table"));
        if (!core::IsBlank(source.condition)) {
            select += QStringLiteral(" WHERE ") + requireCondition(source.condition);
        }
        selects.append(select);
    }
    QString sql = selects.join(QStringLiteral(" UNION "));
    if (DM_Variables_Menu().sDriver == QLatin1String("MSSQL")) {
        // Conditions of the calling code may hold day-first date literals.
        sql.prepend(QStringLiteral("set dateformat dmy; "));
    }
    core::Query query = prepareOnMainDb(sql);
    query.exec();
    QStringList values;
    while (query.next()) {
        const QString value = core::Trim(query.asString(0));
        if (!value.isEmpty() && !values.contains(value)) {
            values.append(value);
        }
    }
    values.sort();
    return values;
}

QStringList storedProcessValues(const QString& sProceso, const QString& sParametro) {
    core::Query query = prepareOnMainDb(QStringLiteral(
        "SELECT Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :Proceso AND Parametro = :Parametro"
        " ORDER BY Valor"));
    query.bind(QStringLiteral(":Proceso"), sProceso);
    query.bind(QStringLiteral(":Parametro"), sParametro);
    return lookups::trimmedFirstColumn(query);
}

void replaceProcessValues(const QString& sProceso, const QString& sParametro, const QStringList& values) {
    core::TransactionGuard guard(mainDb());
    core::Query clear = prepareOnMainDb(
        QStringLiteral("DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :Proceso AND Parametro = :Parametro"));
    clear.bind(QStringLiteral(":Proceso"), sProceso);
    clear.bind(QStringLiteral(":Parametro"), sParametro);
    clear.exec();
    core::Query insert = prepareOnMainDb(QStringLiteral(
        "INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES (:Proceso, :Parametro, :Valor)"));
    for (const QString& value : values) {
        insert.bind(QStringLiteral(":Proceso"), sProceso);
        insert.bind(QStringLiteral(":Parametro"), sParametro);
        insert.bind(QStringLiteral(":Valor"), value);
        insert.exec();
    }
    guard.commit();
}

bool chooseProcessValues(const QList<ValueSource>& sources, const QString& column, const QString& sProceso,
                         const QString& sParametro) {
    // Saved parameters are what a run reads while it goes: refused during one, before the chooser.
    if (!reg::mayWrite()) {
        return false;
    }
    QStringList offered;
    QStringList stored;
    try {
        offered = distinctColumnValues(sources, column);
        stored = storedProcessValues(sProceso, sParametro);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
    QStringList available;
    for (const QString& value : offered) {
        if (!stored.contains(value)) {
            available.append(value);
        }
    }

    TFrm_SeleccionDatos dialog(QApplication::activeWindow());
    dialog.Seleccion->setItems(itemsOf(available), itemsOf(stored));
    if (execModal(dialog) != QDialog::Accepted) {
        return false;
    }
    try {
        replaceProcessValues(sProceso, sParametro, dialog.Seleccion->chosenValues());
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
    return true;
}

}  // namespace session

namespace Frm_SeleccionDatos {

bool SeleccionParametros(const QString& sTabla, const QString& sCampo, const QString& sCondicion,
                         const QString& sParametro) {
    return session::chooseProcessValues({{sTabla, sCondicion}}, sCampo, session::runProcessKey(), sParametro);
}

bool SeleccionParametrosMult(const QString& sTabla1, const QString& sTabla2, const QString& sCampo,
                             const QString& sParametro, const QString& sCondicion1,
                             const QString& sCondicion2) {
    return session::chooseProcessValues({{sTabla1, sCondicion1}, {sTabla2, sCondicion2}}, sCampo,
                                        session::runProcessKey(), sParametro);
}

}  // namespace Frm_SeleccionDatos

namespace Parametros_Selecion {

bool SeleccionParametros(const QString& sTabla, const QString& sCampo, const QString& sCondicion,
                         const QString& sParametro) {
    return Frm_SeleccionDatos::SeleccionParametros(sTabla, sCampo, sCondicion, sParametro);
}

bool SeleccionParametros(const QString& sTabla, const QString& sCampo, const QString& sCondicion,
                         const QString& sProceso, const QString& sParametro) {
    return session::chooseProcessValues({{sTabla, sCondicion}}, sCampo, sProceso, sParametro);
}

}  // namespace Parametros_Selecion
