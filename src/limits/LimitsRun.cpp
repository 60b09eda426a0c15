#include "limits/LimitsRun.h"

#include "caches/DM_FuncionesMemory.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "limits/LimitEngine.h"
#include "limits/LimitQueries.h"
#include "limits/TDM_Rutinas_CalculoLimites.h"
#include "core/Ui.h"
#include "session/DM_Variables_Menu.h"
#include "session/DM_Comun.h"
#include "session/common/GeneralRoutines.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Clasificacion.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/lookups/DM_Paises.h"

using core::FieldType;

namespace limits {

void definePositions(core::MemTable& t) {
    t.setName(QStringLiteral("T_TmpDatos"));
    const std::tuple<const char*, FieldType, int> fields[] = {
        {"Empresa", FieldType::String, 10},          {"Cartera", FieldType::String, 10},
        {"Transaccion", FieldType::String, 10},      {"Folio_interno", FieldType::String, 15},
        {"Item_OMD", FieldType::Float, 0},           {"Nemotecnico", FieldType::String, 30},
        {"Emisor_Original", FieldType::String, 10},  {"Emisor", FieldType::String, 10},
        {"Instrumento", FieldType::String, 10},      {"Tipo_Instrum", FieldType::String, 10},
        {"Serie", FieldType::String, 30},            {"Valor_Nominal", FieldType::Float, 0},
        {"Saldo_Insoluto", FieldType::Float, 0},     {"Monto_Inscrito", FieldType::Float, 0},
        {"Valor_Final_svs_mc", FieldType::Float, 0}, {"Valor_Pte_mc_Cpa", FieldType::Float, 0},
        {"Valor_Pte_mc_Mdo", FieldType::Float, 0},   {"Valor_Pte_mc_Mix", FieldType::Float, 0},
        {"Clasif_Riesgo", FieldType::String, 10},    {"Moneda_Instrum", FieldType::String, 15},
        {"Codigo_RTPR", FieldType::String, 10},      {"Grupo_Emisor", FieldType::String, 10},
        {"Series_Inscritas", FieldType::String, 60}, {"Presencia_Bursatil", FieldType::Float, 0},
        {"Motivo", FieldType::String, 10},           {"Duration", FieldType::Float, 0},
        {"Fecha_Operacion", FieldType::Date, 0},     {"Fecha_Emision", FieldType::Date, 0},
        {"Fecha_Vcto", FieldType::Date, 0},          {"Tipo_Clasif", FieldType::String, 10},
        {"Grupo_Clasif", FieldType::Float, 0},       {"CREDENCIAL_DEUDOR", FieldType::String, 20},
        {"NOMBRE_DEUDOR", FieldType::String, 60},    {"Tipo_Grupo", FieldType::String, 10},
        {"Id_Credito", FieldType::String, 30}};
    for (const auto& [name, type, size] : fields) t.addField(QString::fromLatin1(name), type, size);
}

void defineOutcome(core::MemTable& t) {
    t.setName(QStringLiteral("T_TmpLimites"));
    for (const auto& [name, type, size] : std::initializer_list<std::tuple<const char*, core::FieldType, int>>{
             {"Cartera", core::FieldType::String, 10},           {"Codigo_Limite", core::FieldType::String, 30},
             {"Tipo_Limite", core::FieldType::String, 10},       {"Emisor", core::FieldType::String, 10},
             {"Instrumento", core::FieldType::String, 10},       {"Nemotecnico", core::FieldType::String, 30},
             {"Moneda_Instrum", core::FieldType::String, 15},    {"Grupo_Emisor", core::FieldType::String, 10},
             {"Porcentaje_Min", core::FieldType::Float, 0},      {"Porcentaje", core::FieldType::Float, 0},
             {"Valor_Pte_Cartera", core::FieldType::Float, 0},   {"Minimo_Permitido", core::FieldType::Float, 0},
             {"Maximo_Permitido", core::FieldType::Float, 0},    {"Margen", core::FieldType::Float, 0},
             {"Matriz", core::FieldType::String, 10},            {"Series_Inscritas", core::FieldType::String, 60},
             {"Tipo_Clasif", core::FieldType::String, 10},       {"Grupo_Clasif", core::FieldType::Float, 0},
             {"CREDENCIAL_DEUDOR", core::FieldType::String, 20}, {"NOMBRE_DEUDOR", core::FieldType::String, 60},
             {"Id_Credito", core::FieldType::String, 30}}) {
        t.addField(QString::fromLatin1(name), type, size);
    }
}

void defineCountedPositions(core::MemTable& t) {
    t.setName(QStringLiteral("T_TmpDatosLimite"));
    for (const auto& [name, type, size] : std::initializer_list<std::tuple<const char*, core::FieldType, int>>{
             {"Empresa", core::FieldType::String, 10},         {"Cartera", core::FieldType::String, 10},
             {"Transaccion", core::FieldType::String, 10},     {"Folio_interno", core::FieldType::String, 15},
             {"Item_OMD", core::FieldType::Float, 0},          {"Nemotecnico", core::FieldType::String, 30},
             {"Emisor", core::FieldType::String, 10},          {"Instrumento", core::FieldType::String, 10},
             {"Serie", core::FieldType::String, 30},           {"Valor_Nominal", core::FieldType::Float, 0},
             {"Saldo_Insoluto", core::FieldType::Float, 0},    {"Monto_Inscrito", core::FieldType::Float, 0},
             {"Valor_Pte_mc_Cpa", core::FieldType::Float, 0},  {"Clasif_Riesgo", core::FieldType::String, 10},
             {"Moneda_Instrum", core::FieldType::String, 15},  {"Codigo_Limite", core::FieldType::String, 30},
             {"Codigo_RTPR", core::FieldType::String, 10},     {"Grupo_Emisor", core::FieldType::String, 10},
             {"Matriz", core::FieldType::String, 10},          {"Series_Inscritas", core::FieldType::String, 60},
             {"Clasif_Limite", core::FieldType::String, 10},   {"Tipo_Clasif", core::FieldType::String, 10},
             {"Grupo_Clasif", core::FieldType::Float, 0}}) {
        t.addField(QString::fromLatin1(name), type, size);
    }

}

}  // namespace limits

using limits::Combination;
using limits::Group;
using limits::RunOutcome;

namespace {

using limits::kLimitInForce;

core::Query query(const QString& sql) { return limits::prepared(sql); }

using limits::kLimitsOfGroup;

bool blank(const QString& s) { return s.trimmed().isEmpty(); }

}  // namespace

TDateTime limits::debtLimitDate(TDateTime emision, int months) {
    const QDate issue = core::ToQDate(emision);
    if (!issue.isValid()) return 0;
    int month = issue.month() + months;
    int year = issue.year();
    if (month > 12) {
        month -= 12;
        ++year;
    }
    const QDate first(year, month, 1);
    if (!first.isValid()) return 0;
    return core::FromQDate(QDate(year, month, qMin(issue.day(), first.daysInMonth())));
}


TCalculoLimitesRun::TCalculoLimitesRun() {
    limits::definePositions(T_TmpDatos);
    limits::defineOutcome(T_TmpLimites);
    limits::defineCountedPositions(T_TmpDatosLimite);
}

bool TCalculoLimitesRun::stop() {
    if (!stopped_ && cancelled) stopped_ = cancelled();
    return stopped_;
}

void TCalculoLimitesRun::error(const QString& modulo, const QString& texto, const QString& emisor) {
    if (Inserta_Errores) Inserta_Errores(modulo, texto, emisor);
}

void TCalculoLimitesRun::refuse(const QString& message) {
    core::ui().error(caption, message);
    refused_ = true;
}

bool TCalculoLimitesRun::hasLimitsInForce() {
    core::Query q = query(QStringLiteral(
        "SELECT 1 FROM YQ_SUP_251_LIM a INNER JOIN YQ_SUP_251_LIM_DET b ON b.Proceso = a.Proceso"
        " AND b.Codigo_Limite = a.Codigo_Limite AND b.Fecha_Desde = a.Fecha_Desde WHERE a.Proceso = :Proceso"
        " AND a.Fecha_Desde <= :Fecha AND (a.Fecha_Hasta IS NULL OR a.Fecha_Hasta >= :Fecha)"));
    q.bind(QStringLiteral(":Proceso"), in.sProceso);
    q.bindDate(QStringLiteral(":Fecha"), in.dFecha_Cierre);
    q.exec();
    return q.next();
}

void TCalculoLimitesRun::loadSensitivities() {
    core::Query q = query(QStringLiteral(
        "SELECT SUM(a.Valor_Valuacion_MC) as Valor_Valuacion_MC, a.PROCESO as PROCESO, c.Moneda_Cartera as Moneda_Informe"
        " FROM YQ_RES_SENSIBILIZACION a, YQ_FIN_CARTERAS c WHERE a.Fecha_Cierre = :Fecha"
        " AND a.PROCESO in (select distinct b.CODIGO_PORCENTAJE from YQ_SUP_251_LIM b) AND a.Cartera = c.Cod_Cartera"
        " AND a.Transaccion NOT IN (SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC WHERE Implicancia = 'PACTO')"
        " Group By a.PROCESO, c.Moneda_Cartera"));
    q.bindDate(QStringLiteral(":Fecha"), in.dFecha_Cierre);
    q.exec();
    while (q.next()) {
        const QString moneda = q.asString(2).trimmed();
        double rate = 1;
        if (moneda != data.sMoneda_Nacional &&
            !DM_FuncionesMemory().leer_valor_cambio2_Mem(moneda, data.sMoneda_Nacional, QStringLiteral("BC"),
                                                         in.dFecha_Cierre, rate)) {
            error(QStringLiteral("Proceso Limite"), QStringLiteral("No se encontro Tipo Cambio, Fecha - Moneda ") +
                                                         core::DateToStr(in.dFecha_Cierre) + QStringLiteral(" - ") + moneda);
            continue;
        }
        data.Reg_Otra_Valuacion.append(limits::KeyTotal(q.asString(1).trimmed(), {}, {}, 0, q.asDouble(0) * rate));
    }
}

RunOutcome TCalculoLimitesRun::run() {
    stopped_ = false;
    refused_ = false;
    bCerrarForm = false;
    T_TmpDatos.clear();
    T_TmpLimites.clear();
    T_TmpDatosLimite.clear();
    data.clear();
    RunOutcome outcome = RunOutcome::Failed;
    try {
        stamp.fechaCreacion = DM_Comun().fecha_hora_Servidor();
        limits::purgeRun(stamp.pid);
        limits::purgeStale(stamp.fechaCreacion);
        if (progress) progress(1, 0, 0, QStringLiteral("Validando si existe definición de limites a la fecha ..."));
        if (!hasLimitsInForce()) {
            if (progress) progress(1, 0, 0, QString());
            refuse(QStringLiteral(" No existe Definición de Límites para Datos Ingresados"));
            return RunOutcome::Refused;
        }
        TDM_FuncionesMemory& mem = DM_FuncionesMemory();
        const TDateTime fecha = in.dFecha_Cierre;
        const std::pair<const char*, std::function<void()>> loads[] = {
            {"Cargando Valores de Cambio ...",
             [&] {
                 // An earlier run of the session may have read this date's values before a correction.
                 mem.forgetExchangeValues();
                 mem.Carga_Valores_de_Cambio_Mem(QString(), fecha, fecha);
             }},
            {"Cargando Emisor / Pagador ...", [&] { mem.Carga_Emisor_Pagador_Mem(fecha); }},
            {"Cargando Nro Clasificación Riesgo ...", [&] { mem.Carga_Nro_Clasif_Riesgo(); }},
            {"Cargando Valores Clasificación Riesgo ...", [&] { mem.Carga_Valores_Clasif_Riesgo_Mem(fecha); }},
            {"Cargando Redondeo Moneda ...", [&] { mem.Carga_Valores_Redondeo_Monedas_Mem(fecha); }},
            {"Cargando Valores UF ...", [&] { mem.Carga_UF_Mem(fecha); }}};
        for (const auto& [label, load] : loads) {
            if (progress) progress(1, 0, 0, QString::fromUtf8(label));
            load();
        }
        limits::LimitEngine engine(*this);
        if (progress) progress(1, 0, 0, QStringLiteral("Cargando Series Vigentes ..."));
        engine.Carga_Serie_Vigentes();
        if (progress) progress(1, 0, 0, QStringLiteral("Prepara datos cálculo ..."));
        bool resultado = true;
        Prepara_DatoCalculo(QStringLiteral("X"), resultado);
        if (!resultado) {
            outcome = refused_ ? RunOutcome::Refused : RunOutcome::Failed;
        } else {
            if (bSensibilizacion) loadSensitivities();
            sEstrategia.clear();
            DM_Comun().Busca_param_proceso(DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("DUOMDRF01"), sEstrategia);
            engine.applyLimits();
            limits::purgeRun(stamp.pid);
            limits::purgeStale(DM_Comun().fecha_hora_Servidor());
            if (!stopped_) return RunOutcome::Done;
            outcome = RunOutcome::Cancelled;
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        outcome = RunOutcome::Failed;
    }
    // Nothing of a run that did not end stays behind.
    T_TmpDatos.clear();
    T_TmpLimites.clear();
    T_TmpDatosLimite.clear();
    try {
        limits::purgeRun(stamp.pid);
    } catch (const core::DbError&) {
        // What is left is purged as stale by a later run.
    }
    return outcome;
}

void TCalculoLimitesRun::llenar_T_TmpDatos(bool& bResultado) {
    bResultado = true;
    try {
        QList<Group> groups;
        {
            core::Query q = query(QStringLiteral(
                "SELECT DISTINCT r.Codigo_RTPR, r.Nacion, r.Fecha_Desde, r.Tipo_Grupo FROM YQ_SUP_251_RTPR r"
                " WHERE r.Fecha_Desde = (SELECT MAX(v.Fecha_Desde) FROM YQ_SUP_251_RTPR v"
                " WHERE v.Codigo_RTPR = r.Codigo_RTPR AND v.Fecha_Desde <= :Fecha"
                " AND (v.Fecha_Hasta IS NULL OR v.Fecha_Hasta >= :Fecha))"
                " AND r.Codigo_RTPR IN (SELECT ld.Codigo_RTPR ") + kLimitsOfGroup + QStringLiteral(") ORDER BY r.Codigo_RTPR"));
            q.bindDate(QStringLiteral(":Fecha"), in.dFecha_Cierre);
            q.bind(QStringLiteral(":Proceso"), in.sProceso.trimmed());
            q.exec();
            while (q.next()) groups.append({q.asString(0), q.asString(1).trimmed(), q.asString(3).trimmed(), q.asDate(2)});
        }
        int ordinal = 0;
        for (const Group& group : groups) {
            if (stop()) break;
            ++ordinal;
            if (progress) progress(1, ordinal, static_cast<int>(groups.size()), QStringLiteral("Obteniendo Grupo: ") + group.codigo);

            // The group's filter combinations; a blank value and a null one are the same filter.
            QList<Combination> combinations;
            {
                core::Query q = query(QStringLiteral(
                    "SELECT DISTINCT Origen_Posicion, CLASIFICADORA_EMISOR, CLASIF_RIESGO_EMISOR, OPERAC_CLASIF_EMISOR,"
                    " CLASIF_RIESGO, OPERACION FROM YQ_SUP_251_RTPR_DET WHERE CODIGO_RTPR = :Codigo AND Fecha_Desde = :Desde"));
                q.bind(QStringLiteral(":Codigo"), group.codigo);
                q.bindDate(QStringLiteral(":Desde"), group.fechaDesde);
                q.exec();
                while (q.next()) {
                    const Combination c{q.asString(0).trimmed(), q.asString(1).trimmed(), q.asString(2).trimmed(),
                                        q.asString(3).trimmed(), q.asString(4).trimmed(), q.asString(5).trimmed()};
                    const bool known = std::any_of(combinations.begin(), combinations.end(), [&c](const Combination& o) {
                        return o.origenPosicion == c.origenPosicion && o.clasificadoraEmisor == c.clasificadoraEmisor &&
                               o.clasifRiesgoEmisor == c.clasifRiesgoEmisor &&
                               o.operacClasifEmisor == c.operacClasifEmisor && o.clasifRiesgo == c.clasifRiesgo &&
                               o.operacion == c.operacion;
                    });
                    if (!known) combinations.append(c);
                }
            }
            for (const Combination& c : combinations) {
                if (stop()) break;
                QString sql = QStringLiteral("SELECT Instrumento, MESES FROM YQ_SUP_251_RTPR_DET WHERE CODIGO_RTPR = :Codigo"
                                             " AND Fecha_Desde = :Desde");
                core::Params params;
                const std::pair<const char*, QString> filters[] = {
                    {"Origen_Posicion", c.origenPosicion},         {"CLASIFICADORA_EMISOR", c.clasificadoraEmisor},
                    {"CLASIF_RIESGO_EMISOR", c.clasifRiesgoEmisor}, {"OPERAC_CLASIF_EMISOR", c.operacClasifEmisor},
                    {"CLASIF_RIESGO", c.clasifRiesgo},             {"OPERACION", c.operacion}};
                for (const auto& [column, value] : filters) {
                    const QString name = QString::fromLatin1(column);
                    if (value.isEmpty()) {
                        sql += QStringLiteral(" AND (%1 IS NULL OR TRIM(%1) = '')").arg(name);
                    } else {
                        sql += QStringLiteral(" AND %1 = :%1").arg(name);
                        params.append({QLatin1Char(':') + name, value});
                    }
                }
                QStringList instruments{QStringLiteral(" ")};
                QHash<QString, int> meses;
                {
                    core::Query q = query(sql);
                    q.bind(QStringLiteral(":Codigo"), group.codigo);
                    q.bindDate(QStringLiteral(":Desde"), group.fechaDesde);
                    q.bindAll(params);
                    q.exec();
                    while (q.next()) {
                        instruments << q.asString(0);
                        meses.insert(q.asString(0).trimmed(), q.asInt(1));
                    }
                }
                bImplica_Emision = bImplica_Emigrupo = bImplica_EmiClasif = false;
                if (instruments.size() == 1) continue;
                sTipoClasif_Emisor.clear();
                core::Query q = query(QStringLiteral("SELECT l.Moneda, l.Codigo_Porcentaje, l.Suma_Inversion, l.TipoClasif_Emisor ") +
                                      kLimitsOfGroup + QStringLiteral(" AND ld.Codigo_RTPR = :Codigo ORDER BY l.Codigo_Limite"));
                q.bindDate(QStringLiteral(":Fecha"), in.dFecha_Cierre);
                q.bind(QStringLiteral(":Proceso"), in.sProceso.trimmed());
                q.bind(QStringLiteral(":Codigo"), group.codigo);
                q.exec();
                bool first = true;
                bool clasif = false;
                while (q.next()) {
                    if (first && blank(in.sMoneda_Nacional) && !q.isNull(0)) in.sMoneda_Nacional = q.asString(0).trimmed();
                    first = false;
                    if (q.asString(1).trimmed() == QLatin1String("EMISION")) bImplica_Emision = true;
                    if (q.asString(2).trimmed() == QLatin1String("EMIGRUPO")) bImplica_Emigrupo = true;
                    if (!clasif && q.asString(2).trimmed() == QLatin1String("EMICLASIF")) {
                        clasif = true;
                        sTipoClasif_Emisor = q.asString(3).trimmed();
                        bImplica_EmiClasif = !q.isNull(3);
                    }
                }
                q.finish();
                if (!Seleccion_RTPT(instruments, group, c, meses)) {
                    bResultado = false;
                    return;
                }
            }
        }
        if (progress) progress(1, 0, 1, QStringLiteral(" "));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        bResultado = false;
    }
}

bool TCalculoLimitesRun::Seleccion_RTPT(const QStringList& sString_Instrumento, const Group& group,
                                        const Combination& combination, const QHash<QString, int>& meses) {
    limits::clearForGroup(stamp.pid, DM_Comun().fecha_hora_Servidor());
    TDM_Rutinas_CalculoLimites rutinas(stamp);
    bool built = false;
    if (in.sNorma == QLatin1String("11052")) {
        built = rutinas.Genera_Tabla_11052(in.carteras, in.empresas, in.dFecha_Cierre, in.dFecha_Cierre_Anterior,
                                           in.dFecha_Inicio_Cierre_Anterior, in.sTipo_Conversion, in.sMoneda_Conversion,
                                           in.sMoneda_Nacional, group.codigo);
    } else if (in.sNorma == QLatin1String("1041")) {
        built = rutinas.Genera_Tabla_1041(in.carteras, in.empresas, in.dFecha_Cierre, in.dFecha_Cierre_Anterior,
                                          in.dFecha_Inicio_Cierre_Anterior, in.sTipo_Conversion, in.sMoneda_Conversion,
                                          in.sMoneda_Nacional, group.codigo);
    } else if (group.tipoGrupo == QLatin1String("TRANSACCIO")) {
        bool converted = true;
        built = rutinas.Genera_Tabla_con_Transacciones(in.carteras, in.empresas, in.dFecha_Cierre, group.codigo,
                                                        sModulo_Error, sString_Error, converted);
        if (built && !converted) error(sModulo_Error, sString_Error);
    } else {
        built = rutinas.Genera_Tabla_Stock(in.carteras, in.empresas, in.dFecha_Cierre, group.codigo,
                                           combination.origenPosicion);
    }
    if (!built) return false;

    QString sql = QStringLiteral("SELECT * FROM YQ_TEMP_LIMITE WHERE PID = :PID");
    core::InList list = core::makeInList(QStringLiteral("ins"), sString_Instrumento);
    if (group.tipoGrupo != QLatin1String("TRANSACCIO")) sql += QStringLiteral(" AND INSTRUMENTO IN ") + list.sql;
    int total = 0;
    {
        core::Query count = query(QStringLiteral("SELECT COUNT(*) FROM (") + sql + QStringLiteral(") x"));
        count.bind(QStringLiteral(":PID"), stamp.pid);
        if (group.tipoGrupo != QLatin1String("TRANSACCIO")) count.bindAll(list.params);
        count.exec();
        if (count.next()) total = count.asInt(0);
    }
    core::Query q = query(sql + QStringLiteral(" ORDER BY FOLIO_INTERNO, ITEM_OMD, TRANSACCION"));
    q.bind(QStringLiteral(":PID"), stamp.pid);
    if (group.tipoGrupo != QLatin1String("TRANSACCIO")) q.bindAll(list.params);
    q.exec();
    int position = 0;
    while (q.next()) {
        if (stop()) break;
        ++position;
        if (progress) progress(2, position, total, QStringLiteral("Cargando Grupo: ") + group.codigo);
        admitPosition(q, group, combination, meses);
    }
    q.finish();
    if (progress) progress(2, 0, 0, QStringLiteral(" "));
    return true;
}
