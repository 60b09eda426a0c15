#include "reports/progress/ProcessErrorList.h"

#include "core/Strings.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

namespace reports {

namespace {

struct ErrorField {
    const char* name;
    core::FieldType type;
    int size;
};

constexpr ErrorField kErrorFields[] = {
    {"Empresa", core::FieldType::String, 10},      {"PROCESO", core::FieldType::String, 30},
    {"FECHA_PROCESO", core::FieldType::Date, 0},   {"USUARIO", core::FieldType::String, 10},
    {"REGISTRO", core::FieldType::String, 120},    {"MODULO_ERROR", core::FieldType::String, 120},
    {"DESCRIPCION", core::FieldType::String, 200},
};

void defineErrorFields(core::MemTable& table) {
    for (const ErrorField& field : kErrorFields) {
        table.addField(QString::fromLatin1(field.name), field.type, field.size);
    }
}

// The in-memory tables only record a width: the cut the window's tables always made is done here.
void setText(core::MemTable& table, const QString& field, const QString& value) {
    const int size = table.fieldSize(table.fieldIndex(field));
    table.setValue(field, size > 0 ? core::Cut(value, size) : value);
}

QString oneLine(const QString& description) { return core::ErrorListText(description); }

}  // namespace

ProcessErrorList::ProcessErrorList() {
    defineErrorFields(T_Errores);
    defineErrorFields(T_Errores_Mesa);
    T_Errores_Mesa.addField(QStringLiteral("NIVEL"), core::FieldType::String, 2);
}

bool ProcessErrorList::copiesToDatabase(const QString& windowCaption) {
    return windowCaption == QStringLiteral("Proyección de Flujos para Valorización de Flujos Ajustados") ||
           windowCaption == QStringLiteral("Ajuste de Flujos para Valorización de Flujos Ajustados") ||
           windowCaption == QStringLiteral("Valorización de Flujos Ajustados");
}

void ProcessErrorList::Insertar_Registro_Errores(const QString& sEmpresa, const QString& sProceso,
                                                 TDateTime dFecha_Hora, const QString& sUsuario,
                                                 const QString& sRegistro, const QString& sModulo_Error,
                                                 const QString& sDescripcion, bool copyToDatabase) {
    const QString description = oneLine(sDescripcion);
    appendRow(T_Errores, sEmpresa, sProceso, DM_Comun().solo_fecha(dFecha_Hora), sUsuario, sRegistro,
              sModulo_Error, description);
    T_Errores.post();
    if (copyToDatabase) {
        copyToFlowErrors(sEmpresa, sProceso, dFecha_Hora, sUsuario, sRegistro, sModulo_Error, description);
    }
}

void ProcessErrorList::Insertar_Registro_Errores_Mesa(const QString& sEmpresa, const QString& sProceso,
                                                      TDateTime dFecha_Hora, const QString& sUsuario,
                                                      const QString& sRegistro, const QString& sModulo_Error,
                                                      const QString& sDescripcion, const QString& sNivel) {
    appendRow(T_Errores_Mesa, sEmpresa, sProceso, dFecha_Hora, sUsuario, sRegistro, sModulo_Error,
              oneLine(sDescripcion));
    setText(T_Errores_Mesa, QStringLiteral("NIVEL"), sNivel);
    T_Errores_Mesa.post();
}

void ProcessErrorList::close() {
    T_Errores.clear();
    T_Errores_Mesa.clear();
}

void ProcessErrorList::appendRow(core::MemTable& table, const QString& sEmpresa, const QString& sProceso,
                                 TDateTime fechaProceso, const QString& sUsuario, const QString& sRegistro,
                                 const QString& sModulo_Error, const QString& description) {
    table.append();
    setText(table, QStringLiteral("Empresa"), sEmpresa);
    setText(table, QStringLiteral("PROCESO"), sProceso);
    table.field(QStringLiteral("FECHA_PROCESO")).setAsDate(fechaProceso);
    setText(table, QStringLiteral("USUARIO"), sUsuario);
    setText(table, QStringLiteral("REGISTRO"), sRegistro);
    setText(table, QStringLiteral("MODULO_ERROR"), sModulo_Error);
    setText(table, QStringLiteral("DESCRIPCION"), description);
}

void ProcessErrorList::copyToFlowErrors(const QString& sEmpresa, const QString& sProceso,
                                        TDateTime dFecha_Hora, const QString& sUsuario,
                                        const QString& sRegistro, const QString& sModulo_Error,
                                        const QString& description) {
    try {
        core::Query QryGrabaError = dmBaseDatos().Conexion_BaseDatos.query();
        QryGrabaError.prepare(QStringLiteral(
            "INSERT INTO YQ_RES_FLUJOS_ERR (EMPRESA, PROCESO, FECHA_HORA, LOGIN_USUARIO, REGISTRO,"
            " MODULO_ERROR, DESCRIPCION_ERROR) VALUES (:EMPRESA, :PROCESO, :FECHA_HORA, :LOGIN_USUARIO,"
            " :REGISTRO, :MODULO_ERROR, :DESCRIPCION_ERROR)"));
        QryGrabaError.bind(QStringLiteral(":EMPRESA"), sEmpresa);
        QryGrabaError.bind(QStringLiteral(":PROCESO"), sProceso);
        QryGrabaError.bindDate(QStringLiteral(":FECHA_HORA"), dFecha_Hora);
        QryGrabaError.bind(QStringLiteral(":LOGIN_USUARIO"), sUsuario);
        QryGrabaError.bind(QStringLiteral(":REGISTRO"), sRegistro);
        QryGrabaError.bind(QStringLiteral(":MODULO_ERROR"), sModulo_Error);
        QryGrabaError.bind(QStringLiteral(":DESCRIPCION_ERROR"), description);
        QryGrabaError.exec();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

}  // namespace reports
