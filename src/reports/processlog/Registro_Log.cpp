#include "reports/processlog/Registro_Log.h"

#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "reports/processlog/SysLogTables.h"
#include "reports/progress/ProgressTexts.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"
#include "session/tools/uSystemInfo.h"

namespace reports {

QString processEndStateText(int estado) {
    switch (estado) {
        case 0:
        case 2:
            return QStringLiteral("Proceso Abortado");
        case 1:
            return QStringLiteral("Proceso Terminado Normalmente");
        case 3:
            return QStringLiteral("Proceso Terminado con Errores");
        case 4:
            return QStringLiteral("Proceso Terminado Sin Informacion");
        default:
            return {};
    }
}

int processEndStateItem(int estado) {
    return estado == 3 ? 1000 : 999;
}

QString executableFileText(const QString& fileName, int packedFileDate) {
    if (packedFileDate == 999) {
        return fileName;
    }
    const auto packed = static_cast<quint32>(packedFileDate);
    const quint32 datePart = packed >> 16;
    const quint32 timePart = packed & 0xFFFFu;
    TDateTime day = 0;
    if (!core::TryEncodeDate(static_cast<int>((datePart >> 9) + 1980),
                             static_cast<int>((datePart >> 5) & 15u), static_cast<int>(datePart & 31u),
                             day)) {
        return fileName;
    }
    return fileName + QStringLiteral(" %1 %2:%3")
                          .arg(core::DateToStr(day))
                          .arg(timePart >> 11, 2, 10, QLatin1Char('0'))
                          .arg((timePart >> 5) & 63u, 2, 10, QLatin1Char('0'));
}

}  // namespace reports

namespace Registro_Log {

namespace {

bool isFilled(const TRegArrayLog& entry) {
    return !core::Trim(entry.Campo).isEmpty();
}

// The run's first entry carries the keys of every row not tied to an entry of its own.
const TRegArrayLog& firstEntry() {
    return DM_Global_Var().Array_Reg_Log.at(1);
}

// Callers that keep a transaction open expect the log to commit it with its rows and still find
// one open for their own commit or rollback.
void commit(core::Database& db, bool startedHere) {
    db.Commit();
    if (!startedHere) {
        db.StartTransaction();
    }
}

void rollbackQuietly(core::Database& db) {
    try {
        if (db.InTransaction()) {
            db.Rollback();
        }
    } catch (const core::DbError&) {
        // The transaction is over either way; the error that led here was shown already.
    }
}

QString dateTimeText(TDateTime value) {
    return core::DateToStr(value) + QLatin1Char(' ') + reports::timeOfDayText(value);
}

}  // namespace

bool Inserta_Log(bool bTransaccion) {
    QString hostName;
    QString userName;
    QString ipAddress;
    QString macAddress;
    uSystemInfo::GetMachineInfo(hostName, userName, ipAddress, macAddress);

    const TDM_Global_Var& globals = DM_Global_Var();
    const TDM_Variables_Menu& session = DM_Variables_Menu();
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    bool startedHere = false;
    try {
        if (bTransaccion && !db.InTransaction()) {
            db.StartTransaction();
            startedHere = true;
        }
        reports::SysLogHeader header;
        header.Pid = globals.fPid;
        header.Fecha_hora = globals.dfecha_hora;
        header.Proceso = core::Cut(core::Trim(globals.sPrograma), 50);
        header.Usuario_XJV = core::Trim(session.sLogin_sistema);
        header.Perfil_XJV = core::Trim(session.sperfil_usuario);
        header.Usuario_WIN = core::Trim(userName);
        header.Nombre_MAQ = hostName;
        header.Direccion_IP = ipAddress;
        header.MAC = macAddress;
        header.Evento = core::Cut(core::Trim(globals.sEvento), 100);
        reports::InsertSysLogHeader(db, header);

        reports::SysLogDetailInsert Qry_inserta_det(db);
        const std::vector<TRegArrayLog>& entries = globals.Array_Reg_Log;
        int item = 0;
        // Entry 0 is not used; the array's end stops a list that filled every entry.
        for (size_t i = 1; i < entries.size() && isFilled(entries[i]); ++i) {
            const TRegArrayLog& entry = entries[i];
            Qry_inserta_det.insert(entry.Pid, entry.Fecha_hora, ++item, core::Cut(entry.Campo, 60),
                                   entry.Valor);
        }
        const TRegArrayLog& first = firstEntry();
        if (session.fileDate_Log >= 0 && isFilled(first)) {
            Qry_inserta_det.insert(first.Pid, first.Fecha_hora, ++item,
                                   QStringLiteral("Modulo y Fecha Archivo"),
                                   reports::executableFileText(session.fileName_Log, session.fileDate_Log));
        }
        Qry_inserta_det.insert(first.Pid, first.Fecha_hora, ++item, QStringLiteral("Empresa"),
                               session.sEmpresa_Usuario);

        if (bTransaccion && db.InTransaction()) {
            commit(db, startedHere);
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        if (bTransaccion) {
            rollbackQuietly(db);
        }
        return false;
    }
    return true;
}

void carga_estado(int estado) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    bool startedHere = false;
    try {
        if (!db.InTransaction()) {
            db.StartTransaction();
            startedHere = true;
        }
        const TDateTime end = DM_Comun().fecha_hora_Servidor();
        const TRegArrayLog& first = firstEntry();

        reports::SysLogDetailInsert Qry_inserta_det(db);
        Qry_inserta_det.insert(first.Pid, first.Fecha_hora, 997, QStringLiteral("FECHA HORA DE TERMINO"),
                               dateTimeText(end));
        Qry_inserta_det.insert(first.Pid, first.Fecha_hora, 998, QStringLiteral("TIEMPO PROCESO"),
                               reports::timeOfDayText(end - first.Fecha_hora));
        Qry_inserta_det.insert(first.Pid, first.Fecha_hora, reports::processEndStateItem(estado),
                               QStringLiteral("ESTADO DE TERMINO"), reports::processEndStateText(estado));

        if (db.InTransaction()) {
            commit(db, startedHere);
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        rollbackQuietly(db);
    } catch (...) {
        // Not a database error: it reaches the caller, without the transaction opened here.
        if (startedHere) {
            rollbackQuietly(db);
        }
        throw;
    }
}

void agrega_datosarray_cartera(int& x) {
    TDM_Global_Var& globals = DM_Global_Var();
    core::Query Qry_General_Frm = dmBaseDatos().Conexion_BaseDatos.query();
    Qry_General_Frm.prepare(QStringLiteral(
        "SELECT Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :Pid ORDER BY Empresa, Cartera"));
    Qry_General_Frm.bind(QStringLiteral(":Pid"), session::RunId());
    Qry_General_Frm.exec();
    std::vector<TRegArrayLog>& entries = globals.Array_Reg_Log;
    // Portfolios beyond the array's last entry are not logged.
    while (Qry_General_Frm.next() && static_cast<size_t>(x) + 1 < entries.size()) {
        ++x;
        TRegArrayLog& entry = entries[static_cast<size_t>(x)];
        entry.Pid = globals.fPid;
        entry.Fecha_hora = globals.dfecha_hora;
        entry.Campo = QStringLiteral("CARTERA");
        entry.Valor = core::Trim(Qry_General_Frm.asString(QStringLiteral("Cartera")));
    }
}

}  // namespace Registro_Log
