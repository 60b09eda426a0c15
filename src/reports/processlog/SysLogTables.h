#pragma once
// The rows of the process-log tables: YQ_SYS_LOG, one header per process run or audited download,
// and YQ_SYS_LOG_DET, its detail items. Written by the process log and by the download audit of the
// exports; values go in as the callers give them (they trim and cut).

#include <QString>

#include "core/DateTime.h"
#include "core/db/Query.h"

namespace core {
class Database;
}

namespace reports {

struct SysLogHeader {
    double Pid = 0;
    TDateTime Fecha_hora = 0;
    QString Proceso;
    QString Usuario_XJV;
    QString Perfil_XJV;
    QString Usuario_WIN;
    QString Nombre_MAQ;
    QString Direccion_IP;
    QString MAC;
    QString Tipo = QStringLiteral("P");
    QString Evento;
};

void InsertSysLogHeader(const core::Database& db, const SysLogHeader& row);

// One prepared YQ_SYS_LOG_DET insert, executed once per detail row.
class SysLogDetailInsert {
  public:
    explicit SysLogDetailInsert(const core::Database& db);
    void insert(double pid, TDateTime fechaHora, int item, const QString& campo, const QString& valor);

  private:
    core::Query query_;
};

}  // namespace reports
