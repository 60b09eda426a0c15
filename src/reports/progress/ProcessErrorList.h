#pragma once
// The errors a long run collects for its progress window: one row per problem with the position's
// keys, read after the run by the error reports. The adjusted-flow processes also keep a copy in
// YQ_RES_FLUJOS_ERR so that the run's errors outlive the window.

#include <QString>

#include "core/DateTime.h"
#include "core/db/MemTable.h"

namespace reports {

class ProcessErrorList {
  public:
    ProcessErrorList();

    // Fields in this order: Empresa, PROCESO, FECHA_PROCESO, USUARIO, REGISTRO, MODULO_ERROR,
    // DESCRIPCION; the level table adds NIVEL.
    core::MemTable T_Errores{QStringLiteral("T_Errores")};
    core::MemTable T_Errores_Mesa{QStringLiteral("T_Errores_Mesa")};

    // The windows whose errors are also copied to the database.
    static bool copiesToDatabase(const QString& windowCaption);

    // One row in T_Errores (the day of dFecha_Hora), and in YQ_RES_FLUJOS_ERR (with its time) when
    // copyToDatabase. A database error is shown and the routine goes on.
    void Insertar_Registro_Errores(const QString& sEmpresa, const QString& sProceso, TDateTime dFecha_Hora,
                                   const QString& sUsuario, const QString& sRegistro,
                                   const QString& sModulo_Error, const QString& sDescripcion,
                                   bool copyToDatabase);
    // One row in T_Errores_Mesa with the time and the level; nothing goes to the database.
    void Insertar_Registro_Errores_Mesa(const QString& sEmpresa, const QString& sProceso,
                                        TDateTime dFecha_Hora, const QString& sUsuario,
                                        const QString& sRegistro, const QString& sModulo_Error,
                                        const QString& sDescripcion, const QString& sNivel);

    void close();  // both tables emptied

  private:
    // Leaves the new row unposted for the caller to complete.
    void appendRow(core::MemTable& table, const QString& sEmpresa, const QString& sProceso,
                   TDateTime fechaProceso, const QString& sUsuario, const QString& sRegistro,
                   const QString& sModulo_Error, const QString& description);
    void copyToFlowErrors(const QString& sEmpresa, const QString& sProceso, TDateTime dFecha_Hora,
                          const QString& sUsuario, const QString& sRegistro, const QString& sModulo_Error,
                          const QString& description);
};

}  // namespace reports
