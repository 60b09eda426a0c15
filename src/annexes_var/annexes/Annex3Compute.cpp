#include "annexes_var/annexes/Annex3Compute.h"

#include <optional>

#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"
#include "core/db/WorkTable.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/LookupSupport.h"

namespace annexes_var {

XJV_WORK_ROW_DEFINE(Annex3WorkRow, XJV_ANEXO3_WORK_COLUMNS, "YQ_SUP_1122_ANEXO3")

namespace {

using session::lookups::prepareOnMainDb;

// The valuation rows of one ticker in a portfolio (one per transaction and commitment) make one
// holding: the annex keeps one row per company, portfolio and ticker.
QString equitySelectionSql(const AnnexScope& scope) {
    return QStringLiteral(
               "SELECT a.Empresa, a.Cartera, a.Nemotecnico, MAX(a.PRESENCIA_BUR) AS Presencia_Bur,"
               " SUM(a.Cantidad) AS CANTIDAD, SUM(a.COSTO_CORREGIDO) AS COSTO_CORREGIDO,"
               " SUM(a.Valor_Libro) AS Valor_Libro, SUM(a.Valor_Super) AS Valor_Super,"
               " SUM(a.Provision) AS Provision, SUM(a.Total_Final) AS Total_Final,"
               " b.Codigo_Identidad, b.Codigo_Instrumento, b.Serie, b.Moneda AS Moneda_Instrum"
               " FROM YQ_RES_VALORIZA_RV a JOIN YQ_FIN_NEM_RVARI b ON b.Codigo_Nemotecnico = a.Nemotecnico"
               " WHERE a.Fecha_Cierre = :fechaCierre AND ") +
           scope.filter(QStringLiteral("a.Empresa"), QStringLiteral("a.Cartera")) +
           QStringLiteral(
               " AND a.Instrumento NOT IN (SELECT f.Codigo_Sistema FROM YQ_SYS_EQUIVALEN f"
               " WHERE f.Codigo_Proceso = 'SUPER' AND f.Codigo_Objeto = 'INSTRUM'"
               " AND f.Codigo_Equiv IN ('CFM', 'CFI'))"
               " AND EXISTS (SELECT 1 FROM YQ_SYS_EQUIVALEN c WHERE c.Codigo_Proceso = 'SUPER'"
               " AND c.Codigo_Objeto = 'INSTRUM' AND c.Codigo_Sistema = b.Codigo_Instrumento"
               " AND c.Fecha_Desde <= :fechaDesde AND (c.Fecha_Hasta IS NULL OR c.Fecha_Hasta >= :fechaHasta)"
               " AND c.Codigo_Equiv NOT IN (SELECT x.Valor FROM YQ_SUP_1318_EXCP x WHERE x.Proceso = "
               "'ANEXO3'))"
               " GROUP BY a.Empresa, a.Cartera, a.Nemotecnico, b.Codigo_Identidad, b.Codigo_Instrumento,"
               " b.Serie, b.Moneda ORDER BY a.Cartera, a.Nemotecnico");
}

struct EquityHolding {
    QString Empresa, Cartera, Nemotecnico, Codigo_Identidad, Codigo_Instrumento, Serie, Moneda_Instrum;
    double Presencia_Bur = 0, CANTIDAD = 0, COSTO_CORREGIDO = 0, Valor_Libro = 0, Valor_Super = 0;
    double Provision = 0, Total_Final = 0;
};

struct EquityError {
    QString modulo;
    QString texto;
};

// The custodian of the holding's purchases: the custody record in force at the date of the first
// item that has one, else the destination of the first purchase made by the closing.
QString equityCustodian(const EquityHolding& h, TDateTime fecha) {
    const QString items = QStringLiteral(
        " FROM YQ_TRA_OMD_DET_RF b WHERE b.Empresa = :empresa AND b.Emisor = :emisor"
        " AND b.Instrumento = :instrumento AND b.Moneda_Instrum = :moneda AND b.Nemotecnico = :nemo"
        " AND EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC t WHERE t.Codigo_Transaccion = b.Transaccion"
        " AND t.Implicancia = 'COMPRA')");
    auto bindItems = [&](core::Query& q) {
        q.bind(QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario);
        q.bind(QStringLiteral(":emisor"), h.Codigo_Identidad);
        q.bind(QStringLiteral(":instrumento"), h.Codigo_Instrumento);
        q.bind(QStringLiteral(":moneda"), h.Moneda_Instrum);
        q.bind(QStringLiteral(":nemo"), h.Nemotecnico);
    };
    core::Query custodia = prepareOnMainDb(
        QStringLiteral("SELECT c.Custodia FROM YQ_TRA_CUSTODIA c JOIN (SELECT b.Empresa, b.Transaccion,"
                       " b.Folio_Interno, b.Item_Omd") +
        items +
        QStringLiteral(
            ") i ON c.Empresa = i.Empresa AND c.Transaccion = i.Transaccion AND c.Folio_Interno = "
            "i.Folio_Interno"
            " AND c.Item_OMD = i.Item_Omd WHERE c.Fecha = (SELECT MAX(m.Fecha) FROM YQ_TRA_CUSTODIA m"
            " WHERE m.Empresa = c.Empresa AND m.Transaccion = c.Transaccion AND m.Folio_Interno = "
            "c.Folio_Interno"
            " AND m.Item_OMD = c.Item_OMD AND m.Fecha <= :fecha)"
            " ORDER BY c.Transaccion, c.Folio_Interno, c.Item_OMD"));
    bindItems(custodia);
    custodia.bindDate(QStringLiteral(":fecha"), fecha);
    custodia.exec();
    QString found = custodia.next() ? DM_Comun().ValidaCaracteresCirculares(custodia.asString(0)) : QString();
    if (!core::Trim(found).isEmpty())
        return found;
    core::Query destino = prepareOnMainDb(
        QStringLiteral("SELECT b.Custodia_Dest") + items +
        QStringLiteral(
            " AND EXISTS (SELECT 1 FROM YQ_TRA_OMD d WHERE d.Empresa = b.Empresa"
            " AND d.Transaccion = b.Transaccion AND d.Folio_Interno = b.Folio_Interno"
            " AND d.Fecha_Operacion <= :fecha) ORDER BY b.Transaccion, b.Folio_Interno, b.Item_Omd"));
    bindItems(destino);
    destino.bindDate(QStringLiteral(":fecha"), fecha);
    destino.exec();
    return destino.next() ? DM_Comun().ValidaCaracteresCirculares(destino.asString(0)) : QString();
}

class EquityAnnexBody : public AnnexComputeBody {
  public:
    int select(const AnnexScope& scope, TDateTime fecha) override {
        core::Query q = prepareOnMainDb(equitySelectionSql(scope));
        q.bindDate(QStringLiteral(":fechaCierre"), fecha);
        q.bindDate(QStringLiteral(":fechaDesde"), fecha);
        q.bindDate(QStringLiteral(":fechaHasta"), fecha);
        scope.bind(q);
        q.exec();
        while (q.next()) {
            EquityHolding h;
            h.Empresa = q.asString(QStringLiteral("Empresa"));
            h.Cartera = q.asString(QStringLiteral("Cartera"));
            h.Nemotecnico = q.asString(QStringLiteral("Nemotecnico"));
            h.Codigo_Identidad = q.asString(QStringLiteral("Codigo_Identidad"));
            h.Codigo_Instrumento = q.asString(QStringLiteral("Codigo_Instrumento"));
            h.Serie = q.asString(QStringLiteral("Serie"));
            h.Moneda_Instrum = q.asString(QStringLiteral("Moneda_Instrum"));
            h.Presencia_Bur = q.asDouble(QStringLiteral("Presencia_Bur"));
            h.CANTIDAD = q.asDouble(QStringLiteral("CANTIDAD"));
            h.COSTO_CORREGIDO = q.asDouble(QStringLiteral("COSTO_CORREGIDO"));
            h.Valor_Libro = q.asDouble(QStringLiteral("Valor_Libro"));
            h.Valor_Super = q.asDouble(QStringLiteral("Valor_Super"));
            h.Provision = q.asDouble(QStringLiteral("Provision"));
            h.Total_Final = q.asDouble(QStringLiteral("Total_Final"));
            holdings_.append(h);
        }
        return static_cast<int>(holdings_.size());
    }

    void prepare(TDateTime fecha) override {
        fecha_ = fecha;
        writer_.emplace(dmBaseDatos().Conexion_BaseDatos, Annex3WorkRow::table());
        TDM_FuncionesMemory& mem = DM_FuncionesMemory();
        mem.Carga_Valores_Equivalencia(fecha);
        mem.Carga_Valores_Division_Geografica_Mem();
    }

    void derive(int i, AnnexErrorList& errores) override {
        const EquityHolding& h = holdings_[i];
        Annex3WorkRow row;
        if (const std::optional<EquityError> error = steps(h, row)) {
            errores.Inserta_Errores(error->modulo, error->texto,
                                    {h.Nemotecnico, h.Codigo_Identidad, h.Codigo_Instrumento, h.Serie});
            return;
        }
        writer_->insert(row);
    }

  private:
    std::optional<EquityError> steps(const EquityHolding& h, Annex3WorkRow& row) {
        TDM_FuncionesMemory& mem = DM_FuncionesMemory();
        const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
        auto equivalencia = [&](const QString& objeto, const QString& codigo, QString& equiv) {
            bool encontro = false;
            equiv.clear();
            mem.Busca_Equivalencia_Mem(QStringLiteral("SUPER"), objeto, codigo, fecha_, equiv, encontro);
            return encontro;
        };
        auto miles = [&](double x) {
            return DM_Comun().redondeo_moneda(QStringLiteral("CLP"), x / 1000, fecha_);
        };

        double rut = 0;
        QString dv, razon;
        if (!DM_ComunInversiones().Valores_Identidad(h.Codigo_Identidad, rut, dv, razon) || rut == 0 ||
            core::Trim(dv).isEmpty()) {
            return EquityError{QStringLiteral("Datos Emisor : "),
                               QStringLiteral("No existe Credencial,para Emisor ") + h.Codigo_Identidad};
        }
        row.Rut_txt = QStringLiteral("%1").arg(static_cast<qint64>(rut), 9, 10, QLatin1Char('0'));
        row.Dv_txt = dv;
        row.Tipo_Instrum = h.Presencia_Bur >= 10 ? QStringLiteral("10") : QStringLiteral("20");
        row.Cuenta_Fecu = QStringLiteral("5111410");
        row.Prohibicion = DM_ComunInversiones().Busca_Prohibicion_Emisor_Nemotecnico(h.Codigo_Identidad,
                                                                                     h.Nemotecnico, fecha_)
                              ? QStringLiteral("S")
                              : QStringLiteral("N");
        row.Clasif_Riesgo_Cpa = QStringLiteral("1");
        row.Clasif_Riesgo_Cierre = QStringLiteral("1");
        row.TIPO_FONDO = annexFundType(empresa, h.Cartera);

        const QString custodia = equityCustodian(h, fecha_);
        const QString clase = annexCustodyClass(core::Trim(custodia), fecha_, QStringLiteral("OTR"));
        if (clase != QLatin1String("OTR") && clase != QLatin1String("DCV") && clase != QLatin1String("CIA")) {
            return EquityError{QStringLiteral("Equivalencia(SUPER): "),
                               QStringLiteral("No existe Código de Equivalencia Para Custodia ;") + custodia +
                                   QStringLiteral(" Instrumento ;") + h.Codigo_Instrumento +
                                   QStringLiteral(" Nemotécnico ;") + h.Nemotecnico};
        }
        row.CUSTODIA = custodia;
        row.CUSTODIA_INV = clase;

        const QString pais = annexIssuerCountry(h.Codigo_Identidad, fecha_);
        if (pais.isEmpty()) {
            return EquityError{QStringLiteral("Datos Emisor : "),
                               QStringLiteral("No existe Pais,para Emisor ") + h.Codigo_Identidad};
        }
        QString equiv;
        if (!equivalencia(QStringLiteral("INSTRUM"), h.Codigo_Instrumento, equiv)) {
            return EquityError{
                QStringLiteral(" Equivalencia(SUPER): "),
                QStringLiteral("No existe Código de Equivalencia Para Instrumento :") + h.Codigo_Instrumento};
        }
        row.INSTRUMENTO_EQUIV = equiv;
        if (!equivalencia(QStringLiteral("PAISES"), pais, equiv)) {
            return EquityError{QStringLiteral(" Equivalencia(SUPER): "),
                               QStringLiteral("No existe Código de Equivalencia Para Pais ;") + pais +
                                   QStringLiteral(" Emisor ;") + h.Codigo_Identidad};
        }
        row.PAIS = equiv;

        row.Empresa = DM_Comun().ValidaCaracteresCirculares(empresa);
        row.Cartera = h.Cartera;
        row.FECHA_PROCESO = fecha_;
        row.Nemotecnico = h.Nemotecnico;
        row.Emisor = h.Codigo_Identidad;
        row.Instrumento = h.Codigo_Instrumento;
        row.Serie = h.Serie;
        row.Unidades = h.CANTIDAD;
        row.Pres_Bursatil = h.Presencia_Bur;
        row.Valor_Costo = miles(h.COSTO_CORREGIDO);
        row.Valor_Libro = miles(h.Valor_Libro);
        row.Valor_Bursatil = miles(h.Valor_Super);
        row.Provision = 1000 * miles(h.Provision);
        row.Valor_Final = miles(h.Total_Final);
        return std::nullopt;
    }

    TDateTime fecha_ = 0;
    QList<EquityHolding> holdings_;
    std::optional<core::WorkTableWriter> writer_;
};

}  // namespace

AnnexOutcome computeAnnex3(const Annex1Inputs& in, AnnexErrorList& errores, core::Progress& progress) {
    EquityAnnexBody body;
    return runAnnexCompute(QStringLiteral("YQ_SUP_1122_ANEXO3"), in, errores, progress, body);
}

}  // namespace annexes_var
