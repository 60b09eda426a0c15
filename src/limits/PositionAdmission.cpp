// Whether a row of a group's selection becomes a position of the run, and what it carries there:
// the filters run in order (country, nation, ratings, classification nodes, motive,
// debt/guarantee ratio, eligibility), then the effective issuer with its business group and
// class, and the rate into the report currency.

#include "caches/DM_FuncionesMemory.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "limits/LimitQueries.h"
#include "limits/LimitsRun.h"
#include "limits/TDM_Rutinas_CalculoLimites.h"
#include "session/DM_Comun.h"
#include "session/lookups/DM_Ayuda_Clasificacion.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/lookups/DM_Paises.h"

using limits::Combination;
using limits::Group;

// One row of the selection on its way to the positions: its keys as read, and what a phase
// leaves for a later one or for the position.
struct TCalculoLimitesRun::Candidate {
    const core::Query& row;
    const Group& group;
    const Combination& combination;
    const QHash<QString, int>& meses;
    TDateTime fecha = 0;
    QString emisor{}, instrumento{}, serie{}, nemotecnico{}, tipo{}, rowPais{};
    QString objeto{};  // the classification object of the ticker, equity or fixed income
    QString rating{};  // the position's rating, when its group compares one
    QString emisorEfectivo{};
    double grupoClasif = 0;
    double rate = 1;  // into the report currency
};

const TCalculoLimitesRun::AdmissionPhase TCalculoLimitesRun::kAdmissionPhases[] = {
    &TCalculoLimitesRun::issuerCountry,       &TCalculoLimitesRun::issuerNation,
    &TCalculoLimitesRun::issuerRating,        &TCalculoLimitesRun::positionRating,
    &TCalculoLimitesRun::issuerNode,          &TCalculoLimitesRun::tickerNodes,
    &TCalculoLimitesRun::investmentMotive,    &TCalculoLimitesRun::debtGuaranteeRatio,
    &TCalculoLimitesRun::eligibility,         &TCalculoLimitesRun::effectiveIssuer,
    &TCalculoLimitesRun::issuerGroupAndClass, &TCalculoLimitesRun::reportCurrency,
};

void TCalculoLimitesRun::admitPosition(const core::Query& row, const Group& group,
                                       const Combination& combination, const QHash<QString, int>& meses) {
    Candidate candidate{row, group, combination, meses};
    if (admit(candidate))
        appendPosition(candidate);
}

bool TCalculoLimitesRun::admit(Candidate& c) {
    const core::Query& row = c.row;
    c.fecha = in.dFecha_Cierre;
    c.emisor = row.asString(QStringLiteral("EMISOR")).trimmed();
    c.instrumento = row.asString(QStringLiteral("INSTRUMENTO")).trimmed();
    c.serie = row.asString(QStringLiteral("SERIE")).trimmed();
    c.nemotecnico = row.asString(QStringLiteral("NEMOTECNICO")).trimmed();
    c.tipo = row.asString(QStringLiteral("TIPO_INSTRUM")).trimmed();
    c.rowPais = row.asString(QStringLiteral("PAIS")).trimmed();
    c.objeto = c.tipo == QLatin1String("R") ? QStringLiteral("NEMRVAR") : QStringLiteral("NEMOTECNIC");
    Result = true;
    sPais = c.rowPais;
    for (const AdmissionPhase phase : kAdmissionPhases) {
        if (!(this->*phase)(c))
            return false;
    }
    return true;
}

QString TCalculoLimitesRun::addressCountry(const Candidate& c) {
    fItem_Dir_Emisor = DM_Identidad_Direccion().default_direccion(c.emisor, c.fecha);
    sCodigo_Geo_Emisor = DM_Identidad_Direccion().Codigo_Geo_IdDir(c.emisor, fItem_Dir_Emisor);
    return DM_Paises().Pais_Para_CodGeo(sCodigo_Geo_Emisor).trimmed();
}

bool TCalculoLimitesRun::issuerCountry(Candidate& c) {
    auto addressError = [&] {
        return QStringLiteral("Error para: '") + c.emisor + QStringLiteral("' dirección (") +
               QString::number(fItem_Dir_Emisor) + QStringLiteral(").") +
               QStringLiteral(" No se Encuentra país para Dirección. ");
    };
    if (in.bSBS) {
        if (sPais.isEmpty())
            sPais = addressCountry(c);
        if (sPais.isEmpty()) {
            error(QStringLiteral("Dirección, País Emisor :"), addressError());
            return false;
        }
        return true;
    }
    if (c.tipo != QLatin1String("R"))
        sPais = addressCountry(c);
    if (sPais.isEmpty())
        sPais = c.rowPais;
    if (!sPais.isEmpty())
        return true;
    if (c.tipo == QLatin1String("R")) {
        error(QStringLiteral(" Pais Nemotécnico :"),
              QStringLiteral(" No se Encuentra país en Nemotécnico") + c.nemotecnico + QStringLiteral("."));
    } else {
        error(QStringLiteral("Dirección, Pais Emisor :"), addressError());
    }
    return false;
}

bool TCalculoLimitesRun::issuerNation(Candidate& c) {
    sNacion = DM_Paises().Nacion_Pais(sPais).trimmed();
    if (sNacion.isEmpty()) {
        error(QStringLiteral(" Nación Pais :"),
              QStringLiteral(" Error en Definición de Nación para Pais : ") + sPais +
                  QStringLiteral(" Emisor : ") + c.emisor);
        return false;
    }
    if (c.group.nacion.isEmpty())
        return true;
    if (sNacion == QLatin1String("N") &&
        DM_ComunInversiones().Participacion_Extranjera(c.nemotecnico, c.fecha)) {
        sNacion = QStringLiteral("E");
    }
    return sNacion == c.group.nacion;
}

bool TCalculoLimitesRun::issuerRating(Candidate& c) {
    const Combination& k = c.combination;
    const QString clasificadora = c.row.asString(QStringLiteral("CLASIFICADORA_EMISOR")).trimmed();
    if (k.clasificadoraEmisor.isEmpty() || k.clasifRiesgoEmisor.isEmpty() || k.operacClasifEmisor.isEmpty() ||
        clasificadora.isEmpty()) {
        return true;
    }
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    QString origen = clasificadora, tipoClasif, ratingEmisor, pagador;
    double factor = 0;
    mem.Busca_Clasif_Riesgo_Origen_Tipo_Mem(c.emisor, QString(), QString(), QString(), c.fecha, origen,
                                            tipoClasif, false, ratingEmisor, factor, pagador);
    return mem.Aplica_Operacion_Clasif_Riesgo_Mem(
        ratingEmisor, c.row.asString(QStringLiteral("CLASIF_RIESGO_EMISOR")),
        c.row.asString(QStringLiteral("OPERAC_CLASIF_EMISOR")), QStringLiteral("N"), QStringLiteral(" "));
}

bool TCalculoLimitesRun::positionRating(Candidate& c) {
    if (c.combination.clasifRiesgo.isEmpty() || c.combination.operacion.isEmpty())
        return true;
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    QString origen, tipoClasif, pagador;
    double factor = 0;
    mem.Busca_Clasif_Riesgo_Origen_Tipo_Mem(c.emisor, c.instrumento, c.serie, c.nemotecnico, c.fecha, origen,
                                            tipoClasif, false, c.rating, factor, pagador);
    c.rating = c.rating.trimmed();
    if (c.group.nacion.isEmpty())
        return true;
    if (!c.rating.isEmpty()) {
        return mem.Aplica_Operacion_Clasif_Riesgo_Mem(
            c.rating, c.row.asString(QStringLiteral("CLASIF_RIESGO_RTPR")),
            c.row.asString(QStringLiteral("OPERACION")), QStringLiteral("N"), QStringLiteral(" "));
    }
    if (c.row.asString(QStringLiteral("INCLUYE_SIN_CLASIF")).trimmed() != QLatin1String("S")) {
        error(QStringLiteral("Clasificación de Riesgo "),
              QStringLiteral("No Existe Clasif.de Riesgo( Valorización ) Emisor : ") + c.emisor +
                  QStringLiteral(" Instrumento : ") + c.instrumento + QStringLiteral(" Serie : ") + c.serie +
                  QStringLiteral(" Nemotecnico : ") + c.nemotecnico);
        return false;
    }
    return unratedAdmitted(c.group.codigo);
}

bool TCalculoLimitesRun::unratedAdmitted(const QString& grupo) {
    core::Query q =
        limits::prepared(QStringLiteral("SELECT ld.Incluye_Sin_Clasif ") + limits::kLimitsOfGroup +
                         QStringLiteral(" AND ld.Codigo_RTPR = :Codigo ORDER BY l.Codigo_Limite"));
    q.bindDate(QStringLiteral(":Fecha"), in.dFecha_Cierre);
    q.bind(QStringLiteral(":Proceso"), in.sProceso.trimmed());
    q.bind(QStringLiteral(":Codigo"), grupo);
    q.exec();
    while (q.next()) {
        if (q.asString(0).trimmed() == QLatin1String("S"))
            return true;
    }
    return false;
}

bool TCalculoLimitesRun::issuerNode(Candidate& c) {
    const QString tipoClasifEmisor = c.row.asString(QStringLiteral("TIPOCLASIF_EMISOR")).trimmed();
    const QString operacionEmisor = c.row.asString(QStringLiteral("OPERACION_EMISOR")).trimmed();
    const double nodoEmisor = c.row.asDouble(QStringLiteral("NODO_EMISOR"));
    if (tipoClasifEmisor.isEmpty() || operacionEmisor.isEmpty() || nodoEmisor == 0)
        return true;
    TdmComunInversiones& inv = DM_ComunInversiones();
    double nodo = 0;
    inv.Pertenece_Clasificacion(QStringLiteral("EMISOR"), c.emisor, tipoClasifEmisor,
                                inv.Nodos_Hijos(tipoClasifEmisor, nodoEmisor), operacionEmisor, nodo);
    return nodo != 0;
}

// The node the ticker must sit in, and the one it must not.
bool TCalculoLimitesRun::tickerNodes(Candidate& c) {
    TdmComunInversiones& inv = DM_ComunInversiones();
    const QString codigoObjeto = c.row.asString(QStringLiteral("CODIGO_OBJETO")).trimmed();
    const double nodoIncluye = c.row.asDouble(QStringLiteral("NODO"));
    if (!codigoObjeto.isEmpty() && nodoIncluye != 0) {
        double nodo = 0;
        inv.Determina_Nodo_Clasificacion(c.objeto, c.nemotecnico, codigoObjeto, nodo);
        if (nodo != nodoIncluye)
            return false;
    }
    const QString codigoExcluye = c.row.asString(QStringLiteral("COD_OBJ_EXCLUYE")).trimmed();
    const double nodoExcluye = c.row.asDouble(QStringLiteral("NODO_EXCLUYE"));
    if (!codigoExcluye.isEmpty() && nodoExcluye != 0) {
        double nodo = 0;
        inv.Determina_Nodo_Clasificacion(c.objeto, c.nemotecnico, codigoExcluye, nodo);
        if (nodo == nodoExcluye)
            return false;
    }
    return true;
}

bool TCalculoLimitesRun::investmentMotive(Candidate& c) {
    const core::Query& row = c.row;
    if (row.isNull(QStringLiteral("OPERADOR_MOTIVO")) || row.isNull(QStringLiteral("MOTIVO_INV")))
        return true;
    const QString operador = row.asString(QStringLiteral("OPERADOR_MOTIVO")).trimmed();
    const QString motivo = row.asString(QStringLiteral("MOTIVO")).trimmed();
    const QString requerido = row.asString(QStringLiteral("MOTIVO_INV"));
    if (operador == QLatin1String("="))
        return motivo == requerido.trimmed();
    if (operador != QLatin1String("IN"))
        return true;
    StringArray200 values;
    DM_Comun().Separa_Campos_String(QLatin1Char(','), QChar(64), requerido, values);
    for (int i = 0; i < 199 && !values[static_cast<size_t>(i)].isEmpty(); ++i) {
        if (values[static_cast<size_t>(i)].trimmed() == motivo)
            return true;
    }
    return false;
}

bool TCalculoLimitesRun::debtGuaranteeRatio(Candidate& c) {
    const core::Query& row = c.row;
    if (row.isNull(QStringLiteral("PORCENTAJE_MAX")) || row.isNull(QStringLiteral("BASE_RELACION")) ||
        row.asString(QStringLiteral("BASE_RELACION")).trimmed() != QLatin1String("RELDEUGAR")) {
        return true;
    }
    const TDateTime limite =
        limits::debtLimitDate(row.asDate(QStringLiteral("FECHA_EMISION")), c.meses.value(c.instrumento));
    const bool nominal = c.fecha < limite;
    double porcentaje = 0;
    bool ok = false;
    TDM_Rutinas_CalculoLimites(stamp).Determina_Relacion_Deuda_Garantia(
        c.fecha, row.asString(QStringLiteral("EMPRESA")), row.asString(QStringLiteral("TRANSACCION")),
        row.asString(QStringLiteral("FOLIO_INTERNO")), row.asDouble(QStringLiteral("ITEM_OMD")), nominal,
        row.asDouble(QStringLiteral("VALOR_NOMINAL")), porcentaje, sModulo_Error, sString_Error, ok);
    Result = ok;
    if (!ok) {
        error(sModulo_Error, sString_Error);
        return false;
    }
    return row.asDouble(QStringLiteral("PORCENTAJE_MAX")) >= porcentaje;
}

bool TCalculoLimitesRun::eligibility(Candidate& c) {
    if (!in.bValida_No_Elegible ||
        c.row.asString(QStringLiteral("INCLUYE_NO_ELEGIBLES")).trimmed() == QLatin1String("S"))
        return true;
    return !DM_Ayuda_Clasificacion()
                .Clasificacion_Objeto(c.objeto, c.nemotecnico, in.sClasif_Elegible)
                .contains(QStringLiteral("NE"));
}

// The payer stands for the issuer when it is another.
bool TCalculoLimitesRun::effectiveIssuer(Candidate& c) {
    c.emisorEfectivo = c.emisor;
    QString pagador;
    bool found = false;
    DM_FuncionesMemory().Emisor_Pagador_Mem(c.emisor, c.instrumento, pagador, found, c.fecha);
    Result = found;
    if (!pagador.trimmed().isEmpty() && pagador.trimmed() != c.emisor)
        c.emisorEfectivo = pagador.trimmed();
    return true;
}

// A missing group or class is told, but the position stays.
bool TCalculoLimitesRun::issuerGroupAndClass(Candidate& c) {
    {
        core::Query q = limits::prepared(
            QStringLiteral("SELECT Grupo_Emisor FROM YQ_FIN_ESTADO_EMI WHERE Emisor = :Emisor AND "
                           "Fecha_Desde = (SELECT MAX(v.Fecha_Desde)"
                           " FROM YQ_FIN_ESTADO_EMI v WHERE v.Emisor = :Emisor AND v.Fecha_Desde <= :Fecha"
                           " AND (v.Fecha_Hasta IS NULL OR v.Fecha_Hasta >= :Fecha))"));
        q.bind(QStringLiteral(":Emisor"), c.emisorEfectivo);
        q.bindDate(QStringLiteral(":Fecha"), c.fecha);
        q.exec();
        sGrupo_Emisor = q.next() ? q.asString(0).trimmed() : QString();
    }
    if (bImplica_Emigrupo && sGrupo_Emisor.isEmpty()) {
        error(QStringLiteral("Clasif.Grupo Emisor"),
              QStringLiteral(" No existe clasif. de grupo para emisor: ") + c.emisor +
                  QStringLiteral(" Instrumento: ") + c.instrumento + QStringLiteral(" Serie: ") + c.serie,
              c.emisor);
    }
    c.grupoClasif = 0;
    if (bImplica_EmiClasif) {
        DM_ComunInversiones().Determina_Nodo_Clasificacion(QStringLiteral("EMISOR"), c.emisor,
                                                           sTipoClasif_Emisor, c.grupoClasif);
        if (c.grupoClasif == 0) {
            error(QStringLiteral("Clasif. Emisor "), QStringLiteral(" No Existe Clasif. para emisor: ") +
                                                         c.emisor + QStringLiteral(" Clasificación: ") +
                                                         sTipoClasif_Emisor);
        }
    }
    return true;
}

bool TCalculoLimitesRun::reportCurrency(Candidate& c) {
    c.rate = 1;
    const QString informe = c.row.asString(QStringLiteral("MONEDA_INFORME")).trimmed();
    if (in.sMoneda_Nacional.trimmed() == informe)
        return true;
    if (DM_FuncionesMemory().leer_valor_cambio2_Mem(informe, in.sMoneda_Nacional.trimmed(),
                                                    QStringLiteral("BC"), c.fecha, c.rate)) {
        return true;
    }
    error(QStringLiteral("Proceso Limite"), QStringLiteral("No se encontro Tipo Cambio, Fecha - Moneda ") +
                                                core::DateToStr(c.fecha) + QStringLiteral(" - ") + informe);
    return false;
}

// The admitted row as a position, its values in the report currency.
void TCalculoLimitesRun::appendPosition(const Candidate& c) {
    const core::Query& q = c.row;
    T_TmpDatos.append();
    auto text = [&](const char* field, const QString& value) {
        T_TmpDatos.field(QString::fromLatin1(field)).setAsString(value);
    };
    auto number = [&](const char* field, double value) {
        T_TmpDatos.field(QString::fromLatin1(field)).setAsFloat(value);
    };
    for (const char* f :
         {"Empresa", "Cartera", "Transaccion", "Folio_interno", "Nemotecnico", "Instrumento", "Tipo_Instrum",
          "Serie", "Moneda_Instrum", "Motivo", "CREDENCIAL_DEUDOR", "NOMBRE_DEUDOR", "Id_Credito"}) {
        text(f, q.asString(QString::fromLatin1(f)));
    }
    for (const char* f : {"Item_OMD", "Duration", "Valor_Nominal", "Saldo_Insoluto", "Presencia_Bursatil"}) {
        number(f, q.asDouble(QString::fromLatin1(f)));
    }
    text("Emisor_Original", q.asString(QStringLiteral("EMISOR")));
    text("Emisor", c.emisorEfectivo);
    number("Valor_Final_svs_mc", q.asDouble(QStringLiteral("VALOR_FINAL_SVS_MC")) * c.rate);
    number("Valor_Pte_mc_Cpa", q.asDouble(QStringLiteral("VALOR_PTE_MC_CPA")) * c.rate);
    number("Valor_Pte_mc_Mdo", q.asDouble(QStringLiteral("VALOR_PTE_MC_MDO")) * c.rate);
    number("Valor_Pte_mc_Mix", q.asDouble(QStringLiteral("VALOR_PTE_MC_MIX")) * c.rate);
    text("Clasif_Riesgo", c.rating);
    text("Codigo_RTPR", c.group.codigo);
    text("Grupo_Emisor", sGrupo_Emisor);
    text("Tipo_Clasif", sTipoClasif_Emisor);
    number("Grupo_Clasif", c.grupoClasif);
    for (const char* f : {"Fecha_Operacion", "Fecha_Emision", "Fecha_Vcto"}) {
        if (!q.isNull(QString::fromLatin1(f)))
            T_TmpDatos.field(QString::fromLatin1(f)).setAsDate(q.asDate(QString::fromLatin1(f)));
    }
    T_TmpDatos.post();
}
