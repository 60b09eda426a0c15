// Base-rate definitions and conversion bases.

#include "investments/comun/BaseRateRoutines.h"
#include "caches/CacheQueries.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "session/dmBaseDatos.h"

namespace {

bool missingText(const core::Query& q, const QString& column) {
    return caches::unsetText(q, column);
}

QString definitionError(const QString& code) {
    return QStringLiteral("Definición incorrecta para Tasa Base: ") + code;
}

}  // namespace

void BaseRateRoutines::Obtener_Tasa_base(const QString& CodigoTasaBase, int& BaseTasa, QString& TipoInteres,
                                         int& BaseMensual, QString& TipoCalculoDias, int& VigenciaValor,
                                         int& Vigencia_Meses, QString& sPais_Tasa, QString& Modulo_err,
                                         QString& String_err, bool& Result) {
    // Once any caller loaded the cache, the whole run answers from it.
    if (!DM_Global_Var().Reg_Base_Conversion.Cod_Tasa_Base.empty()) {
        DM_FuncionesMemory().Obtener_Tasa_base_Mem(CodigoTasaBase, BaseTasa, TipoInteres, BaseMensual,
                                                   TipoCalculoDias, VigenciaValor, Vigencia_Meses, sPais_Tasa,
                                                   Modulo_err, String_err, Result);
        return;
    }
    Modulo_err = QStringLiteral("Obtener Tasa Base");
    BaseTasa = 0;
    Result = true;
    const QString code = core::Trim(CodigoTasaBase);
    try {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral(
            "SELECT t.DIAS_BASE_TASA, t.TIPO_INTERES_TASA, t.BASE_MENSUAL_TASA, t.VIGENCIA_VALOR,"
            "       t.VIGENCIA_MESES, t.TIPO_CALCULO_DIAS, m.Nacion_moneda"
            "  FROM YQ_FIN_TASA_BASE t"
            "  JOIN YQ_SYS_MONEDAS m ON m.Cod_Moneda = t.cod_tasa_base"
            " WHERE t.cod_tasa_base = :code"));
        q.bind(QStringLiteral(":code"), code);
        q.exec();
        if (!q.next()) {
            String_err = definitionError(code);
            Result = false;
            return;
        }
        if (q.asInt(QStringLiteral("DIAS_BASE_TASA")) == 0) {
            if (!q.isNull(QStringLiteral("Nacion_moneda"))) {
                sPais_Tasa = q.asString(QStringLiteral("Nacion_moneda"));
            }
            if (!q.isNull(QStringLiteral("TIPO_CALCULO_DIAS"))) {
                TipoCalculoDias = q.asString(QStringLiteral("TIPO_CALCULO_DIAS"));
            }
            String_err = definitionError(code) + QStringLiteral(" Dias Base");
            Result = false;
            return;
        }
        if (missingText(q, QStringLiteral("TIPO_INTERES_TASA"))) {
            String_err = definitionError(code) + QStringLiteral(" Tipo Interes");
            Result = false;
            return;
        }
        if (missingText(q, QStringLiteral("TIPO_CALCULO_DIAS"))) {
            String_err = definitionError(code) + QStringLiteral(" Tipo Calculo Dias");
            Result = false;
            return;
        }
        BaseTasa = q.asInt(QStringLiteral("DIAS_BASE_TASA"));
        TipoInteres = q.asString(QStringLiteral("TIPO_INTERES_TASA"));
        BaseMensual = q.asInt(QStringLiteral("BASE_MENSUAL_TASA"));
        TipoCalculoDias = q.asString(QStringLiteral("TIPO_CALCULO_DIAS"));
        VigenciaValor = q.asInt(QStringLiteral("VIGENCIA_VALOR"));
        Vigencia_Meses = q.asInt(QStringLiteral("VIGENCIA_MESES"));
        sPais_Tasa = q.asString(QStringLiteral("Nacion_moneda"));
    } catch (const core::DbError&) {
        String_err = QStringLiteral("Error en acceso a Base de Datos");
        Result = false;
    }
}

void BaseRateRoutines::Obtener_Tasa_base(const QString& CodigoTasaBase, BaseRateDefinition& definition,
                                         QString& Modulo_err, QString& String_err, bool& Result) {
    Obtener_Tasa_base(CodigoTasaBase, definition.iDiasBase, definition.sTipoInteres, definition.iBaseMensual,
                      definition.sTipoCalculoDias, definition.iVigenciaValor, definition.iVigenciaMeses,
                      definition.sPais_Tasa, Modulo_err, String_err, Result);
}

void BaseRateRoutines::Obtener_Tasa_base_Memory(const QString& CodigoTasaBase, int& BaseTasa,
                                                QString& TipoInteres, int& BaseMensual,
                                                QString& TipoCalculoDias, int& VigenciaValor,
                                                int& Vigencia_Meses, [[maybe_unused]] QString& Modulo_err,
                                                [[maybe_unused]] QString& String_err,
                                                [[maybe_unused]] bool& Result) {
    const TReg_Base_Conversion& cache = DM_Global_Var().Reg_Base_Conversion;
    for (std::size_t i = 0; i < cache.Cod_Tasa_Base.size(); ++i) {
        if (cache.Cod_Tasa_Base[i] == CodigoTasaBase) {
            BaseTasa = cache.Dias_Base[i];
            TipoInteres = cache.Tipo_interes[i];
            BaseMensual = cache.Base_Mensual[i];
            VigenciaValor = cache.Vigencia_Valor[i];
            Vigencia_Meses = cache.Vigencia_Meses[i];
            TipoCalculoDias = cache.Tipo_Calculo_Dias[i];
            return;
        }
    }
}

double BaseRateRoutines::Base_Mensual_Float(const QString& CodigoTasaBase) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral("SELECT BASE_MENSUAL_TASA FROM YQ_FIN_TASA_BASE WHERE cod_tasa_base = :code"));
    q.bind(QStringLiteral(":code"), core::Trim(CodigoTasaBase));
    q.exec();
    return q.next() ? q.asDouble(0) : 0.0;
}

void BaseRateRoutines::Obtener_Base_Conversion(const QString& sCod_Tasa_Base, QString& sTipo,
                                               double& fPeriodo_Pago, QString& sAnualidad,
                                               double& fBase_Porcen, QString& sModulo_Err,
                                               QString& sString_Err, bool& Result) {
    DM_FuncionesMemory().Obtener_Base_Conversion_Mem(sCod_Tasa_Base, sTipo, fPeriodo_Pago, sAnualidad,
                                                     fBase_Porcen, sModulo_Err, sString_Err, Result);
}
