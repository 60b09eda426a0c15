// Definitions of rates and formulas: base rates, conversion bases, variable day bases, formulas of
// rate codes, methods of formulas, coupon ranges, discount limits, spreads and fixed durations.

#include <tuple>

#include "caches/CacheQueries.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"

using namespace caches;

// ---- Base rates -----------------------------------------------------------------------------------

void TDM_FuncionesMemory::Carga_Valores_Tasa_base_Mem() {
    if (tables_.baseConversion.loaded()) {
        return;
    }
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT t.cod_tasa_base, c.Tipo, c.Periodo_Pago, c.Anualidad, c.Base_Porcentual, t.DIAS_BASE_TASA,"
        "       t.TIPO_INTERES_TASA, t.BASE_MENSUAL_TASA, t.VIGENCIA_VALOR, t.VIGENCIA_MESES, "
        "t.TIPO_CALCULO_DIAS,"
        "       m.Nacion_moneda"
        "  FROM YQ_FIN_TASA_BASE t"
        "  JOIN YQ_SYS_MONEDAS m ON m.Cod_Moneda = t.cod_tasa_base"
        "  LEFT JOIN YQ_FIN_TASA_CONVER c ON c.Cod_Tasa_Base = t.cod_tasa_base"
        " ORDER BY t.cod_tasa_base"));
    q.exec();
    TReg_Base_Conversion fresh;
    std::vector<std::pair<bool, bool>> unsetTexts;
    while (q.next()) {
        unsetTexts.emplace_back(unsetText(q, 6), unsetText(q, 10));
        fresh.Cod_Tasa_Base.push_back(trimmedText(q, 0));
        fresh.Tipo.push_back(trimmedText(q, 1));
        fresh.Periodo_Pago.push_back(number(q, 2));
        fresh.Anualidad.push_back(trimmedText(q, 3));
        fresh.Base_Porcentual.push_back(number(q, 4));
        fresh.Dias_Base.push_back(q.asInt(5));
        fresh.Tipo_interes.push_back(trimmedText(q, 6));
        fresh.Base_Mensual.push_back(q.asInt(7));
        fresh.Vigencia_Valor.push_back(q.asInt(8));
        fresh.Vigencia_Meses.push_back(q.asInt(9));
        fresh.Tipo_Calculo_Dias.push_back(trimmedText(q, 10));
        fresh.Pais_Tasa.push_back(trimmedText(q, 11));
    }
    sortRows([&fresh](int a, int b) { return fresh.Cod_Tasa_Base[a] < fresh.Cod_Tasa_Base[b]; },
             fresh.Cod_Tasa_Base, fresh.Tipo, fresh.Periodo_Pago, fresh.Anualidad, fresh.Base_Porcentual,
             fresh.Dias_Base, fresh.Tipo_interes, fresh.Base_Mensual, fresh.Vigencia_Valor,
             fresh.Vigencia_Meses, fresh.Tipo_Calculo_Dias, fresh.Pais_Tasa, unsetTexts);
    cacheRecords().Reg_Base_Conversion = std::move(fresh);
    tables_.baseRateUnsetTexts = std::move(unsetTexts);
    tables_.baseConversion.set(core::kNullDate);
}

void TDM_FuncionesMemory::Obtener_Tasa_base_Mem(const QString& CodigoTasaBase, int& BaseTasa,
                                                QString& TipoInteres, int& BaseMensual,
                                                QString& TipoCalculoDias, int& VigenciaValor,
                                                int& Vigencia_Meses, QString& sPais_Tasa, QString& Modulo_err,
                                                QString& String_err, bool& Result) {
    Carga_Valores_Tasa_base_Mem();
    const TReg_Base_Conversion& b = cacheRecords().Reg_Base_Conversion;
    const QString code = core::Trim(CodigoTasaBase);
    Modulo_err = QStringLiteral("Obtener Tasa Base");
    const int i = findRow(b.Cod_Tasa_Base, code);
    if (i < 0) {
        String_err = QStringLiteral(" Tasa Base %1 No Existe").arg(code);
        Result = false;
        return;
    }
    BaseTasa = b.Dias_Base[i];
    TipoInteres = b.Tipo_interes[i];
    BaseMensual = b.Base_Mensual[i];
    TipoCalculoDias = b.Tipo_Calculo_Dias[i];
    VigenciaValor = b.Vigencia_Valor[i];
    Vigencia_Meses = b.Vigencia_Meses[i];
    sPais_Tasa = b.Pais_Tasa[i];
    Result = true;
    // The checks of the database routine: an unset text fails, an empty one passes. Rows put in the
    // cache by hand have no record of unset texts and are checked on the trimmed text.
    const auto& unset = tables_.baseRateUnsetTexts;
    const bool known = unset.size() == b.Cod_Tasa_Base.size();
    const bool interestUnset = known ? unset[i].first : TipoInteres.isEmpty();
    const bool dayCountUnset = known ? unset[i].second : TipoCalculoDias.isEmpty();
    if (BaseTasa == 0) {
        String_err = QStringLiteral(" Definición incorrecta Tasa Base: %1 Dias_Base").arg(code);
        Result = false;
    } else if (interestUnset) {
        String_err = QStringLiteral("Definición Incorrecta de Tipo Interés, Tasa Base: %1").arg(code);
        Result = false;
    } else if (dayCountUnset) {
        String_err = QStringLiteral("Definición incorrecta para Tasa Base: %1 Tipo Calculo Dias").arg(code);
        Result = false;
    }
}

// ---- Conversion bases ----------------------------------------------------------------------------

void TDM_FuncionesMemory::Carga_Base_Conversion_Mem() {
    if (tables_.tasaConver.loaded()) {
        return;
    }
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT Cod_Tasa_Base, Tipo, Periodo_Pago, Anualidad, Base_Porcentual FROM YQ_FIN_TASA_CONVER"
        " ORDER BY Cod_Tasa_Base"));
    q.exec();
    TReg_Tasa_Conver fresh;
    while (q.next()) {
        fresh.Cod_Tasa_Base.push_back(trimmedText(q, 0));
        fresh.Tipo.push_back(trimmedText(q, 1));
        fresh.Periodo_Pago.push_back(number(q, 2));
        fresh.Anualidad.push_back(trimmedText(q, 3));
        fresh.Base_Porcentual.push_back(number(q, 4));
    }
    sortRows([&fresh](int a, int b) { return fresh.Cod_Tasa_Base[a] < fresh.Cod_Tasa_Base[b]; },
             fresh.Cod_Tasa_Base, fresh.Tipo, fresh.Periodo_Pago, fresh.Anualidad, fresh.Base_Porcentual);
    cacheRecords().Reg_Tasa_Conver = std::move(fresh);
    tables_.tasaConver.set(core::kNullDate);
}

void TDM_FuncionesMemory::Obtener_Base_Conversion_Mem(const QString& sCod_Tasa_Base, QString& sTipo,
                                                      double& fPeriodo_Pago, QString& sAnualidad,
                                                      double& fBase_Porcen, QString& sModulo_Err,
                                                      QString& sString_Err, bool& Result) {
    Carga_Base_Conversion_Mem();
    const TReg_Tasa_Conver& c = cacheRecords().Reg_Tasa_Conver;
    const QString code = core::Trim(sCod_Tasa_Base);
    const int i = findRow(c.Cod_Tasa_Base, code);
    Result = false;
    if (i < 0) {
        sModulo_Err = QStringLiteral(" Base Conversion Tasa");
        sString_Err = QStringLiteral(" No se encontro Base de Conversión para : ") + code;
        return;
    }
    sTipo = c.Tipo[i];
    fPeriodo_Pago = c.Periodo_Pago[i];
    sAnualidad = c.Anualidad[i];
    fBase_Porcen = c.Base_Porcentual[i];
    if (fBase_Porcen == 0) {
        sModulo_Err = QStringLiteral(" Base Conversion Tasa");
        sString_Err = QStringLiteral(" Error en definición de base porcentual para tasa : ") + code +
                      QStringLiteral("\nBase no puede ser igual a 0");
        return;
    }
    if (fPeriodo_Pago == 0) {
        sModulo_Err = QStringLiteral("Base Conversion Tasa");
        sString_Err = QStringLiteral("Error en definición de periodo para tasa : ") + code +
                      QStringLiteral("\nPeriodo no puede ser igual a 0");
        return;
    }
    Result = true;
}

// ---- Variable day bases -----------------------------------------------------------------------------

namespace {

void loadVariableBases(VariableBaseTable& t) {
    if (t.state.loaded()) {
        return;
    }
    core::Query q =
        prepareQuery(QStringLiteral("SELECT Cod_Tasa_Base, FECHA_DESDE, FECHA_HASTA, TIPO_CALCULO_DIAS, "
                                    "COD_TRATAM_INICIO, COD_TRATAM_TERMINO,"
                                    "       TASA_DEPENDE_PERIODOS, BASE_SEGUN_ANO"
                                    "  FROM YQ_FIN_TASA_BASE_VARIABLE ORDER BY Cod_Tasa_Base, FECHA_DESDE"));
    q.exec();
    VariableBaseTable fresh;
    while (q.next()) {
        fresh.Cod_Tasa_Base.push_back(trimmedText(q, 0));
        fresh.FECHA_DESDE.push_back(day(q, 1));
        fresh.FECHA_HASTA.push_back(day(q, 2));
        fresh.TIPO_CALCULO_DIAS.push_back(trimmedText(q, 3));
        fresh.COD_TRATAM_INICIO.push_back(trimmedText(q, 4));
        fresh.COD_TRATAM_TERMINO.push_back(trimmedText(q, 5));
        fresh.TASA_DEPENDE_PERIODOS.push_back(trimmedText(q, 6));
        fresh.BASE_SEGUN_ANO.push_back(trimmedText(q, 7));
    }
    sortRows([&fresh](int a, int b) { return fresh.Cod_Tasa_Base[a] < fresh.Cod_Tasa_Base[b]; },
             fresh.Cod_Tasa_Base, fresh.FECHA_DESDE, fresh.FECHA_HASTA, fresh.TIPO_CALCULO_DIAS,
             fresh.COD_TRATAM_INICIO, fresh.COD_TRATAM_TERMINO, fresh.TASA_DEPENDE_PERIODOS,
             fresh.BASE_SEGUN_ANO);
    fresh.state.set(core::kNullDate);
    t = std::move(fresh);
}

}  // namespace

void TDM_FuncionesMemory::Leer_Tasa_base_Variable_Mem(const QString& sCod_Tasa_Base, TDateTime& FECHA_DESDE,
                                                      TDateTime& FECHA_HASTA, QString& TIPO_CALCULO_DIAS,
                                                      QString& COD_TRATAM_INICIO, QString& COD_TRATAM_TERMINO,
                                                      QString& TASA_DEPENDE_PERIODOS, QString& BASE_SEGUN_ANO,
                                                      QString& sModulo_Err, QString& sString_Err,
                                                      bool& Result) {
    auto& t = tables_.basesVariables;
    loadVariableBases(t);
    sModulo_Err = QStringLiteral("Obtener Tasa Base Variable");
    const int i = findRow(t.Cod_Tasa_Base, core::Trim(sCod_Tasa_Base));
    if (i < 0) {
        sString_Err =
            QStringLiteral(" Tasa Base Dias Variable") + sCod_Tasa_Base + QStringLiteral(" No Existe");
        Result = false;
        return;
    }
    FECHA_DESDE = t.FECHA_DESDE[i];
    FECHA_HASTA = t.FECHA_HASTA[i];
    TIPO_CALCULO_DIAS = t.TIPO_CALCULO_DIAS[i];
    COD_TRATAM_INICIO = t.COD_TRATAM_INICIO[i];
    COD_TRATAM_TERMINO = t.COD_TRATAM_TERMINO[i];
    TASA_DEPENDE_PERIODOS = t.TASA_DEPENDE_PERIODOS[i];
    BASE_SEGUN_ANO = t.BASE_SEGUN_ANO[i];
    Result = true;
}

void TDM_FuncionesMemory::Existe_Tasa_base_Mem(const QString& sCod_Tasa_Base, bool& bExiste) {
    loadVariableBases(tables_.basesVariables);
    bExiste = findRow(tables_.basesVariables.Cod_Tasa_Base, core::Trim(sCod_Tasa_Base)) >= 0;
}

// ---- Dated rules of codes ---------------------------------------------------------------------------

namespace {

// Every row whatever its dates (the look-ups ask at many dates); the newest validity first.
void loadDatedRules(DatedRuleTable& table, const QString& sql, TDateTime date) {
    if (table.state.loaded()) {
        return;
    }
    core::Query q = prepareQuery(sql);
    q.exec();
    DatedRuleTable fresh;
    while (q.next()) {
        fresh.Codigo.push_back(trimmedText(q, 0));
        fresh.Fecha_Desde.push_back(day(q, 1));
        fresh.Fecha_Hasta.push_back(day(q, 2));
        fresh.Texto1.push_back(trimmedText(q, 3));
        fresh.Texto2.push_back(trimmedText(q, 4));
        fresh.Numero.push_back(number(q, 5));
    }
    sortRows([&fresh](int a, int b) { return fresh.Codigo[a] < fresh.Codigo[b]; }, fresh.Codigo,
             fresh.Fecha_Desde, fresh.Fecha_Hasta, fresh.Texto1, fresh.Texto2, fresh.Numero);
    fresh.state.set(date);
    table = std::move(fresh);
}

int findDatedRule(const DatedRuleTable& table, const QString& code, TDateTime date) {
    const TDateTime day = core::DateOf(date);
    const auto [first, last] = rowsOf(table.Codigo, core::Trim(code));
    for (int i = first; i < last; ++i) {
        if (validOn(table.Fecha_Desde[i], table.Fecha_Hasta[i], day)) {
            return i;
        }
    }
    return -1;
}

// Each query gives the code, the validity, two texts and a number, newest validity first.
const QString kFormulasTasa = QStringLiteral(
    "SELECT Cod_Tasa_Base, Fecha_Desde, Fecha_Hasta, Formula, NULL, 0 FROM YQ_FIN_TASA_FORMULA"
    " ORDER BY Cod_Tasa_Base, Fecha_Desde DESC");
const QString kMetodosTasaBasica = QStringLiteral(
    "SELECT Cod_Formula, Fecha_Desde, Fecha_Hasta, Metodo, NULL, 0 FROM YQ_FIN_MET_TASA_BASICA"
    " ORDER BY Cod_Formula, Fecha_Desde DESC");
const QString kMetodosSinTasaRef = QStringLiteral(
    "SELECT Cod_Formula, Fecha_Desde, Fecha_Hasta, Metodo_Sin_T_Ref, NULL, 0 FROM YQ_FIN_MET_SINTREF"
    " ORDER BY Cod_Formula, Fecha_Desde DESC");
const QString kDurationsFijas = QStringLiteral(
    "SELECT Codigo_Instrumento, Fecha_Desde, Fecha_Hasta, NULL, NULL, Duration FROM YQ_FIN_DURATION_FIJA"
    " ORDER BY Codigo_Instrumento, Fecha_Desde DESC");
const QString kRangosCupones = QStringLiteral(
    "SELECT Cod_Formula, Vigencia_Desde, Vigencia_Hasta, Fecha_Desde, Fecha_Hasta, 0 FROM YQ_FIN_RANGO_CUPON"
    " ORDER BY Cod_Formula, Vigencia_Desde DESC");

}  // namespace

void TDM_FuncionesMemory::Busca_Formula_Tasas_Mem(const QString& sCodigo_Tasa, QString& sFormula,
                                                  bool& bEncontro, TDateTime dFecha) {
    loadDatedRules(tables_.formulasTasa, kFormulasTasa, dFecha);
    const int i = findDatedRule(tables_.formulasTasa, sCodigo_Tasa, dFecha);
    bEncontro = i >= 0;
    if (bEncontro) {
        sFormula = tables_.formulasTasa.Texto1[i];
    }
}

void TDM_FuncionesMemory::Carga_Metodo_Calcula_Tasa_Basica(TDateTime dFecha_Calculo) {
    loadDatedRules(tables_.metodosTasaBasica, kMetodosTasaBasica, dFecha_Calculo);
}

QString TDM_FuncionesMemory::Metodo_Calculo_Tasa_Basica_Mem(const QString& sCod_Formula, TDateTime dFecha) {
    Carga_Metodo_Calcula_Tasa_Basica(dFecha);
    const int i = findDatedRule(tables_.metodosTasaBasica, sCod_Formula, dFecha);
    return i >= 0 ? tables_.metodosTasaBasica.Texto1[i] : QString();
}

void TDM_FuncionesMemory::Carga_Valores_Metodo_Sin_Tasa_Referencia_Mem() {
    loadDatedRules(tables_.metodosSinTasaRef, kMetodosSinTasaRef, core::kNullDate);
}

void TDM_FuncionesMemory::Metodo_Sin_Tasa_Referencia_Mem(const QString& sCod_Formula, QString& sMetodo,
                                                         TDateTime dFecha) {
    Carga_Valores_Metodo_Sin_Tasa_Referencia_Mem();
    const int i = findDatedRule(tables_.metodosSinTasaRef, sCod_Formula, dFecha);
    sMetodo = i >= 0 ? tables_.metodosSinTasaRef.Texto1[i] : QString();
}

void TDM_FuncionesMemory::Parametros_Rango_Cpones_Mem(const QString& sCod_Formula, TDateTime dFecha,
                                                      TRegParamRangoCupon& RegParamRangoCupon,
                                                      bool& bEncontro) {
    loadDatedRules(tables_.rangosCupones, kRangosCupones, dFecha);
    const int i = findDatedRule(tables_.rangosCupones, sCod_Formula, dFecha);
    bEncontro = i >= 0;
    if (bEncontro) {
        RegParamRangoCupon.Fecha_Desde = tables_.rangosCupones.Texto1[i];
        RegParamRangoCupon.Fecha_Hasta = tables_.rangosCupones.Texto2[i];
    }
}

void TDM_FuncionesMemory::Carga_Valores_Duration_Fijo_Mem() {
    loadDatedRules(tables_.durationsFijas, kDurationsFijas, core::kNullDate);
}

void TDM_FuncionesMemory::Duration_Fijo_Mem(const QString& sInstrumento, TDateTime dFecha, double& fDuration,
                                            bool& bEncontro) {
    Carga_Valores_Duration_Fijo_Mem();
    const int i = findDatedRule(tables_.durationsFijas, sInstrumento, dFecha);
    bEncontro = i >= 0;
    if (bEncontro) {
        fDuration = tables_.durationsFijas.Numero[i];
    }
}

// ---- Discount limits --------------------------------------------------------------------------------

void TDM_FuncionesMemory::Carga_Valores_Desagio_Mem() {
    auto& t = tables_.desagios;
    if (t.state.loaded()) {
        return;
    }
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT Cod_Pais, Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Desde, Fecha_Hasta, Codigo_Tasa,"
        "       Valor_Tasa, Operador_Logico"
        "  FROM YQ_FIN_DESAGIO"
        " ORDER BY Cod_Pais, Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Desde DESC"));
    q.exec();
    DiscountLimitTable fresh;
    while (q.next()) {
        fresh.Cod_Pais.push_back(trimmedText(q, 0));
        fresh.Codigo_Emisor.push_back(trimmedText(q, 1));
        fresh.Codigo_Instrumento.push_back(trimmedText(q, 2));
        fresh.Serie.push_back(trimmedText(q, 3));
        fresh.Fecha_Desde.push_back(day(q, 4));
        fresh.Fecha_Hasta.push_back(day(q, 5));
        fresh.Codigo_Tasa.push_back(trimmedText(q, 6));
        fresh.Valor_Tasa.push_back(number(q, 7));
        fresh.Operador_Logico.push_back(trimmedText(q, 8));
    }
    sortRows(
        [&fresh](int a, int b) {
            return std::tie(fresh.Cod_Pais[a], fresh.Codigo_Emisor[a], fresh.Codigo_Instrumento[a],
                            fresh.Serie[a]) < std::tie(fresh.Cod_Pais[b], fresh.Codigo_Emisor[b],
                                                       fresh.Codigo_Instrumento[b], fresh.Serie[b]);
        },
        fresh.Cod_Pais, fresh.Codigo_Emisor, fresh.Codigo_Instrumento, fresh.Serie, fresh.Fecha_Desde,
        fresh.Fecha_Hasta, fresh.Codigo_Tasa, fresh.Valor_Tasa, fresh.Operador_Logico);
    fresh.state.set(core::kNullDate);
    t = std::move(fresh);
}

void TDM_FuncionesMemory::Busca_Desagio_Mem(const QString& sEmisor, const QString& sInstrumento,
                                            const QString& sSerie, TDateTime dFecDesPeriodo,
                                            TDateTime dFecHasPeriodo, QString& sCodigo_Tasa,
                                            double& fValor_Tasa, QString& sOperador, TDateTime& dFecha_Desde,
                                            TDateTime& dFecha_Hasta, bool& bEncontro) {
    Carga_Valores_Desagio_Mem();
    const QString emisor = core::Trim(sEmisor);
    QString pais;
    Pais_Para_CodGeo_Mem(Codigo_Geo_IdDir_Mem(emisor, default_direccion_Mem(emisor, dFecDesPeriodo)), pais);
    const auto& t = tables_.desagios;
    const TDateTime desde = core::DateOf(dFecDesPeriodo);
    const TDateTime hasta = core::DateOf(dFecHasPeriodo);
    const QString instrumento = core::Trim(sInstrumento);
    const QString serie = core::Trim(sSerie);
    const auto rowKey = [&t](int i) {
        return std::tie(t.Cod_Pais[i], t.Codigo_Emisor[i], t.Codigo_Instrumento[i], t.Serie[i]);
    };
    bEncontro = false;
    // The series' own limit, then the one of the issuer and instrument without series.
    for (const QString& series : {serie, QString()}) {
        const auto [first, last] =
            rowsOf(rowCount(t.Cod_Pais), rowKey, std::tie(pais, emisor, instrumento, series));
        for (int i = first; i < last; ++i) {
            const bool overlaps = t.Fecha_Desde[i] <= hasta &&
                                  (t.Fecha_Hasta[i] == core::kNullDate || t.Fecha_Hasta[i] >= desde);
            if (overlaps) {
                sCodigo_Tasa = t.Codigo_Tasa[i];
                fValor_Tasa = t.Valor_Tasa[i];
                sOperador = t.Operador_Logico[i];
                dFecha_Desde = t.Fecha_Desde[i];
                dFecha_Hasta = t.Fecha_Hasta[i];
                bEncontro = true;
                return;
            }
        }
        if (serie.isEmpty()) {
            return;
        }
    }
}

// ---- Spreads ----------------------------------------------------------------------------------------

void TDM_FuncionesMemory::Carga_Spread_Mem() {
    auto& t = tables_.spreads;
    if (t.state.loaded()) {
        return;
    }
    core::Query q = prepareQuery(
        QStringLiteral("SELECT Codigo_Emisor, Codigo_Instrumento, Spread FROM YQ_FIN_SPREAD_EMISOR"
                       " ORDER BY Codigo_Emisor, Codigo_Instrumento"));
    q.exec();
    SpreadTable fresh;
    while (q.next()) {
        fresh.Codigo_Emisor.push_back(trimmedText(q, 0));
        fresh.Codigo_Instrumento.push_back(trimmedText(q, 1));
        fresh.Spread.push_back(number(q, 2));
    }
    sortRows(
        [&fresh](int a, int b) {
            return std::tie(fresh.Codigo_Emisor[a], fresh.Codigo_Instrumento[a]) <
                   std::tie(fresh.Codigo_Emisor[b], fresh.Codigo_Instrumento[b]);
        },
        fresh.Codigo_Emisor, fresh.Codigo_Instrumento, fresh.Spread);
    fresh.state.set(core::kNullDate);
    t = std::move(fresh);
}

void TDM_FuncionesMemory::Determina_Spread_Emisor_Instrumento_Mem(const QString& sEmisor,
                                                                  const QString& sInstrumento,
                                                                  double& fSpread) {
    Carga_Spread_Mem();
    const auto& t = tables_.spreads;
    const auto key = std::make_tuple(core::Trim(sEmisor), core::Trim(sInstrumento));
    const auto rowKey = [&t](int i) { return std::tie(t.Codigo_Emisor[i], t.Codigo_Instrumento[i]); };
    const int i = findRow(rowCount(t.Codigo_Emisor), rowKey, key);
    fSpread = i >= 0 ? t.Spread[i] : 0;
}
