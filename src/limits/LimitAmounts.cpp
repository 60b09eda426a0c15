// Which positions of a group a limit counts, with which amount, and where the amount is summed.

#include <QCoreApplication>

#include "caches/DM_FuncionesMemory.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "limits/LimitEngine.h"
#include "limits/LimitQueries.h"
#include "limits/LimitsRun.h"
#include "limits/TDM_Rutinas_CalculoLimites.h"
#include "records/ValuationRecords.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/lookups/DM_Carteras.h"
#include "session/lookups/DM_Codigos_generales.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/lookups/DM_Paises.h"

namespace limits {

namespace {

bool compare(const QString& op, double x, double y) {
    static const QStringList known{QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
                                   QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    if (!known.contains(op)) return true;  // an operator nobody knows lets the position pass
    return DM_Comun().Aplica_Operacion_lim(op, x, y);
}

}  // namespace

void LimitEngine::addTo(QList<KeyTotal>& list, const QString& key, double amount) {
    for (KeyTotal& e : list) {
        if (e.key == key) {
            e.valor += amount;
            return;
        }
    }
}

// A list of a limit (its portfolios, or a group's tickers), read once per run; empty: no restriction.
const QStringList& LimitEngine::listOf(QHash<QString, QStringList>& cache, const QString& key, const QString& sql,
                                       const LimitDef& limit, const QString& rtpr) {
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    QStringList list;
    core::Query q = prepared(sql);
    q.bind(QStringLiteral(":Proceso"), limit.proceso);
    q.bind(QStringLiteral(":Codigo"), limit.codigo);
    q.bindDate(QStringLiteral(":Fecha"), limit.fechaDesde);
    if (!rtpr.isNull()) q.bind(QStringLiteral(":Rtpr"), rtpr);
    q.exec();
    while (q.next()) list << q.asString(0).trimmed();
    return *cache.insert(key, list);
}

bool LimitEngine::inPortfolioList(const LimitDef& limit, const QString& cartera) {
    const QStringList& list =
        listOf(portfolioLists_, limit.codigo,
               QStringLiteral("SELECT Cartera FROM YQ_SUP_251_LIM_CARTERA WHERE Proceso = :Proceso"
                              " AND Codigo_Limite = :Codigo AND Fecha_Desde = :Fecha"),
               limit);
    return list.isEmpty() || list.contains(cartera);
}

bool LimitEngine::inTickerList(const LimitDef& limit, const QString& rtpr, const QString& nemotecnico) {
    const QStringList& list =
        listOf(tickerLists_, limit.codigo + QLatin1Char('\x1f') + rtpr,
               QStringLiteral("SELECT Codigo_Nemotecnico FROM YQ_SUP_251_LIM_NEMO WHERE Proceso = :Proceso"
                              " AND Codigo_Limite = :Codigo AND Fecha_Desde = :Fecha AND Codigo_RTPR = :Rtpr"),
               limit, rtpr);
    return list.isEmpty() || list.contains(nemotecnico);
}

bool LimitEngine::meetsConditions(const LimitDef& limit, const LimitDetail& detail, int row) {
    const core::MemTable& p = run_.T_TmpDatos;
    auto text = [&](const char* f) { return p.at(row, QString::fromLatin1(f)).asString().trimmed(); };
    const QString emisor = text("Emisor");
    const QString instrumento = text("Instrumento");
    const QString serie = text("Serie");
    const QString nemotecnico = text("Nemotecnico");
    const QString cartera = text("Cartera");
    const QString tipo = text("Tipo_Instrum");
    TdmComunInversiones& inv = DM_ComunInversiones();

    // Portfolio: its node in the limit's classification, else the limit's portfolio list.
    bool nodeMatched = false;
    if (!limit.clasifCartera.isEmpty() && limit.nodo != 0) {
        double nodo = 0;
        inv.Determina_Nodo_Clasificacion(QStringLiteral("CARTERA"), cartera, limit.clasifCartera, nodo);
        if (nodo == 0 || nodo != limit.nodo) return false;
        nodeMatched = true;
    }
    if (!nodeMatched && !inPortfolioList(limit, cartera)) return false;
    if (!inTickerList(limit, detail.codigoRtpr, nemotecnico)) return false;

    if (!detail.estrategia.isEmpty()) {
        TDM_Rutinas_CalculoLimites rutinas(run_.stamp);
        const QString estrategia =
            tipo == QLatin1String("R")
                ? rutinas.Busca_Estrategia_RV(text("Empresa"), QStringLiteral("CRV"), cartera, nemotecnico,
                                              run_.sEstrategia, fecha_)
                : rutinas.Busca_Estrategia(text("Empresa"), text("Transaccion"), text("Folio_interno"),
                                           run_.sEstrategia, fecha_);
        if (estrategia.trimmed() != detail.estrategia) return false;
    }

    if (!detail.nacion.isEmpty()) {
        const double item = DM_Identidad_Direccion().default_direccion(emisor, fecha_);
        const QString geo = DM_Identidad_Direccion().Codigo_Geo_IdDir(emisor, item);
        const QString pais = DM_Paises().Pais_Para_CodGeo(geo).trimmed();
        if (pais.isEmpty()) {
            run_.error(QStringLiteral("Dirección, Pais Emisor :"),
                       QStringLiteral(" Error en dirección(") + QString::number(item) + QStringLiteral("), Emisor: ") +
                           emisor + QStringLiteral(".") + QStringLiteral(" No se Encuentra país para Dirección. "));
            return false;
        }
        const QString nacion = DM_Paises().Nacion_Pais(pais).trimmed();
        if (nacion.isEmpty()) {
            run_.error(QStringLiteral(" Nación Pais :"), QStringLiteral(" Error en Definición de Nación para Pais : ") +
                                                             pais + QStringLiteral(" Emisor : ") + emisor);
            return false;
        }
        if (nacion != detail.nacion) return false;
    }

    if (!detail.sinPresBursatil.isEmpty() && detail.sinPresBursatil != QLatin1String("N") &&
        p.at(row, QStringLiteral("Presencia_Bursatil")).asFloat() > 0) {
        return false;
    }

    if (!detail.clasif251.isEmpty() && detail.nodo != 0) {
        double nodo = 0;
        inv.Determina_Nodo_Clasificacion(tipo == QLatin1String("R") ? QStringLiteral("NEMRVAR") : QStringLiteral("NEMOTECNIC"),
                                         nemotecnico, detail.clasif251, nodo);
        if (nodo != detail.nodo) return false;
    }

    if (!detail.clasifRiesgo.isEmpty()) {
        bool found = false;
        QString identidad, ins, ser;
        TDateTime emision = 0;
        DM_Ayuda_Nemotecnicos().Leer_Nemotecnico(nemotecnico, QString(), found, identidad, ins, ser, emision);
        const QString emisorClasif = found && !identidad.trimmed().isEmpty() ? identidad.trimmed() : emisor;
        QString origen = detail.clasificadora;
        if (origen.isEmpty()) {
            origen = DM_Codigos_generales().default_codgen(QStringLiteral("AGENCIACLA"), QStringLiteral("FI"), QString());
        }
        QString tipoClasif, pagador, clasificacion;
        double factor = 0;
        DM_FuncionesMemory().Busca_Clasif_Riesgo_Origen_Tipo_Mem(emisorClasif, instrumento, serie, nemotecnico, fecha_,
                                                                 origen, tipoClasif, false, clasificacion, factor, pagador);
        clasificacion = clasificacion.trimmed();
        sClasificacion_Riesgo = clasificacion;
        const QString partes = QStringLiteral(" Instrumento: ") + instrumento + QStringLiteral(" Serie: ") + serie +
                               QStringLiteral(" Nemotecnico: ") + nemotecnico;
        if (clasificacion.isEmpty()) {
            if (detail.incluyeSinClasif != QLatin1String("S")) {
                run_.error(QStringLiteral("Clasificación de Riesgo "),
                           QStringLiteral("No Existe Clasif.de Riesgo (Valorización) Emisor: ") + emisorClasif + partes);
                return false;
            }
            if (limit.codigoPorcentaje == QLatin1String("EMISION") || limit.codigoPorcentaje == QLatin1String("EMISION-VC")) {
                run_.error(QStringLiteral(" Clasificación de Riesgo "),
                           QStringLiteral(" No existe Clasif.de riesgo vigente Emisor: ") + emisor + partes);
            }
        } else if (!DM_FuncionesMemory().Aplica_Operacion_Clasif_Riesgo_Mem(clasificacion, detail.clasifRiesgo,
                                                                           detail.operacion, QStringLiteral("N"), tipo)) {
            return false;
        }
    }

    if (detail.presenciaBursatil != 0 && !detail.operacion.isEmpty() && tipo == QLatin1String("R") &&
        !DM_Comun().Aplica_Operacion_lim(detail.operacion, p.at(row, QStringLiteral("Presencia_Bursatil")).asFloat(),
                                         detail.presenciaBursatil)) {
        return false;
    }

    if (!detail.emisor.isEmpty() && emisor != detail.emisor) return false;

    if (!detail.operadorMotivo.isEmpty() && !detail.motivo.isEmpty()) {
        const QString motivo = text("Motivo");
        if (detail.operadorMotivo == QLatin1String("=") && motivo != detail.motivo) return false;
        if (detail.operadorMotivo == QLatin1String("<>") && motivo == detail.motivo) return false;
    }

    if (!detail.operadorDuration.isEmpty() &&
        !compare(detail.operadorDuration, p.at(row, QStringLiteral("Duration")).asFloat(), detail.duration)) {
        return false;
    }

    if (detail.anosVcto != 0 && !detail.fechaRefVcto.isEmpty()) {
        TRegistro_Fechas fechas;
        fechas.Fecha_Calculo = fecha_;
        fechas.Fecha_Compra = p.at(row, QStringLiteral("Fecha_Operacion")).asDate();
        fechas.Fecha_Emision = p.at(row, QStringLiteral("Fecha_Emision")).asDate();
        fechas.Fecha_Vencimiento = p.at(row, QStringLiteral("Fecha_Vcto")).asDate();
        fechas.Fecha_Pago = fechas.Fecha_Compra;
        TDateTime resultado = 0;
        QString modulo, texto;
        bool ok = false;
        inv.Tratamiento_Fecha(detail.fechaRefVcto, fechas, resultado, modulo, texto, ok);
        if (!ok || resultado == 0) return false;
        if (!compare(detail.operadorPlazo, (resultado - fecha_) / 365.25, detail.anosVcto)) return false;
    }
    return true;
}

// One position on its way into a limit's count: where it is and the amount it counts with.
struct LimitEngine::Counted {
    const LimitDef& limit;
    const LimitDetail& detail;
    int row = 0;
    double amount = 0;
    QString position{};  // its key among the positions of the limit's groups
    int ordinal = 0;     // which row of that key in the group being counted
};

namespace {

double cellNumber(const core::MemTable& p, int row, const char* f) {
    return p.at(row, QString::fromLatin1(f)).asFloat();
}
QString cellText(const core::MemTable& p, int row, const char* f) {
    return p.at(row, QString::fromLatin1(f)).asString().trimmed();
}

}  // namespace

const LimitEngine::CountingPhase LimitEngine::kCountingPhases[] = {
    &LimitEngine::baseAmount,  &LimitEngine::sensitivityAmount, &LimitEngine::conditionsMet,
    &LimitEngine::firstCount,  &LimitEngine::issueRegistration, &LimitEngine::sumByIssuer,
    &LimitEngine::sumByTicker, &LimitEngine::sumByOtherKeys,    &LimitEngine::recordCounted,
};

void LimitEngine::countPosition(const LimitDef& limit, const LimitDetail& detail, int row) {
    sClasificacion_Riesgo.clear();
    Counted c{limit, detail, row};
    for (const CountingPhase phase : kCountingPhases) {
        if (!(this->*phase)(c))
            return;
    }
}

// The final value, or the value the limit's percentage code or compared value names.
bool LimitEngine::baseAmount(Counted& c) {
    const core::MemTable& p = run_.T_TmpDatos;
    c.amount = cellNumber(p, c.row, "Valor_Final_svs_mc");
    auto byKind = [&](const QString& kind) {
        if (kind == QLatin1String("VP"))
            c.amount = cellNumber(p, c.row, "Valor_Pte_mc_Cpa");
        else if (kind == QLatin1String("VM"))
            c.amount = cellNumber(p, c.row, "Valor_Pte_mc_Mdo");
        else if (kind == QLatin1String("VX"))
            c.amount = cellNumber(p, c.row, "Valor_Pte_mc_Mix");
        else if (kind == QLatin1String("VN"))
            c.amount = cellNumber(p, c.row, "Valor_Nominal");
        else if (kind == QLatin1String("SI"))
            c.amount = cellNumber(p, c.row, "Saldo_Insoluto");
    };
    const QString& codigo = c.limit.codigoPorcentaje;
    if (codigo == QLatin1String("VP") || codigo == QLatin1String("VM") || codigo == QLatin1String("VX"))
        byKind(codigo);
    if (run_.bComparacion)
        byKind(c.limit.valorComparacion);
    return true;
}

// Under a sensitivity the position's values of the limit's process, in the report currency,
// replace the amount when they sum above zero; a missing exchange value leaves it out.
bool LimitEngine::sensitivityAmount(Counted& c) {
    if (!run_.bSensibilizacion)
        return true;
    const core::MemTable& p = run_.T_TmpDatos;
    const QString proceso =
        c.limit.codigoPorcentaje.isEmpty() ? c.limit.valorComparacion : c.limit.codigoPorcentaje;
    double sum = 0;
    for (const KeyTotal& e : std::as_const(data_.Reg_Otra_Valuacion)) {
        if (e.key.isEmpty() || e.key != proceso)
            continue;
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(QStringLiteral(
            "SELECT c.Moneda_Cartera as Moneda_Informe, a.Valor_Valuacion_MC as Valor_Valuacion_MC"
            " FROM YQ_RES_SENSIBILIZACION a, YQ_FIN_CARTERAS c WHERE a.Fecha_Cierre = :fecha AND a.PROCESO = "
            ":proceso"
            " AND a.FOLIO_INTERNO = :folio_interno AND a.ITEM_OMD = :item_omd AND a.Transaccion = "
            ":transaccion"
            " AND a.empresa = :empresa AND a.Cartera = c.Cod_Cartera"));
        q.bindDate(QStringLiteral(":fecha"), fecha_);
        q.bind(QStringLiteral(":proceso"), proceso);
        q.bind(QStringLiteral(":folio_interno"), cellText(p, c.row, "Folio_interno"));
        q.bind(QStringLiteral(":item_omd"), cellNumber(p, c.row, "Item_OMD"));
        q.bind(QStringLiteral(":transaccion"), cellText(p, c.row, "Transaccion"));
        q.bind(QStringLiteral(":empresa"), cellText(p, c.row, "Empresa"));
        q.exec();
        if (!q.next())
            continue;
        double rate = 1;
        if (!exchange(q.asString(0).trimmed(), rate)) {
            run_.error(QStringLiteral("Proceso Limite"),
                       QStringLiteral("No se encontro Tipo Cambio, Fecha - Moneda ") +
                           core::DateToStr(fecha_) + QStringLiteral(" - ") + q.asString(0).trimmed());
            return false;
        }
        sum += q.asDouble(1) * rate;
    }
    if (sum > 0)
        c.amount = sum;
    return true;
}

bool LimitEngine::conditionsMet(Counted& c) {
    return meetsConditions(c.limit, c.detail, c.row);
}

// Groups of one limit may overlap: a position counts once. Each group's selection holds a
// position once, but holdings without an operation of their own (shares by ticker) cannot be
// told apart when they agree in every field, so the n-th row of a key in a group is the n-th
// position of that key, and counts only when no earlier group counted it.
bool LimitEngine::firstCount(Counted& c) {
    const core::MemTable& p = run_.T_TmpDatos;
    QStringList key;
    for (const char* f : {"Empresa", "Cartera", "Transaccion", "Folio_interno", "Nemotecnico", "Instrumento",
                          "Serie", "Emisor_Original"}) {
        key << cellText(p, c.row, f);
    }
    key << QString::number(cellNumber(p, c.row, "Item_OMD"))
        << QString::number(cellNumber(p, c.row, "Valor_Nominal"), 'g', 17);
    c.position = key.join(QLatin1Char('\x1f'));
    c.ordinal = groupPositions_[c.position]++;
    return c.ordinal >= countedPositions_.value(c.position);
}

// An issue limit counts a position only with its issue's registration.
bool LimitEngine::issueRegistration(Counted& c) {
    sSeries_Inscritas.clear();
    const QString& codigo = c.limit.codigoPorcentaje;
    if (codigo != QLatin1String("EMISION") && codigo != QLatin1String("EMISION-VC"))
        return true;
    return issueAmount(c.limit, c.row);
}

// The issuer's class, business group or the issuer itself, a related issuer weighted by the
// limit's share.
bool LimitEngine::sumByIssuer(Counted& c) {
    const core::MemTable& p = run_.T_TmpDatos;
    const QString& suma = c.limit.sumaInversion;
    if (suma == QLatin1String("EMICLASIF")) {
        for (KeyTotal& e : data_.Reg_Grupos_EmiClasif) {
            if (e.key == cellText(p, c.row, "Tipo_Clasif") &&
                e.numero == cellNumber(p, c.row, "Grupo_Clasif")) {
                e.valor += c.amount;
                break;
            }
        }
    } else if (suma == QLatin1String("EMIGRUPO")) {
        addTo(data_.Reg_Grupos_Emisores, cellText(p, c.row, "Grupo_Emisor"), c.amount);
    } else if (suma == QLatin1String("EMIINSTRUM") || suma == QLatin1String("EMIFILIAL")) {
        const QString emisor = cellText(p, c.row, "Emisor");
        if (c.limit.relacionCia == QLatin1String("RELACION")) {
            QString descripcion, identidad, moneda, prorrateo;
            bool found = false;
            DM_Carteras().Leer_Cartera(DM_Variables_Menu().sEmpresa_Usuario, cellText(p, c.row, "Cartera"),
                                       descripcion, identidad, moneda, prorrateo, found);
            if (!found)
                return false;
            sMoneda_Redondeo = moneda.trimmed();
            if (DM_ComunInversiones().Emisores_Relacionado_Cia(identidad.trimmed(), emisor, fecha_)) {
                c.amount = DM_FuncionesMemory().Redondeo_moneda_Mem(sMoneda_Redondeo, fecha_,
                                                                    c.amount * c.limit.porcentajeCia / 100);
            }
        }
        addTo(data_.Reg_Emisores, emisor, c.amount);
    }
    return true;
}

// Share and fund-unit limits sum by ticker; a share limit carries the subscribed shares with the
// position and counts its value at purchase.
bool LimitEngine::sumByTicker(Counted& c) {
    core::MemTable& p = run_.T_TmpDatos;
    const QString nemotecnico = cellText(p, c.row, "Nemotecnico");
    if (c.limit.codigoPorcentaje == QLatin1String("ACCIONES") ||
        c.limit.codigoPorcentaje == QLatin1String("CUOTAS")) {
        for (KeyTotal& e : data_.Reg_Emisores_Nem) {
            if (e.key3 == nemotecnico) {
                e.valor += c.amount;
                break;
            }
        }
    }
    if (c.limit.either(QStringLiteral("ACCIONES"))) {
        // The issuer's subscribed shares travel with the position; a ticker's own figure wins.
        double suscritas = readIssuerFacts(cellText(p, c.row, "Emisor"), fecha_).accSuscritas;
        if (const std::optional<double> suscrito = subscribedOfTicker(nemotecnico, fecha_)) suscritas = *suscrito;
        p.setRecNo(c.row + 1);  // the positions table has neither filter nor index
        p.edit();
        p.field(QStringLiteral("Monto_Inscrito")).setAsFloat(suscritas);
        p.post();
        c.amount = cellNumber(p, c.row, "Valor_Pte_mc_Cpa");
    }
    return true;
}

// The debtor, credit, ticker and currency sums, the limit's total and the instruments it met.
bool LimitEngine::sumByOtherKeys(Counted& c) {
    const core::MemTable& p = run_.T_TmpDatos;
    const QString& suma = c.limit.sumaInversion;
    if (suma == QLatin1String("IDEMDEUDOR"))
        addTo(data_.Reg_Deudores_Mem, cellText(p, c.row, "CREDENCIAL_DEUDOR"), c.amount);
    else if (suma == QLatin1String("CREDITO"))
        addTo(data_.Reg_Creditos_Mem, cellText(p, c.row, "Id_Credito"), c.amount);
    else if (suma == QLatin1String("SUMNEMOTEC")) {
        const QString nemotecnico = cellText(p, c.row, "Nemotecnico");
        for (KeyTotal& e : data_.Reg_Emisor_Nemo) {
            if (e.key3 == nemotecnico) {
                e.valor += c.amount;
                break;
            }
        }
    }
    if (c.limit.codigoPorcentaje == QLatin1String("PASIVOS"))
        addTo(data_.Reg_Monedas, cellText(p, c.row, "Moneda_Instrum"), c.amount);
    fValor_Pte_MC_Cpa += c.amount;

    auto appendOnce = [this](const QString& value) {
        if (!sInstrumentos.contains(value)) sInstrumentos += value + QLatin1Char(';');
    };
    if (c.limit.tipoLimite == QLatin1String("INSTRUMENT"))
        appendOnce(cellText(p, c.row, "Instrumento"));
    if (cellText(p, c.row, "Tipo_Grupo") == QLatin1String("TRANSACCIO"))
        appendOnce(cellText(p, c.row, "Transaccion"));
    return true;
}

// The position as the limit counted it.
bool LimitEngine::recordCounted(Counted& c) {
    const core::MemTable& p = run_.T_TmpDatos;
    core::MemTable& d = run_.T_TmpDatosLimite;
    d.append();
    for (const char* f : {"Empresa", "Cartera", "Transaccion", "Folio_interno", "Nemotecnico", "Emisor", "Instrumento",
                          "Serie", "Moneda_Instrum", "Codigo_RTPR", "Grupo_Emisor", "Tipo_Clasif"}) {
        d.field(QString::fromLatin1(f)).setAsString(cellText(p, c.row, f));
    }
    for (const char* f : {"Item_OMD", "Valor_Nominal", "Saldo_Insoluto", "Monto_Inscrito", "Grupo_Clasif"}) {
        d.field(QString::fromLatin1(f)).setAsFloat(cellNumber(p, c.row, f));
    }
    d.field(QStringLiteral("Valor_Pte_mc_Cpa")).setAsFloat(c.amount);
    d.field(QStringLiteral("Series_Inscritas")).setAsString(sSeries_Inscritas);
    d.field(QStringLiteral("Clasif_Riesgo")).setAsString(sClasificacion_Riesgo);
    d.field(QStringLiteral("Clasif_Limite")).setAsString(c.detail.clasifRiesgo);
    d.field(QStringLiteral("Codigo_Limite")).setAsString(c.limit.codigo);
    d.post();
    countedPositions_[c.position] = c.ordinal + 1;
    included_ = true;
    return true;
}

}  // namespace limits
