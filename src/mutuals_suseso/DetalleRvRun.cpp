#include "mutuals_suseso/DetalleRvRun.h"

#include <QStringList>
#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "core/db/WorkTable.h"
#include "mutual_runs/ConsolidatedLists.h"
#include "mutual_runs/StockRfRun.h"
#include "mutual_runs/SusesoDetalleRun.h"
#include "mutuals_suseso/DetalleRvRows.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Empresas_Holding.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/lookups/DM_Comun_Gestion.h"

namespace mutuals_suseso {

namespace {

// The movement columns every part returns; UNION keeps one of equal movements, so each part names
// the same columns in the same order.
QString columns(const QString& valorNominal, const QString& tipo, const QString& valorPresente,
                const QString& valorCobrado, const QString& tipoCambio) {
    return QStringLiteral(
               "SELECT d.Empresa, d.Cartera, d.Transaccion, d.Tipo_Instrum, d.Folio_Interno, d.Item_Omd,"
               " %1 AS Valor_Nominal, h.Fecha_Operacion, '%2' AS Tipo_Operacion, d.Emisor, d.Instrumento,"
               " d.Nemotecnico, d.Serie, d.Fecha_Emision, d.Moneda_Instrum, d.Porcen_Valor_PAR, "
               "d.Tasa_Mercado,"
               " %3 AS Valor_Presente, %4 AS Valor_Cobrado, d.Fecha_Vencimiento, h.Fecha_de_Pago,"
               " d.Tipo_Nominales, d.Tasa_Emision, e.Tip_Tas_Valor_PAR AS Tasa_Base_Par, %5 AS Tipo_Cambio")
        .arg(valorNominal, tipo, valorPresente, valorCobrado, tipoCambio);
}

const QString kNotCancelled = QStringLiteral(
    " AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION n WHERE n.Folio = h.Folio_Interno"
    " AND n.Transaccion = h.Transaccion AND n.Empresa = h.Empresa)");

class DetalleRv : public mutual_runs::SusesoDetalleRun {
  public:
    using mutual_runs::SusesoDetalleRun::SusesoDetalleRun;
    mutual_runs::MutualRunOutcome run() override { return replaceWith(&DetalleRv::rowsOf); }

  protected:
    std::vector<mutual_runs::MutualPosition> select() override {
        const mutual_runs::ConsolidatedLists listas = mutual_runs::stockLists(pin_.cartera);
        core::Params p{{QStringLiteral(":Fecha_Inicial"), core::ToIsoText(pin_.fechaInicial)},
                       {QStringLiteral(":Fecha_Final"), core::ToIsoText(pin_.fechaFinal)}};
        const QString filtroResultado = listas.condition(QStringLiteral("a"), p);
        QString filtroOperacion;
        if (pin_.consolida) {
            filtroOperacion = listas.condition(QStringLiteral("d"), p);
        } else {
            filtroOperacion = QStringLiteral(" AND h.Empresa = :Empresa AND d.Cartera = :Cartera");
            p.append({QStringLiteral(":Empresa"), empresa_});
            p.append({QStringLiteral(":Cartera"), pin_.cartera});
        }
        const QString equity = QStringLiteral(
            " JOIN YQ_FIN_INSTRUM e ON e.Cod_Instrumento = d.Instrumento AND e.Tipo_Instrumento = 'RV'");
        // A result row of the final date with its operation (h) and item (d).
        const auto resultado = [&](const QString& fuente, const QString& mas, const QString& donde) {
            return QStringLiteral(
                       " FROM %1 a JOIN YQ_TRA_OMD h ON h.Folio_Interno = a.Folio_Interno"
                       " AND h.Transaccion = a.Transaccion AND h.Empresa = a.Empresa"
                       " JOIN YQ_TRA_OMD_DET_RF d ON d.Folio_Interno = a.Folio_Interno AND d.Item_Omd = "
                       "a.Item_Omd"
                       " AND d.Transaccion = a.Transaccion AND d.Empresa = a.Empresa")
                       .arg(fuente) +
                   equity + mas +
                   QStringLiteral(
                       " WHERE a.Fecha_Cierre = :Fecha_Final AND h.Folio_Preimpreso <> ' '"
                       " AND d.Tipo_Instrum <> 'S'") +
                   donde + filtroResultado;
        };
        // The equity items of the period's operations whose transaction implies 'implicancia'.
        const auto operacion = [&](const QString& implicancia) {
            return QStringLiteral(
                       " FROM YQ_TRA_OMD h JOIN YQ_TRA_OMD_DET_RF d ON d.Folio_Interno = h.Folio_Interno"
                       " AND d.Transaccion = h.Transaccion AND d.Empresa = h.Empresa") +
                   equity +
                   QStringLiteral(
                       " WHERE h.Fecha_Operacion BETWEEN :Fecha_Inicial AND :Fecha_Final"
                       " AND h.Transaccion IN (SELECT t.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC t"
                       " WHERE t.Implicancia = '%1') AND h.Folio_Preimpreso <> ' '"
                       " AND d.Tipo_Instrum = 'R'")
                       .arg(implicancia) +
                   kNotCancelled + filtroOperacion;
        };
        const QString invertido = QStringLiteral("d.Valor_Invertido_MC");
        const QString porcentaje = QStringLiteral("d.Porcen_Valor_PAR");
        const QString cambio = QStringLiteral("d.Tipo_Cambio");
        // A sale without a motive is a sale, not a drawing.
        const QString venta = QStringLiteral(" AND (h.Motivo IS NULL OR h.Motivo <> 'SORTEOS')");
        const QString sorteo = QStringLiteral(" AND h.Motivo = 'SORTEOS'");
        const QStringList partes = {
            // The maturities table keeps the amount matured as Monto_UM (units) and Monto_MN.
            columns(QStringLiteral("a.Monto_UM"), QStringLiteral("OF"), QStringLiteral("a.Monto_MN"),
                    QStringLiteral("a.Monto_MN"), porcentaje) +
                resultado(QStringLiteral("YQ_RES_VCTOS_AC"), QString(), QString()),
            columns(QStringLiteral("a.Valor_Nominal"), QStringLiteral("OC"), invertido,
                    QStringLiteral("g.Valor_Pte_MC_Cpa"), cambio) +
                resultado(QStringLiteral("YQ_RES_COMPRAS"),
                          QStringLiteral(" JOIN YQ_RES_MERCADO g ON g.Fecha_Cierre = a.Fecha_Cierre"
                                         " AND g.Folio_Interno = a.Folio_Interno AND g.Item_Omd = a.Item_Omd"
                                         " AND g.Transaccion = a.Transaccion AND g.Empresa = a.Empresa"),
                          QString()),
            columns(QStringLiteral("d.Valor_Nominal"), QStringLiteral("OC"), invertido,
                    QStringLiteral("d.Valor_Pte_Cpa_MC"), porcentaje) +
                operacion(QStringLiteral("COMPRA")),
            columns(QStringLiteral("a.Valor_Nominal"), QStringLiteral("OV"), invertido,
                    QStringLiteral("a.Monto_MN"), cambio) +
                resultado(QStringLiteral("YQ_RES_VENTAS"), QString(), venta),
            columns(QStringLiteral("a.Valor_Nominal"), QStringLiteral("OS"), invertido,
                    QStringLiteral("a.Monto_MN"), porcentaje) +
                resultado(QStringLiteral("YQ_RES_VENTAS"), QString(), sorteo),
            columns(QStringLiteral("d.Valor_Nominal"), QStringLiteral("OV"), invertido,
                    QStringLiteral("d.Valor_Pte_Cpa_MC"), porcentaje) +
                operacion(QStringLiteral("VENTA")),
        };
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(partes.join(QStringLiteral(" UNION ")));
        q.bindAll(p);
        q.exec();
        std::vector<mutual_runs::MutualPosition> filas;
        while (q.next()) {
            const auto s = [&q](const char* c) { return q.asString(QString::fromLatin1(c)).trimmed(); };
            mutual_runs::MutualPosition m;
            m.empresa = s("Empresa");
            m.cartera = s("Cartera");
            m.transaccion = s("Transaccion");
            m.tipoInstrum = s("Tipo_Instrum");
            m.folio = s("Folio_Interno");
            m.item = q.asDouble(QStringLiteral("Item_Omd"));
            m.valorNominal = q.asDouble(QStringLiteral("Valor_Nominal"));
            m.fechaOperacion = q.asDate(QStringLiteral("Fecha_Operacion"));
            m.tipoOperacion = s("Tipo_Operacion");
            m.emisor = s("Emisor");
            m.instrumento = s("Instrumento");
            m.nemotecnico = s("Nemotecnico");
            m.serie = s("Serie");
            m.monedaInstrum = s("Moneda_Instrum");
            m.valorPresente = q.asDouble(QStringLiteral("Valor_Presente"));
            m.tipoCambio = q.asDouble(QStringLiteral("Tipo_Cambio"));
            filas.push_back(m);
        }
        return filas;
    }

    void rowsOf(const mutual_runs::MutualPosition& p, std::vector<SusDetalleRvRow>& filas) {
        TDM_FuncionesMemory& mem = DM_FuncionesMemory();
        CodigosSuseso c;
        if (!codigosSuseso(p, c))
            return;
        const QString& instrumento = c.instrumento;
        QString run;
        if (instrumento == QLatin1String("CFM") &&
            !equivalencia(QStringLiteral("RUNFONDO"), p.nemotecnico, run)) {
            error(QStringLiteral("Codigo Equivalencia(SUSESO): "),
                  QStringLiteral("No existe Código de Equivalencia Para RUNFONDO ;") + p.nemotecnico);
            return;
        }
        QString rut;
        if (!rutEmisor(p, rut))
            return;
        // The run's agency (or the first one found) holds for every row; the type is each row's own.
        QString tipoClasif, clasificacion, pagador;
        double factor = 0;
        mem.Busca_Clasif_Riesgo_Origen_Tipo_Mem(p.emisor, p.instrumento, p.serie, p.nemotecnico,
                                                pin_.fechaFinal, origen_, tipoClasif, false, clasificacion,
                                                factor, pagador);
        QString emisorM, instrumentoM, serieM, sector, pais, runM, monedaM;
        bool enMaestro = false;
        DM_Comun_Gestion().Datos_Nemotecnico(p.nemotecnico, pin_.fechaFinal, emisorM, instrumentoM, serieM,
                                             sector, pais, runM, monedaM, enMaestro);

        SusDetalleRvRow r;
        movementKeys(r, p, c.tipoFondo);
        r.FECHA_OPERACION = p.fechaOperacion;
        r.TIPO_OPERACION = p.tipoOperacion;
        r.RUT_EMISOR = rut;
        r.RUN_FONDO = run;
        r.INSTRUMENTO = instrumento;
        r.NEMOTECNICO = p.nemotecnico;
        r.SERIE = enMaestro ? serieM : p.serie;
        r.VALOR_NOMINAL = std::fabs(p.valorNominal);
        r.MONEDA_INSTRUM = c.moneda;
        r.VALOR_OPERACION_MC = p.valorPresente;
        r.PRECIO_UNITARIO = p.tipoCambio;
        r.PROHIBICION = prohibido(p) ? QStringLiteral("S") : QStringLiteral("N");
        r.RELACIONADO = relacionado(p) ? QStringLiteral("RE") : QStringLiteral("NR");
        r.CLASIF_RIESGO = clasificacion;
        filas.push_back(r);
    }
};

}  // namespace

mutual_runs::MutualRunOutcome runDetalleRv(const QString& caption, const mutual_runs::MutualPeriodInputs& in,
                                           mutual_runs::MutualErrorList& errores, core::Progress& progress) {
    return DetalleRv(caption, in, errores, progress).run();
}

}  // namespace mutuals_suseso
