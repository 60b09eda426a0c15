// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1512/matching/Tdm_calculo_indices_calce.h"

#include <QTime>
#include <map>
#include <tuple>

#include "circular1512/matching/MatchingTranches.h"
#include "circular1512/matching/MatchingStore.h"
#include "core/Progress.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/TransactionGuard.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"

using namespace circular1512;

namespace {

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

const QString kCaption = QStringLiteral("Indices de Calce");

// The portfolios of the flows: those chosen under the run's pid, or the one portfolio.
struct CondicionCartera {
    QString sql;
    core::Params params;
};

CondicionCartera condicionCartera(const TParametros& p) {
    CondicionCartera c;
    if (!p.bCarteras) {
        c.sql = QStringLiteral("cartera = :Cartera");
        c.params = {{QStringLiteral(":Cartera"), p.sCartera}};
        return c;
    }
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :pid AND Empresa = :Empresa"
                             " ORDER BY Cartera"));
    q.bind(QStringLiteral(":pid"), session::RunId());
    q.bind(QStringLiteral(":Empresa"), p.sEmpresa);
    q.exec();
    QStringList carteras;
    while (q.next()) {
        carteras << q.asString(0).trimmed();
    }
    const core::InList in = core::makeInList(QStringLiteral("car"), carteras);
    c.sql = QStringLiteral("cartera IN ") + in.sql;
    c.params = in.params;
    return c;
}

// Always DELETE: the calculation is one transaction, and TRUNCATE would end it on some servers.
void vacia(const QString& tabla) {
    db().query().exec(QStringLiteral("DELETE FROM ") + tabla);
}

// The tranche's flows of the step table, summed per 'grupo' columns, inserted into 'destino'.
void insertaTramo(const QString& destino, const QString& select, const QString& grupo, const TramoCalce& t) {
    const QString valor = t.valorCalce ? QStringLiteral("VALOR_CALCE") : QStringLiteral("VALOR_VENCIMIENTO");
    QString sql = QStringLiteral("INSERT INTO ") + destino + QStringLiteral(" SELECT ") + select +
                  QStringLiteral(", SUM(") + valor +
                  QStringLiteral(") FROM YQ_TEMP_TRAMOS_CALCE_DET_PASO WHERE FECHA_VENCIMIENTO >= :Desde");
    if (t.hasta != 0) {
        sql += QStringLiteral(" AND FECHA_VENCIMIENTO <= :Hasta");
    }
    sql += QStringLiteral(" GROUP BY ") + grupo;
    core::Query q = db().query();
    q.prepare(sql);
    q.bind(QStringLiteral(":Tramo"), t.numero);
    q.bindDate(QStringLiteral(":Desde"), t.desde);
    if (t.hasta != 0) {
        q.bindDate(QStringLiteral(":Hasta"), t.hasta);
    }
    q.exec();
}

}  // namespace

Tdm_calculo_indices_calce::Tdm_calculo_indices_calce(core::Progress& progress) : progress_(progress) {}

QString Tdm_calculo_indices_calce::transcurrido() const {
    const int segundos = static_cast<int>((core::Now() - dHora_Inicio) * 86400.0 + 0.5);
    return QTime(0, 0).addSecs(segundos).toString(QStringLiteral("hh:mm:ss"));
}

void Tdm_calculo_indices_calce::estado(const QString& texto) {
    progress_.setText(texto);
}

bool Tdm_calculo_indices_calce::sigue() {
    if (progress_.cancelled()) {
        bCancelado = true;
    }
    return !bCancelado;
}

void Tdm_calculo_indices_calce::Calculo_de_Indices_de_Calce_Det(const TParametros& p, const QString& sCod_Tramifica,
                                                                const QString& sInstrumento,
                                                                const QString& sMoneda) {
    dHora_Inicio = core::Now();
    estado(QStringLiteral("Obteniendo Detalle (") + transcurrido() + QStringLiteral(")"));
    const CondicionCartera cartera = condicionCartera(p);

    const TramosCalce tramos = tramosDeCalce(sCod_Tramifica, p.dFecha_Cierre);
    if (!tramos.valido) {
        bTramosInvalidos = true;
        core::ui().error(kCaption, mensajeTramosInvalidos(sCod_Tramifica, tramos.nroTramos));
        return;
    }

    core::Query borra = db().query();
    borra.prepare(QStringLiteral("DELETE FROM YQ_FIN_IND_CALCE_DET WHERE fecha_cierre = :Fecha AND"
                                 " Codigo_tramifica = :Tramifica AND moneda = :Moneda AND empresa = :Empresa AND ") +
                  cartera.sql);
    borra.bindDate(QStringLiteral(":Fecha"), p.dFecha_Cierre);
    borra.bind(QStringLiteral(":Tramifica"), sCod_Tramifica);
    borra.bind(QStringLiteral(":Moneda"), sMoneda);
    borra.bind(QStringLiteral(":Empresa"), p.sEmpresa);
    borra.bindAll(cartera.params);
    borra.exec();

    progress_.start(QStringLiteral("Obteniendo Detalle ... "), tramos.nroTramos);
    vacia(QStringLiteral("YQ_TEMP_TRAMOS_CALCE_DET"));
    vacia(QStringLiteral("YQ_TEMP_TRAMOS_CALCE_DET_PASO"));
    estado(QStringLiteral("Obteniendo Detalle (") + transcurrido() + QStringLiteral(")"));

    QString sql = QStringLiteral(
        "INSERT INTO YQ_TEMP_TRAMOS_CALCE_DET_PASO SELECT CARTERA, FECHA_VENCIMIENTO, INSTRUMENTO_EQUIV,"
        " MONEDA_INSTRUM, SUM(VALOR_VENCIMIENTO), SUM(VALOR_CALCE) FROM YQ_RES_PROY_VCTOS WHERE ") +
                  cartera.sql +
                  QStringLiteral(" AND fecha_proceso = :Fecha AND Elegible = 'E' AND empresa = :Empresa");
    if (p.bInstrumentos) {
        sql += QStringLiteral(" AND instrumento = :Instrumento");
    }
    sql += QStringLiteral(" GROUP BY CARTERA, FECHA_VENCIMIENTO, INSTRUMENTO_EQUIV, MONEDA_INSTRUM");
    core::Query paso = db().query();
    paso.prepare(sql);
    paso.bindAll(cartera.params);
    paso.bindDate(QStringLiteral(":Fecha"), p.dFecha_Cierre);
    paso.bind(QStringLiteral(":Empresa"), p.sEmpresa);
    if (p.bInstrumentos) {
        paso.bind(QStringLiteral(":Instrumento"), sInstrumento);
    }
    paso.exec();

    for (const TramoCalce& t : tramos.tramos) {
        insertaTramo(QStringLiteral("YQ_TEMP_TRAMOS_CALCE_DET"),
                     QStringLiteral("Cartera, :Tramo, Instrumento_Equiv, Moneda_instrum"),
                     QStringLiteral("Cartera, Instrumento_Equiv, Moneda_instrum"), t);
        if (t.numero < kTramosCalce) {
            progress_.setRecord(t.numero);
        }
        if (!sigue()) {
            return;
        }
    }

    // Converted per (portfolio, tranche, instrument, currency), then the currencies of one
    // instrument folded together.
    std::map<std::tuple<QString, int, QString>, double> activos;
    core::Query filas = db().query();
    filas.exec(QStringLiteral("SELECT Cartera, Tramo, Instrumento_Equiv, Moneda_instrum, Valor_Vencimiento"
                              " FROM YQ_TEMP_TRAMOS_CALCE_DET"));
    while (filas.next()) {
        const double monto =
            montoEnMoneda(filas.asString(3), sMoneda, filas.asDouble(4), p.dFecha_Cierre);
        activos[{filas.asString(0).trimmed(), filas.asInt(1), filas.asString(2).trimmed()}] += monto;
    }
    filas.finish();
    if (!sigue()) {
        return;
    }

    core::Query inserta = db().query();
    inserta.prepare(QStringLiteral(
        "INSERT INTO YQ_FIN_IND_CALCE_DET (EMPRESA, CARTERA, FECHA_CIERRE, CODIGO_TRAMIFICA, CODIGO_TRAMO,"
        " INSTRUMENTO_EQUIV, ACTIVOS, MONEDA) VALUES (:Empresa, :Cartera, :Fecha, :Tramifica, :Tramo,"
        " :Instrumento, :Activos, :Moneda)"));
    for (const auto& [clave, monto] : activos) {
        inserta.bind(QStringLiteral(":Empresa"), p.sEmpresa);
        inserta.bind(QStringLiteral(":Cartera"), std::get<0>(clave));
        inserta.bindDate(QStringLiteral(":Fecha"), p.dFecha_Cierre);
        inserta.bind(QStringLiteral(":Tramifica"), sCod_Tramifica);
        inserta.bind(QStringLiteral(":Tramo"), codigoTramo(std::get<1>(clave)));
        inserta.bind(QStringLiteral(":Instrumento"), std::get<2>(clave));
        inserta.bind(QStringLiteral(":Activos"), monto);
        inserta.bind(QStringLiteral(":Moneda"), sMoneda);
        inserta.exec();
    }
    progress_.setRecord(tramos.nroTramos);
    estado(QStringLiteral("Obteniendo Detalle (") + transcurrido() + QStringLiteral(")"));
}

void Tdm_calculo_indices_calce::Calculo_de_Indices_de_Calce(const TParametros& p, const QString& sCod_Tramifica,
                                                            const QString& /*sInstrumento*/,
                                                            const QString& sMoneda, const QString& sGrupo,
                                                            double& fSumatoria) {
    estado(QStringLiteral("Distribuyendo tramos (") + transcurrido() + QStringLiteral(")"));
    const TramosCalce tramos = tramosDeCalce(sCod_Tramifica, p.dFecha_Cierre);
    if (!tramos.valido) {
        bTramosInvalidos = true;
        core::ui().error(kCaption, mensajeTramosInvalidos(sCod_Tramifica, tramos.nroTramos));
        return;
    }
    progress_.start(QStringLiteral("Distribuyendo tramos (") + transcurrido() + QStringLiteral(")"),
                    tramos.nroTramos);
    vacia(QStringLiteral("YQ_TEMP_TRAMOS_CALCE"));

    for (const TramoCalce& t : tramos.tramos) {
        insertaTramo(QStringLiteral("YQ_TEMP_TRAMOS_CALCE"), QStringLiteral(":Tramo, Moneda_instrum"),
                     QStringLiteral("Moneda_instrum"), t);
        if (t.numero < kTramosCalce) {
            progress_.setRecord(t.numero);
        }
        if (!sigue()) {
            return;
        }
    }

    std::array<double, kTramosCalce + 1> aActivos{};
    fSumatoria = 0;
    core::Query filas = db().query();
    filas.exec(QStringLiteral("SELECT Tramo, Moneda_instrum, Valor_Vencimiento FROM YQ_TEMP_TRAMOS_CALCE"));
    while (filas.next()) {
        const int tramo = filas.asInt(0);
        const double monto = montoEnMoneda(filas.asString(1), sMoneda, filas.asDouble(2), p.dFecha_Cierre);
        fSumatoria += monto;
        if (tramo >= 1 && tramo <= kTramosCalce) {
            aActivos[tramo] += monto;
        }
    }
    filas.finish();

    MatchingKey clave;
    clave.sEmpresa = p.sEmpresa;
    clave.sCartera = p.sCartera;
    clave.dFecha_Cierre = p.dFecha_Cierre;
    clave.sCod_Tramifica = sCod_Tramifica;
    clave.sMoneda = sMoneda;
    clave.sGrupo = sGrupo;

    // The liabilities follow the stored tranches in bracket order; a first calculation has none.
    std::array<QString, kTramosCalce + 1> aTramos;
    std::array<double, kTramosCalce + 1> aPasivos{};
    std::array<double, kTramosCalce + 1> aPasivos_Fin{};
    for (int k = 1; k <= kTramosCalce; ++k) {
        aTramos[k] = codigoTramo(k);
    }
    const QList<MatchingRow> guardadas = filasDeCalce(clave);
    for (int k = 1; k <= std::min<int>(kTramosCalce, guardadas.size()); ++k) {
        aTramos[k] = guardadas[k - 1].tramo;
        aPasivos[k] = guardadas[k - 1].pasivos;
        aPasivos_Fin[k] = guardadas[k - 1].pasivosFin;
    }
    if (!sigue()) {
        return;
    }

    borraTramo(clave, QString());
    for (int k = 1; k <= kTramosCalce; ++k) {
        MatchingRow fila;
        fila.tramo = aTramos[k];
        fila.activos = aActivos[k];
        fila.pasivos = aPasivos[k];
        fila.pasivosFin = aPasivos_Fin[k];
        const IndicesCalce indices = indicesDeCalce(fila.activos, fila.pasivos, fila.pasivosFin);
        fila.cak = indices.cak;
        fila.cpk = indices.cpk;
        insertaTramo(clave, fila);
    }
    progress_.setRecord(tramos.nroTramos);
    estado(QStringLiteral("(") + transcurrido() + QStringLiteral(")"));
}

namespace circular1512 {

MatchingRunOutcome calculaIndicesDeCalce(const MatchingRunInputs& in, core::Progress& progress) {
    MatchingRunOutcome r;
    Tdm_calculo_indices_calce dm(progress);
    try {
        core::TransactionGuard guard(db());
        dm.Calculo_de_Indices_de_Calce_Det(in.Reg_Parametros, in.sCod_Tramifica, in.sInstrumento, in.sMoneda);
        if (!dm.bCancelado && !dm.bTramosInvalidos) {
            dm.Calculo_de_Indices_de_Calce(in.Reg_Parametros, in.sCod_Tramifica, in.sInstrumento, in.sMoneda,
                                           in.sGrupo, r.fSumatoria);
        }
        if (dm.bTramosInvalidos) {
            r.fin = MatchingRunOutcome::Fin::Fallido;
        } else if (dm.bCancelado) {
            r.fin = MatchingRunOutcome::Fin::Cancelado;
        } else {
            guard.commit();
            r.fin = MatchingRunOutcome::Fin::Terminado;
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        r.fin = MatchingRunOutcome::Fin::Fallido;
    }
    if (r.fin != MatchingRunOutcome::Fin::Terminado) {
        r.fSumatoria = 0;
    }
    progress.finish();
    return r;
}

}  // namespace circular1512
