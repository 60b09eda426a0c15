#include "reports/processlog/SysLogTables.h"

#include "core/db/Database.h"

namespace reports {

void InsertSysLogHeader(const core::Database& db, const SysLogHeader& row) {
    core::Query query = db.query();
    query.prepare(QStringLiteral(
        "INSERT INTO YQ_SYS_LOG (Pid, Fecha_hora, Proceso, Usuario_XJV, Perfil_XJV, Usuario_WIN,"
        " Nombre_MAQ, Direccion_IP, MAC, Tipo, Evento) VALUES (:Pid, :Fecha_hora, :Proceso,"
        " :Usuario_XJV, :Perfil_XJV, :Usuario_WIN, :Nombre_MAQ, :Direccion_IP, :MAC, :Tipo, :Evento)"));
    query.bind(QStringLiteral(":Pid"), row.Pid);
    query.bindDate(QStringLiteral(":Fecha_hora"), row.Fecha_hora);
    query.bind(QStringLiteral(":Proceso"), row.Proceso);
    query.bind(QStringLiteral(":Usuario_XJV"), row.Usuario_XJV);
    query.bind(QStringLiteral(":Perfil_XJV"), row.Perfil_XJV);
    query.bind(QStringLiteral(":Usuario_WIN"), row.Usuario_WIN);
    query.bind(QStringLiteral(":Nombre_MAQ"), row.Nombre_MAQ);
    query.bind(QStringLiteral(":Direccion_IP"), row.Direccion_IP);
    query.bind(QStringLiteral(":MAC"), row.MAC);
    query.bind(QStringLiteral(":Tipo"), row.Tipo);
    query.bind(QStringLiteral(":Evento"), row.Evento);
    query.exec();
}

SysLogDetailInsert::SysLogDetailInsert(const core::Database& db) : query_(db.query()) {
    query_.prepare(
        QStringLiteral("INSERT INTO YQ_SYS_LOG_DET (Pid, Fecha_hora, Item, Campo, Valor)"
                       " VALUES (:Pid, :Fecha_hora, :Item, :Campo, :Valor)"));
}

void SysLogDetailInsert::insert(double pid, TDateTime fechaHora, int item, const QString& campo,
                                const QString& valor) {
    query_.bind(QStringLiteral(":Pid"), pid);
    query_.bindDate(QStringLiteral(":Fecha_hora"), fechaHora);
    query_.bind(QStringLiteral(":Item"), item);
    query_.bind(QStringLiteral(":Campo"), campo);
    query_.bind(QStringLiteral(":Valor"), valor);
    query_.exec();
}

}  // namespace reports
