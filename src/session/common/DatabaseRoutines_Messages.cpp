// Messages to the user and the process log.

#include "core/DateTime.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Global_Var.h"
#include "session/common/DatabaseRoutines.h"

namespace {

// The engine reports one error per exception: what failed, in the user's words when the database
// layer knows it, then the driver's own text.
QString errorListText(const core::DbError& error) {
    QString message = error.driverText();
    if (message.isEmpty()) {
        message = QString::fromUtf8(error.what());
    } else if (!error.context().isEmpty()) {
        message = error.context() + QStringLiteral(": ") + message;
    }
    return QStringLiteral("Número de errores: 1\n") + QStringLiteral("Mensaje.........: ") + message +
           QStringLiteral("\n");
}

}  // namespace

CommonDatabaseRoutines::CommonDatabaseRoutines() : Tabla_Log(QStringLiteral("Tabla_Log")) {
    Tabla_Log.addField(QStringLiteral("Fecha"), core::FieldType::Date);
    Tabla_Log.addField(QStringLiteral("Folio"), core::FieldType::String, 20);
    Tabla_Log.addField(QStringLiteral("Transaccion"), core::FieldType::String, 10);
    Tabla_Log.addField(QStringLiteral("Item_Omd"), core::FieldType::Float);
    Tabla_Log.addField(QStringLiteral("Mensaje"), core::FieldType::String, 500);
    Tabla_Log.addField(QStringLiteral("Modulo"), core::FieldType::String, 100);
}

void CommonDatabaseRoutines::ShowError(const core::DbError& error) {
    core::ui().beep();
    core::ui().error(QStringLiteral("Error SQL"), errorListText(error));
}

void CommonDatabaseRoutines::ShowError_SQL(const core::DbError& error, const QStringList& sqlLines,
                                           const QString& extra) {
    const QStringList lines = sqlLines.isEmpty() ? error.sql().split(QLatin1Char('\n')) : sqlLines;
    QString text = errorListText(error) + QStringLiteral("El error se produjo en la instrucción\n\n");
    for (const QString& line : lines) {
        text += line + QLatin1Char('\n');
    }
    text += extra;
    core::ui().beep();
    core::ui().error(QStringLiteral("Error en Base de Datos"), text);
}

bool CommonDatabaseRoutines::MensajeBox(const QString& sTitulo, const QString& sMensaje) {
    core::ui().information(sTitulo, sMensaje);
    return true;
}

bool CommonDatabaseRoutines::DialogoBox(const QString& sTitulo, const QString& sMensaje) {
    return core::ui().question(sTitulo, sMensaje);
}

void CommonDatabaseRoutines::Add_Log_Message(const QString& sFolio, const QString& sTransaccion,
                                             const QString& sMensaje, const QString& sModulo, double fItem) {
    QString mensaje = sMensaje;
    // The log is one line per row: a Windows line end counts as one break.
    mensaje.replace(QStringLiteral("\r\n"), QStringLiteral(","));
    mensaje.replace(QLatin1Char('\n'), QLatin1Char(','));
    QString modulo = sModulo;
    if (DM_Global_Var().bCierres_Diarios) {
        modulo = core::DateToStr(DM_Global_Var().dFechaCierre) + QLatin1Char(' ') + modulo;
    }
    Tabla_Log.append();
    Tabla_Log.setValue(QStringLiteral("Fecha"), core::Now());
    Tabla_Log.setValue(QStringLiteral("Folio"), sFolio);
    Tabla_Log.setValue(QStringLiteral("Transaccion"), sTransaccion);
    Tabla_Log.setValue(QStringLiteral("Item_Omd"), fItem);
    Tabla_Log.setValue(QStringLiteral("Mensaje"), mensaje);
    Tabla_Log.setValue(QStringLiteral("Modulo"), modulo);
    Tabla_Log.post();
}
